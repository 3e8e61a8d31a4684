#include <cstdint>

#include <gtest/gtest.h>

#include "base/Recycler.h"

namespace hexfront {
namespace {

std::uintptr_t Address(const void* memory) {
  return reinterpret_cast<std::uintptr_t>(memory);
}

// A block must never come back for a larger object than the one it was made for.
TEST(Recycler, HandsABlockBackOnlyForObjectsOfItsSize) {
  if (!Recycler::KeepsBlocks) GTEST_SKIP() << "the sanitizer build frees every block";
  void* small = Recycler::Take(24);
  const std::uintptr_t smallAt = Address(small);
  Recycler::Give(small, 24);

  void* large = Recycler::Take(72);
  EXPECT_NE(Address(large), smallAt);
  void* again = Recycler::Take(32);
  EXPECT_EQ(Address(again), smallAt);
  Recycler::Give(again, 32);
  Recycler::Give(large, 72);

  void* huge = Recycler::Take(4096);
  Recycler::Give(huge, 4096);
}

}  // namespace
}  // namespace hexfront
