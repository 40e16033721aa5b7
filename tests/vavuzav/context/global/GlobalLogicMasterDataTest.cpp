// The facade's getters over master data, on the characters' tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ClientErrorCode.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/view/pixelArt/PixelArtCharacter.hpp"

namespace vavuzav::context::global {
namespace {

struct MasterDataFacade {
  std::shared_ptr<vztest::AbilityAssets> assets = vztest::characterAssets();
  std::shared_ptr<GlobalLogic> global =
      std::make_shared<GlobalLogic>(std::make_shared<reproduce::LogicStatus>(), assets);
};

// The master-data getters build their views over the facade's container;
// a row the tables lack fails as the view's own build does.
TEST(GlobalLogicTest, MasterDataGettersReadTheContainerAndPassItsFailuresOn) {
  MasterDataFacade f;
  EXPECT_EQ(f.global->getLogicAssets(), f.assets);
  EXPECT_EQ(f.global->getGeneralCharacter(1001)->get_name(), "Hero");
  EXPECT_EQ(f.global->getRace("elf").get_name(), "E");
  EXPECT_EQ(f.global->getCharacterTag("hero").get_name(), "H");
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getGeneralCharacter(1002); }), 8013);  // text row, no character row
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getRace("dwarf"); }), 8601);
  // No item table is loaded here; the events take the loaded data's quest
  // repository, so before login there are none.
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getItem(10); }), 8013);
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getEventRepository(); }), 2000);
  // Character 1003 has no text row, so the whole list fails.
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getAllCharacters(); }), 8601);

  // Every key of the character table, in the table's order.
  namespace chr = common::data::character;
  auto second = vztest::heroValues();
  second.string_id = "sidekick";
  vztest::putTable<chr::CharacterTable>(
      *f.assets, vztest::csvSource<chr::CharacterValues>(
                     {"#id", "string_id", "rarity", "race", "gender", "element", "character_tag", "speciality_type",
                      "obtain_source", "max_evolution_level", "identity_character_id", "pedestal_image", "ability_1",
                      "ability_2", "ability_3", "leader_ability", "action_skill"},
                     {{{"1002"}, second}, {{"1001"}, vztest::heroValues()}}));
  f.assets->put<chr::CharacterStatusTable>(vztest::csvSource<chr::CharacterStatusValues>(
      {"#id", "#level", "hp", "atk"}, {{{"1001", "1"}, {225, 100}}, {{"1002", "1"}, {200, 90}}}));
  std::vector<std::string> names;
  for (const auto& c : f.global->getAllCharacters()) names.push_back(c->get_name());
  EXPECT_EQ(names, (std::vector<std::string>{"Ghost", "Hero"}));
}

// A pixel-art picture is a new display node on every call, over the
// character's sprite sheet and animation layout; an id without a character
// row fails as the character does.
TEST(GlobalLogicTest, APixelArtPictureIsANewNodeOverTheCharactersSpriteSheet) {
  MasterDataFacade f;
  const auto picture = f.global->getPixelArtCharacter(1001);
  EXPECT_EQ(picture->characterId, 1001);
  EXPECT_EQ(picture->spriteSheetPath, "character/hero/pixelart/sprite_sheet");
  EXPECT_EQ(picture->animationPath, "character/hero/pixelart/pixelart");
  EXPECT_NE(f.global->getPixelArtCharacter(1001), picture);
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getPixelArtCharacter(1002); }), 8013);
}

}  // namespace
}  // namespace vavuzav::context::global
