/*
 * Damages the data files one edit at a time and expects reading each result to fail with an Error
 * that names the problem. A row gives the file, a regular expression, its replacement and a
 * fragment of the complaint. The loop writes the edited copy into one temporary folder and picks
 * the reader by the file's stem. Each copy starts from the file in the data folder, so edits to
 * the same file never add up.
 */
#include <regex>

#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace hexfront {
namespace {

TEST(EconomyData, WhatTheRulesCannotWorkWithIsRefused) {
  struct Damage {
    const char* File;
    const char* Pattern;
    const char* Replacement;
    const char* Complaint;
  };
  // In the replacements "$&" stands for the whole match and "$01" for the first group. The group
  // number has two digits so that a digit can follow it: "$0199" is group 1 and then 99, so any
  // maxLevel of the vehicles becomes 99.
  const Damage damages[] = {
      {"technologies.xml", R"(startLevel="1")", "", "start at level 1"},
      {"technologies.xml", R"(kind="Oil")", R"($& startLevel="1")", "every other at 0"},
      {"technologies.xml", R"((kind="Vehicles"[^>]*maxLevel=")\d+)", "$0199", "more levels"},
      {"technologies.xml", R"((kind="Infantry"[^>]*maxLevel=")\d+)", "$011", "from 2 to"},
      {"technologies.xml", R"((kind="Defensive"[^>]*bonus=")[\d.]+)", "$011", "invulnerable"},
      {"technologies.xml", R"(rounds="\d+")", R"(rounds="0")", "rounds"},
      {"technologies.xml", R"(kind="Oil")", R"(kind="Metal")", "a second technology"},
      {"technologies.xml", R"(<technology kind="Infantry"[^>]*>)", "", "Infantry"},
      {"technologies.xml", R"(fully="\w+")", R"(fully="ICBM")", "must come before"},
      {"technologies.xml", R"(name=")", "$&A_", "only letters"},
      {"buildings.xml", R"(rounds="\d+")", R"(rounds="0")", "rounds"},
      {"buildings.xml", "<costs", R"($& manpower="1")", "no manpower"},
      {"buildings.xml", R"(kind="CS")", R"(kind="Fortress")", "a second enhancement"},
      {"buildings.xml", R"(name="ICBM")", R"(name="Rocket")", "ICBM"},
      {"world.xml", R"((<supplies[^>]*oil=")[\d.]+)", "$010", "above 0"},
      {"world.xml", R"(name="Metal")", R"(name="Steel")", "must keep its name"},
      {"world.xml", R"(name="Oil")", R"(name="Metal")", "already taken"}};

  const TemporaryFolder folder;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.Pattern);
    const auto file = folder.Path() / damage.File;
    // Only the first match is replaced, which is how one of several equal attributes can be broken
    // while the others stay intact.
    WriteFileSafely(file,
                    std::regex_replace(ReadFile(FindDataFolder() / damage.File), std::regex(damage.Pattern),
                                       damage.Replacement, std::regex_constants::format_first_only));
    // The reading is wrapped in a lambda because ThrowsMessage has to make the call itself to
    // catch the exception. The world.xml rows load the whole folder, where the last damaged copies
    // of the other two files still lie, so their complaint has to come before any about those.
    const auto read = [&] {
      GameData data;
      if (file.stem() == "buildings") ReadBuildings(file, data);
      if (file.stem() == "technologies") ReadTechnologies(file);
      if (file.stem() == "world") GameData::Load(folder.Path());
    };
    EXPECT_THAT(read, testing::ThrowsMessage<Error>(testing::HasSubstr(damage.Complaint)));
  }
}

}  // namespace
}  // namespace hexfront
