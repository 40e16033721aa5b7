// The asset paths of a character, from its image prefix.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/character/CharacterBaseImpl.hpp"

namespace {

using namespace vavuzav::common::data::character;
using vavuzav::common::data::scene::character::SkillPreviewBattleLogKind;

// Builds a character from a value-initialised row, a zero and a null pointer, so the prefix is the
// one input that differs between calls. The getters tested here answer from that prefix alone; a
// getter that needs a filled row or the null last argument has nothing to read in this fixture.
CharacterBaseImpl base(std::string prefix) {
  return CharacterBaseImpl(std::make_shared<const CharacterValues>(), std::move(prefix), {0}, nullptr);
}

// Calls each path getter on the prefix "x" and compares the whole string. The prefix becomes
// "character/x", the tail follows it, and the evolution getters add an underscore and the level,
// so level 2 of the skill cut-in ends in "skill_cutin_2".
TEST(CharacterBaseImpl, EveryPathIsThePrefixATailAndForEvolutionsTheLevel) {
  const auto c = base("x");
  using Path = std::function<std::string()>;
  // The lambdas capture c by reference and run in the loop below, so c has to outlive this list.
  // Level 10 shows that the level is written as a full decimal number. The episode banner takes no
  // level and ends in a fixed 0, and the BattleMemberStatus face shares its file with the member
  // status image.
  const std::vector<std::pair<Path, std::string>> cases = {
      {[&] { return c.getImagePrefix(); }, "character/x"},
      {[&] { return c.getCharacterPathPrefix(); }, "character/x"},
      {[&] { return c.getSpriteSheet(); }, "character/x/pixelart/sprite_sheet"},
      {[&] { return c.getSpecialSpriteSheet(); }, "character/x/pixelart/special_sprite_sheet"},
      {[&] { return c.getPixelArtAnimationPath(); }, "character/x/pixelart/pixelart"},
      {[&] { return c.getDotTimelinePath(); }, "character/x/pixelart/pixelart"},
      {[&] { return c.getDotImageListPath(); }, "character/x/pixelart/pixelart"},
      {[&] { return c.getSpecialPixelArtAnimationPath(); }, "character/x/pixelart/special"},
      {[&] { return c.getSpecialDotTimelinePath(); }, "character/x/pixelart/special"},
      {[&] { return c.getSpecialDotImageListPath(); }, "character/x/pixelart/special"},
      {[&] { return c.getEpisodeBannerImagePath(); }, "character/x/ui/episode_banner_0"},
      {[&] { return c.getSkillCutinImagePathOfEvolutionLevel(2); }, "character/x/ui/skill_cutin_2"},
      {[&] { return c.getSkillChainImagePathOfEvolutionLevel(0); }, "character/x/ui/cutin_skill_chain_0"},
      {[&] { return c.getPartyUnisonImagePathOfEvolutionLevel(1); }, "character/x/ui/thumb_party_unison_1"},
      {[&] { return c.getPartyMainImagePathOfEvolutionLevel(10); }, "character/x/ui/thumb_party_main_10"},
      {[&] { return c.getMemberStatusImagePathOfEvolutionLevel(2); }, "character/x/ui/battle_member_status_2"},
      {[&] { return c.getLevelUpCardImagePathOfEvolutionLevel(2); }, "character/x/ui/thumb_level_up_2"},
      {[&] { return c.getControlBoardImagePathOfEvolutionLevel(2); }, "character/x/ui/battle_control_board_2"},
      {[&] { return c.getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind::SquareLarge, 2); },
       "character/x/ui/square_2"},
      {[&] { return c.getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind::SquareSmall, 0); },
       "character/x/ui/square_132_132_0"},
      {[&] { return c.getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind::RoundedSquareLarge, 1); },
       "character/x/ui/square_round_136_136_1"},
      {[&] { return c.getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind::RoundedSquareSmall, 1); },
       "character/x/ui/square_round_95_95_1"},
      {[&] { return c.getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind::BattleMemberStatus, 2); },
       "character/x/ui/battle_member_status_2"},
      {[&] { return c.getBattleReplayLogPath(SkillPreviewBattleLogKind::CharacterDetail); },
       "character/x/battle/character_detail_skill_preview"},
      {[&] { return c.getBattleReplayLogPath(SkillPreviewBattleLogKind::CharacterInfo); },
       "character/x/battle/character_info_skill_preview"},
  };
  // EXPECT carries on after a mismatch, so one run lists all the wrong paths instead of stopping
  // at the first.
  for (const auto& [path, expected] : cases) EXPECT_EQ(path(), expected);
}

// The image folder follows the string handed to the constructor, underscore included, since the
// row behind it is the same blank one as in the test above.
TEST(CharacterBaseImpl, ABareBaseOverAnotherRowAnswersByItsOwnPrefix) {
  // As the multiball listing builds one: a row of its own, its own prefix.
  EXPECT_EQ(base("multi_p").getPixelArtAnimationPath(), "character/multi_p/pixelart/pixelart");
}

}  // namespace
