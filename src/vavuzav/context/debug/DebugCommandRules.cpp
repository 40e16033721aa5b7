/*
 * Holds the fixed rules of the developer commands as a table and plain arithmetic, with no state
 * and no requests. The table is checked against the command enumeration at compile time, so
 * needsOf can look a command up by its constructor index alone. The level rule gets its experience
 * curve from the caller, which keeps it independent of the character classes.
 */
#include "vavuzav/context/debug/DebugCommandRules.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "vavuzav/common/math/MathFixed.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/config/DevConfigTools.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::debug {

namespace {

// d and t become loadedData and afterTutorialGlobalLoad, in that order; the name serves only the
// compile-time check.
struct Row {
  std::string_view constructor;
  bool d;
  bool t;
};

// One row per constructor of GlobalDebugInput, in its order.
constexpr std::array<Row, 25> kRows{{
    {"ChangeScene", false, false},
    {"UserManipulate", true, true},
    {"TutorialManipulate", true, false},
    {"QuestManipulate", true, true},
    {"ItemManipulate", true, true},
    {"CharacterManipulate", true, true},
    {"ShopManipulate", true, true},
    {"FollowFollowerManipulate", true, true},
    {"AchievementManipulate", true, true},
    {"AssetDelete", false, false},
    {"Quick", true, true},
    {"UnlockAllElements", true, true},
    {"Reboot", false, false},
    {"DeleteUser", false, false},
    {"UnlinkTwitter", true, false},
    {"ClearCache", true, false},
    {"SetTime", true, false},
    {"ResetTime", true, false},
    {"ReloadScene", true, false},
    {"SetForceNews", false, false},
    {"GetPremiumDailyBonus", true, true},
    {"LoginBonusReset", false, false},
    {"LoginBonusGoAhead", false, false},
    {"Attention", false, false},
    {"OpenMarketReview", false, false},
}};

constexpr bool rowsMatch() {
  // Sizes are compared first so that the loop never indexes past the shorter array.
  if (kRows.size() != GlobalDebugInput::kConstructors.size()) return false;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].constructor != GlobalDebugInput::kConstructors[i]) return false;
  }
  return true;
}
static_assert(rowsMatch(), "one row per developer command, in the enumeration's order");

}  // namespace

DebugCommandRules::Needs DebugCommandRules::needsOf(std::size_t constructorIndex) {
  // An index past the table throws std::out_of_range.
  const Row& row = kRows.at(constructorIndex);
  return Needs{row.d, row.t};
}

lang::Int DebugCommandRules::lastQuestOfChapter(lang::Int chapter) {
  // Wrapping like every integer of the game rules (the quest id tools
  // refuse a composite outside the 32-bit range instead).
  return config::DevConfigTools::convertToQuestId(chapter, 999, 999);
}

// A rank of 12.75 gives 12 and 0.75. The rest is taken from the same whole number that is
// returned, so the two parts belong together even where the tolerant floor differs from a plain
// one.
std::pair<lang::Int, double> DebugCommandRules::splitRank(double rank) {
  const double whole = common::math::tolerantFloorReal(rank);
  return {lang::toInt(whole), rank - whole};
}

lang::Int DebugCommandRules::experienceAtLevel(double level, bool uncapped, const CharacterLevels& character) {
  // One tolerance more than the program-wide floor.
  const lang::Int whole = common::math::MathFixed::floor(level);
  lang::Int experience = 0;
  if (whole >= character.maxLevelCap) {
    // From the cap upwards the fraction is ignored, so no level above the cap is looked up.
    experience = character.lowestExperience(character.maxLevelCap);
  } else {
    const double fraction = level - whole;
    const double e0 = character.lowestExperience(whole);
    const double e1 = character.lowestExperience(whole + 1);
    // Interpolates between the two levels' lowest experience: level 10.25 with 1000 at level 10
    // and 1400 at level 11 gives 750 + 350 = 1100.
    experience = common::math::tolerantTrunc(e0 * (1 - fraction) + e1 * fraction);
  }
  // The bound comes before the sign check, so a negative bound would be refused too.
  if (!uncapped) experience = std::min(experience, character.currentMaxExperience);
  if (experience < 0) throw error::ClientError(2269, "指定的角色经验值$ {value} 必须大于或等于0");
  return experience;
}

}  // namespace vavuzav::context::debug
