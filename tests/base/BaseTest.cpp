/*
 * Pins down the small building blocks that the rest of the program leans on: references that
 * notice a deleted object, an ordered set, repeatable random draws, number texts, XML errors and
 * file writing. The tests are independent of each other. Those for Random replace the generator
 * with scripted draws or compare it with a plain version of the same arithmetic, and those for
 * files work in a temporary folder with links to Linux devices.
 */
#include <cstdint>

#include <gmock/gmock.h>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "base/OrderedSet.h"
#include "base/Random.h"
#include "base/XmlReader.h"
#include "support/TemporaryFolder.h"

namespace hexfront {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Thing : Referable {};

TEST(Ref, ReadsAsEmptyOnceItsObjectIsGone) {
  std::vector<std::unique_ptr<Thing>> things;
  things.push_back(std::make_unique<Thing>());
  things.push_back(std::make_unique<Thing>());
  const auto snapshot = Snapshot(things);
  // Erasing shifts the second pointer to index 0 but leaves its object where it is, so snapshot[1]
  // must still match it.
  things.erase(things.begin());
  EXPECT_FALSE(snapshot[0]);
  EXPECT_EQ(snapshot[1].Get(), things[0].get());
}

TEST(OrderedSet, KeepsInsertionOrderWithAndWithoutItsIndex) {
  for (const int size : {5, 100}) {
    OrderedSet<int> set;
    for (int value = size; value > 0; --value) set.Add(value);
    EXPECT_FALSE(set.Add(3));
    EXPECT_TRUE(set.Remove(size));
    EXPECT_FALSE(set.Contains(size));
    // Adding a removed value again puts it at the end. For size 5 the order is then 4, 3, 2, 1, 5,
    // and dropping 3 and 4 leaves 2, 1, 5.
    EXPECT_TRUE(set.Add(size));
    set.RemoveIf([&](int value) { return value > 2 && value < size; });
    EXPECT_THAT(set, testing::ElementsAre(2, 1, size));
    EXPECT_TRUE(set.Add(3));
  }
}

TEST(Random, FloatRangesIncludeTheUpperEndAndIntegerRangesDoNot) {
  Random random(1);
  // Scripted draws stand in for the generator: a 1 gives 5 for floats but 4 for integers, a 0
  // gives the lower end, and the empty range from 7 to 7 gives 7.
  random.Script({1, 1, 0, 0.5f});
  EXPECT_EQ(random.Range(2.0f, 5.0f), 5);
  EXPECT_EQ(random.Range(2, 5), 4);
  EXPECT_EQ(random.Range(2, 5), 2);
  EXPECT_EQ(random.Range(7, 7), 7);
}

// Each draw is the top 24 bits of the full generator's word, and a skipped draw is one taken and not looked
// at, with scripted draws as well.
TEST(Random, DrawsFollowTheGeneratorAndASkippedDrawIsTakenAllTheSame) {
  const auto plain = [](std::uint64_t& state) {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // A float holds 24 bits exactly, and dividing by the largest such number makes 1 itself a
    // possible draw.
    return static_cast<float>((bits ^ bits >> 31) >> 40) / ((1 << 24) - 1);
  };
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{3}, ~std::uint64_t{0}}) {
    Random random(seed);
    Random skipping(seed);
    std::uint64_t state = seed;
    for (int draw = 0; draw < 1000; ++draw) {
      const float expected = plain(state);
      ASSERT_EQ(random.Value(), expected) << seed << ", draw " << draw;
      // A skipped draw is not compared, but if it failed to advance the generator, the draws after
      // it would differ.
      if (draw % 3 == 1) {
        skipping.Skip();
      } else {
        ASSERT_EQ(skipping.Value(), expected) << seed << ", draw " << draw;
      }
    }
    EXPECT_EQ(skipping.DrawsTaken(), 1000);
  }
  Random scripted(1);
  scripted.Script({0.25f, 0.5f});
  scripted.Skip();
  EXPECT_EQ(scripted.Value(), 0.5f);
  EXPECT_EQ(scripted.DrawsTaken(), 2);
}

TEST(Numbers, RoundHalfAwayFromZeroAndRefuseWhatIsNoNumber) {
  EXPECT_EQ(FixedText(2.5f, 0), "3");
  EXPECT_EQ(FixedText(-0.25f, 1), "-0.3");
  // As a float, 1.005 is stored slightly below that value, so rounding the stored number would
  // give 1.00. Expecting 1.01 means that the decimal text counts. The next line asks that a
  // negative number rounded to zero loses its sign.
  EXPECT_EQ(FixedText(1.005f, 2), "1.01");
  EXPECT_EQ(FixedText(-0.001f, 2), "0.00");
  EXPECT_EQ(FloatText(0.36f), "0.36");
  EXPECT_EQ(FloatText(3), "3");
  for (const char* text : {"", "1,5", "nan", "inf", "1e99", "2x"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Xml, ErrorsNameTheFileAndTheLine) {
  const XmlDocument document("units.xml", "<units>\n\n<unit cost='much'/></units>");
  EXPECT_THAT([&] { document.Root().Child("unit").Float("cost"); },
              ThrowsMessage<Error>(HasSubstr("units.xml:3")));
  EXPECT_THAT([] { XmlDocument("cut.xml", "<a>\n<b"); }, ThrowsMessage<Error>(HasSubstr("cut.xml:2")));
}

TEST(Files, AFailedWriteLeavesTheEarlierFileWhole) {
  const TemporaryFolder folder;
  WriteFileSafely(folder / "file", "earlier");
  // Every write to /dev/full fails for lack of space. The link sits at the temporary name through
  // which WriteFileSafely writes, so the failure comes before the real file is touched.
  std::filesystem::create_symlink("/dev/full", folder / "file.tmp");
  EXPECT_THROW(WriteFileSafely(folder / "file", "later"), Error);
  EXPECT_EQ(ReadFile(folder / "file"), "earlier");
}

TEST(Files, OnlyAFileIsReplaced) {
  const TemporaryFolder folder;
  // Writing to /dev/null would succeed, so the error has to come from looking at what is being
  // replaced.
  std::filesystem::create_symlink("/dev/null", folder / "device");
  EXPECT_THROW(WriteFileSafely(folder / "device", "text"), Error);
}

TEST(Files, ResourceNamesCannotLeaveTheirFolder) {
  EXPECT_EQ(PathInside("data", "maps/a.png"), "data/maps/a.png");
  for (const char* name : {"", "/etc/passwd", "../a", "maps/../../a"}) {
    EXPECT_THROW(PathInside("data", name), Error) << name;
  }
}

}  // namespace
}  // namespace hexfront
