// Speciality types and genders with their names, icons, order and power
// flips; races and tags over their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"
#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"
#include "vavuzav/common/data/character/parameter/SpecialityTypeTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character::parameter;
using vavuzav::common::data::ability::GenderKind;
using vavuzav::common::data::ability::SpecialityType;

// The icon path is built from the same key that names the type, so renaming a key also moves its
// icon. The power flip id is a separate string without the "type_" prefix.
TEST(SpecialityTypeTools, EachTypeHasItsKeyIconPowerFlipAndDisplayPlace) {
  struct Case {
    SpecialityType type;
    lang::Int order;
    std::string key, powerFlip;
  };
  // Display places run from 1 to 5 and put Fighter before Knight, so they need checking per type.
  const std::vector<Case> cases = {
      {SpecialityType::Knight, 2, "type_knight", "knight"},
      {SpecialityType::Fighter, 1, "type_fighter", "fighter"},
      {SpecialityType::Ranged, 3, "type_ranged", "ranged"},
      {SpecialityType::Supporter, 4, "type_supporter", "supporter"},
      {SpecialityType::Special, 5, "type_special", "special"},
  };
  const auto assets = vztest::groupAssets();
  for (const auto& c : cases) {
    EXPECT_EQ(SpecialityTypeTools::getDisplayOrder(c.type), c.order) << c.key;
    EXPECT_EQ(SpecialityTypeTools::getNameKey(c.type), c.key);
    EXPECT_EQ(SpecialityTypeTools::getImagePath(c.type), "scene/general/sprite_sheet/vector_icon-assets/" + c.key);
    EXPECT_EQ(SpecialityTypeTools::getPowerFlipActionId(c.type), c.powerFlip);
    // The test container answers a UI string with its key.
    EXPECT_EQ(SpecialityTypeTools::getName(c.type, *assets), c.key);
  }
  // Uses the display order as a sort key, the way a list would: Special, Knight and Fighter have
  // places 5, 2 and 1 and come out reversed.
  std::vector<SpecialityType> shown{SpecialityType::Special, SpecialityType::Knight, SpecialityType::Fighter};
  std::sort(shown.begin(), shown.end(), [](auto a, auto b) {
    return SpecialityTypeTools::getDisplayOrder(a) < SpecialityTypeTools::getDisplayOrder(b);
  });
  EXPECT_EQ(shown, (std::vector<SpecialityType>{SpecialityType::Fighter, SpecialityType::Knight, SpecialityType::Special}));
}

// The container answers with the key itself, so these strings are the lookup keys and not the
// texts a player sees. Unknown has a key of its own and does not fail.
TEST(GenderKindTools, NamesAreTheUiStringsOfTheGenderKeys) {
  const auto assets = vztest::groupAssets();
  EXPECT_EQ(GenderKindTools::getName(GenderKind::Female, *assets), "gender_female");
  EXPECT_EQ(GenderKindTools::getName(GenderKind::Male, *assets), "gender_male");
  EXPECT_EQ(GenderKindTools::getName(GenderKind::Unknown, *assets), "gender_unknown");
}

TEST(RaceLogic, RacesAndTagsReadTheirNamesAndAnUnknownIdFailsWhenBuilt) {
  const auto assets = vztest::groupAssets();
  EXPECT_EQ(RaceLogic("elf", assets).get_name(), "E");
  EXPECT_EQ(CharacterTagLogic("hero", assets).get_name(), "H");
  // Each lambda just constructs an object and calls no getter, which pins the lookup to
  // construction: a logic object that exists has a valid row. The std::function type lets two
  // different lambdas share one list.
  for (const auto& build : std::vector<std::function<void()>>{[&] { RaceLogic("dwarf", assets); },
                                                              [&] { CharacterTagLogic("villain", assets); }}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>(build);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 8601);
  }
}

}  // namespace
