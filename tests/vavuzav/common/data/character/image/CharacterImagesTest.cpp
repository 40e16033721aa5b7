// Which pedestal a character stands on, where its full-shot image is placed
// and the shift that centres its face, and the master character's full-shot
// records and colour bounds built from them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/character/CharacterPedestalImageResolver.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/image/FullShotImageAttributeTools.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"

namespace {

using namespace vavuzav::common::data::character;
using image::FullShotImageAttribute;
using image::FullShotImageAttributeTools;

// The hero with the given element, rarity and own pedestal.
std::shared_ptr<GeneralCharacterLogic> heroAs(lang::Int element, lang::Int rarity, lang::Option<std::string> pedestal) {
  // Builds a one-row character table over the fixture's assets. The row is a copy of the hero's
  // values, so changing element, rarity and pedestal here cannot leak into another case.
  const auto a = vztest::characterAssets();
  auto row = vztest::heroValues();
  row.element = {element};
  row.rarity = rarity;
  row.pedestal_image = std::move(pedestal);
  vztest::putTable<CharacterTable>(
      *a, vztest::csvSource<CharacterValues>(
              {"#id", "string_id", "rarity", "race", "gender", "element", "character_tag", "speciality_type",
               "obtain_source", "max_evolution_level", "identity_character_id", "pedestal_image", "ability_1",
               "ability_2", "ability_3", "leader_ability", "action_skill"},
              {{{"1001"}, row}}));
  // The table is put before the logic is built, so the logic is handed a container that already
  // holds the changed row.
  return std::make_shared<GeneralCharacterLogic>(1001, a);
}

// Without an own pedestal the path is "character_pedestal/common/", the colour of the element, "_"
// and the rarity: element 2 with rarity 3 gives "yellow_3". The half image is the full path plus
// "_half", and this also holds for an own pedestal.
TEST(CharacterPedestalImageResolver, AnOwnPedestalWinsElseTheCommonOneOfElementAndRarity) {
  struct Case {
    lang::Int element;
    lang::Int rarity;
    lang::Option<std::string> own;
    std::string full;
    std::string half;
  };
  // The first six rows walk through elements 0 to 5 and cover rarities 1 to 5. The last row would
  // give "black_1" by element and rarity, so "ped/own" shows that the own path takes precedence
  // over both.
  const std::vector<Case> cases = {
      {0, 1, lang::None, "character_pedestal/common/red_1", "character_pedestal/common/red_1_half"},
      {1, 2, lang::None, "character_pedestal/common/blue_2", "character_pedestal/common/blue_2_half"},
      {2, 3, lang::None, "character_pedestal/common/yellow_3", "character_pedestal/common/yellow_3_half"},
      {3, 4, lang::None, "character_pedestal/common/green_4", "character_pedestal/common/green_4_half"},
      {4, 5, lang::None, "character_pedestal/common/white_5", "character_pedestal/common/white_5_half"},
      {5, 5, lang::None, "character_pedestal/common/black_5", "character_pedestal/common/black_5_half"},
      {5, 1, lang::Some(std::string("ped/own")), "ped/own", "ped/own_half"},
  };
  // The resolver's static functions and the character's own getters are checked against the same
  // strings, so the two ways to the path cannot drift apart.
  for (const auto& c : cases) {
    const auto character = heroAs(c.element, c.rarity, c.own);
    EXPECT_EQ(CharacterPedestalImageResolver::resolveFull(*character), c.full);
    EXPECT_EQ(CharacterPedestalImageResolver::resolveHalf(*character), c.half);
    EXPECT_EQ(character->getPedestalImagePath(), c.full);
    EXPECT_EQ(character->getHalfPedestalImagePath(), c.half);
  }
  // No common pedestal exists outside the six elements and rarities 1 to 5.
  for (const auto& [element, rarity] : std::vector<std::pair<lang::Int, lang::Int>>{{6, 1}, {-1, 1}, {0, 0}, {0, 6}}) {
    // Each pair breaks one bound and keeps the other value valid: elements 6 and -1 with rarity 1,
    // then rarities 0 and 6 with element 0.
    const auto character = heroAs(element, rarity, lang::None);
    // The character is built outside the lambda, so building it with such values succeeds and the
    // TextError comes from asking for the path.
    EXPECT_TRUE(vztest::raised<lang::TextError>([&] { character->getPedestalImagePath(); })) << element << rarity;
    EXPECT_TRUE(vztest::raised<lang::TextError>([&] { character->getHalfPedestalImagePath(); })) << element << rarity;
  }
}

// The factor multiplies the pivot, which is then rounded, and divides the scale; the face point is
// passed on unchanged. The offset is scale times (pivot minus face), per axis.
TEST(FullShotImageAttributeTools, PlacementFromTheRowOrTheDefaultsAndTheFaceCentringOffset) {
  struct Case {
    std::string what;
    lang::Option<FullShotImageAttributeValues> row;
    double factor;
    FullShotImageAttribute placed;
    double offsetX;
    double offsetY;
  };
  // With factor 0.5, pivot 1001/999 becomes 500.5/499.5 and rounds to 501/500, while scale 1
  // becomes 2. For negative halves, -500.5 goes to -500 and -1.5 to -1; rounding away from zero
  // would give -501 and -2. In the last row the offsets are 0.5 * (720 - 700) = 10 and 0.5 * (960
  // - 400) = 280.
  const std::vector<Case> cases = {
      {"no row", lang::None, 1, {1000, 1000, 1, 0, 0}, 1000, 1000},
      {"halves round up", lang::Some(FullShotImageAttributeValues{1001, 999, 1, 7, 8}), 0.5, {501, 500, 2, 7, 8},
       2 * (501 - 7), 2 * (500 - 8)},
      {"up is toward positive infinity", lang::Some(FullShotImageAttributeValues{-1001, -3, 1, 0, 0}), 0.5,
       {-500, -1, 2, 0, 0}, -1000, -2},
      {"a half-size image", lang::Some(FullShotImageAttributeValues{720, 960, 0.5, 700, 400}), 1,
       {720, 960, 0.5, 700, 400}, 10, 280},
  };
  for (const auto& c : cases) {
    const auto placed = FullShotImageAttributeTools::fromValues(c.row, c.factor);
    EXPECT_EQ(placed, c.placed) << c.what;
    // The offset is taken from the rounded placement, not from the row: the second case gives 2 *
    // (501 - 7) = 988 on x, where the unrounded pivot would give 987.
    const auto offset = FullShotImageAttributeTools::getOffsetToCenterizeFace(placed);
    EXPECT_EQ(offset.x, c.offsetX) << c.what;
    EXPECT_EQ(offset.y, c.offsetY) << c.what;
    const auto withPath = FullShotImageAttributeTools::withPath(placed, "p");
    EXPECT_EQ(withPath, (image::FullShotImagePathWithAttribute{"p", placed.pivotX, placed.pivotY, placed.scale,
                                                               placed.faceX, placed.faceY}))
        << c.what;
    // Adding a path must leave the offset as it was, since both overloads work on the same five
    // numbers.
    EXPECT_EQ(FullShotImageAttributeTools::getOffsetToCenterizeFace(withPath), offset) << c.what;
  }
}

TEST(GeneralCharacterLogic, FullShotRecordsAndColourBoundsFollowThePlacementOfTheLevel) {
  const auto a = vztest::characterAssets();
  // These rows hold the bounds as measured on the image itself; the pivot and scale applied to
  // them come from the placement rows of the fixture. Level 0 has fractions so that any rounding
  // of the bounds would show.
  a->put<CharacterImageTable>(vztest::csvSource<CharacterImageValues>(
      {"#id", "#level", "full_shot_x", "full_shot_y", "full_shot_width", "full_shot_height"},
      {{{"1001", "0"}, {1.5, 2.5, 300, 400}}, {{"1001", "1"}, {1000, 1200, 300, 400}}}));
  const auto c = std::make_shared<GeneralCharacterLogic>(1001, a);

  // Level 1 has its placement row (pivot 500/600, scale 0.5, face 10/20).
  EXPECT_EQ(c->getFullShotImagePathWithAttributeOfEvolutionLevel(1),
            (image::FullShotImagePathWithAttribute{"character/hero/ui/full_shot_1440_1920_1", 500, 600, 0.5, 10, 20}));
  // The pivot is subtracted first and the result scaled: x = (1000 - 500) * 0.5 = 250 and y =
  // (1200 - 600) * 0.5 = 300. Width and height are scaled without the pivot, 300 to 150 and 400 to
  // 200.
  const auto placed = c->getFullShotColorBounds(1);
  EXPECT_EQ(placed.x, 250);
  EXPECT_EQ(placed.y, 300);
  EXPECT_EQ(placed.width, 150);
  EXPECT_EQ(placed.height, 200);

  // Level 0 has none: the defaults, so the bounds only move by the pivot.
  EXPECT_EQ(c->getFullShotImagePathWithAttributeOfEvolutionLevel(0),
            (image::FullShotImagePathWithAttribute{"character/hero/ui/full_shot_1440_1920_0", 1000, 1000, 1, 0, 0}));
  // With the default pivot 1000 and scale 1, x = 1.5 - 1000 = -998.5 and y = 2.5 - 1000 = -997.5.
  // Negative, fractional positions are valid results, and the size stays as it is in the row.
  const auto unplaced = c->getFullShotColorBounds(0);
  EXPECT_EQ(unplaced.x, -998.5);
  EXPECT_EQ(unplaced.y, -997.5);
  EXPECT_EQ(unplaced.width, 300);
  EXPECT_EQ(unplaced.height, 400);
}

}  // namespace
