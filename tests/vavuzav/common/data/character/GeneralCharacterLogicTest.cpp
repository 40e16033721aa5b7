// A master character: its rows and texts, levels and stats at the maximum,
// over-limit steps by level, images, and its failures when built.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace generalCharacterLogicTest {

namespace {

using namespace vavuzav::common::data::character;
using vavuzav::error::ClientError;

// Builds character 1001, which has all its rows in the fixture. The failure tests construct the
// class directly, as they need other ids or assets.
std::shared_ptr<GeneralCharacterLogic> hero(std::shared_ptr<vztest::AbilityAssets> a = vztest::characterAssets()) {
  return std::make_shared<GeneralCharacterLogic>(1001, std::move(a));
}

TEST(GeneralCharacterLogic, AnswersItsRowsTextsAndClassification) {
  const auto c = hero();
  EXPECT_EQ(c->get_id().value, 1001);
  EXPECT_EQ(c->get_name(), "Hero");
  // A missing nickname is None, while a missing description is an empty string, so callers test
  // the two differently.
  EXPECT_EQ(c->get_nickname(), lang::None);
  EXPECT_EQ(c->get_description(), "");
  EXPECT_TRUE(c->voiceExists());
  EXPECT_EQ(c->get_obtainSource(), 7);
  EXPECT_EQ(c->get_identityCharacterId(), lang::Some(vavuzav::master::generated::CharacterId{1}));
  EXPECT_EQ(c->get_rarity(), 5);
  EXPECT_TRUE(c->canPlaySpecialAnimation());
  EXPECT_EQ(c->get_element().value, 3);
  EXPECT_EQ(c->powerFlipActionId, "ranged");
  EXPECT_EQ(c->getImagePrefix(), "character/hero");
  std::vector<std::string> races;
  for (const auto& r : c->getRaces()) races.push_back(r.get_name());
  // Races come as a list in a fixed order, so a reordering fails here as well as a missing entry.
  EXPECT_EQ(races, (std::vector<std::string>{"H", "E"}));
  EXPECT_EQ(c->getGainingExperienceByConversion(), 5000);
}

// Products are rounded up as the floating-point result stands, so a sum that is whole on paper can
// still gain one point. The second argument is the over-limit step, and step 0 adds nothing.
TEST(GeneralCharacterLogic, StatsRoundUpWithoutToleranceAndTheMaximaTakeTheHighestEvolution) {
  const auto c = hero();
  EXPECT_EQ(c->getBaseHp(1, 0), 225);
  // 225 x (1 + 8 / 100) is a hair above 243.
  EXPECT_EQ(c->getBaseHp(1, 1), 244);
  EXPECT_EQ(c->getBaseAtk(1, 0), 100);
  EXPECT_EQ(c->get_baseLevelCap(), 50);
  // Each step raises the cap by 5, so four steps lead from 50 to 70.
  EXPECT_EQ(c->get_maxLevelCap(), 70);
  EXPECT_EQ(c->get_maxOverLimitStep(), 4);
  EXPECT_EQ(c->get_originLevelCapExperience(), 50000);
  EXPECT_EQ(c->get_maxExperience(), 70000);
  // Level 2 starts at 100 experience, which leaves 99 in level 1.
  EXPECT_EQ(c->getLevelByExperience(99), 1);
  // Level 70 at step 4 (+32 and +8 per cent) and level 50 at step 0, each
  // with the bonus of evolution level 2 (HP 70, attack 7).
  EXPECT_EQ(c->get_maxHp(), 1220 + 70);
  // The percentages grow with the steps: 4 times 8 gives the 32 for HP, 4 times 2 the 8 for
  // attack. The evolution bonus is added after the rounding and isn't multiplied.
  EXPECT_EQ(c->get_maxAtk(), 854 + 7);
  EXPECT_EQ(c->get_maxHpExceptOverLimit(), 722 + 70);
  EXPECT_EQ(c->get_maxAtkExceptOverLimit(), 590 + 7);
}

// The cap of a step is 50 plus 5 times the step. Level 55 still fits step 1, level 56 needs step 2
// with its cap of 60, and levels up to 50 need none.
TEST(GeneralCharacterLogic, TheOverLimitStepOfALevelIsTheFirstWhoseCapReachesIt) {
  const auto c = hero();
  const std::vector<std::pair<lang::Int, lang::Int>> cases = {{1, 0}, {50, 0}, {51, 1}, {55, 1}, {56, 2}, {70, 4}};
  for (const auto& [level, step] : cases) EXPECT_EQ(c->getOverLimitStepByLevel(level), step) << level;
  // Level 71 lies above the last cap of 70. The error carries the character's name and the level
  // asked for, so both are part of the expected text.
  const auto beyond = vztest::raised<ClientError>([&] { c->getOverLimitStepByLevel(71); });
  ASSERT_TRUE(beyond);
  EXPECT_EQ(beyond->code(), 2276);
  EXPECT_EQ(beyond->messageText(), "Hero 的等级71 即使上限突破达到最大也没法到达。");

  // A rarity allowing more steps than there are: step 13 is refused.
  const auto a = vztest::characterAssets();
  // The row reads: rarity 5, base cap 50, 5 levels per step, 13 steps, then 8 and 2 per cent per
  // step.
  vztest::putTable<LevelCapTable>(*a, vztest::csvSource<LevelCapValues>(
      {"#rarity", "base_level_cap", "uncap_level_per_over_limit", "max_over_limit_count", "hp_up_by_over_limit",
       "atk_up_by_over_limit"},
      {{{"5"}, {50, 5, 13, 8, 2}}}));
  const auto many = hero(a);
  // 50 plus 12 times 5 is 110, the last level step 12 covers. Level 111 would need step 13, and
  // the code raised is 2275, not the 2276 of a level above all caps.
  EXPECT_EQ(many->getOverLimitStepByLevel(110), 12);
  const auto outside = vztest::raised<ClientError>([&] { many->getOverLimitStepByLevel(111); });
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->code(), 2275);
  EXPECT_EQ(outside->messageText(), "OverLimitStep必须大于或等于$ {_ORIGIN}且小于或等于$ {_MAX}");
}

TEST(GeneralCharacterLogic, VoicesPedestalsAndFullShots) {
  const auto c = hero();
  EXPECT_EQ(c->resolveVoicePath("battle_01"), "character/hero/voice/battle_01");
  EXPECT_EQ(c->get_uniquePedestalImage(), lang::Some(std::string("ped/hero")));
  EXPECT_EQ(c->get_uniqueHalfPedestalImage(), lang::Some(std::string("ped/hero_half")));
  EXPECT_EQ(c->getFullShotImagePathOfEvolutionLevel(2), "character/hero/ui/full_shot_1440_1920_2");
  const auto attribute = c->getImageAttributeValuesOfEvolutionLevel(1);
  ASSERT_TRUE(attribute.isSome());
  EXPECT_EQ(attribute.get()->pivot_x, 500);
  // An evolution level without an attribute row answers None. The colour bounds further down treat
  // a missing row as an error instead, so callers have to handle the two differently.
  EXPECT_EQ(c->getImageAttributeValuesOfEvolutionLevel(0), lang::None);
  const auto bounds = c->getRawFullShotColorBounds(0);
  EXPECT_EQ(bounds.x, 1.5);
  EXPECT_EQ(bounds.height, 400);
  const auto noRow = vztest::raised<ClientError>([&] { c->getRawFullShotColorBounds(1); });
  ASSERT_TRUE(noRow);
  EXPECT_EQ(noRow->code(), 8601);
}

// Construction looks up the text row, the character row and the status rows, and throws when one
// is missing, so no half-built character is handed out.
TEST(GeneralCharacterLogic, BuildingFailsWithoutTheRowsItNeeds) {
  struct Case {
    std::string what;
    lang::Int id;
    lang::Int code;
    std::string message;  // empty: not checked
  };
  // The last case fixes the order of the lookups: with both rows missing the code is 8601 from the
  // text table, not the 8013 of the character table.
  const std::vector<Case> cases = {
      {"a text row without a character row", 1002, 8013, "在角色主数据中没有角色ID:1002信息"},
      {"a character row without a text row", 1003, 8601, ""},
      {"neither: the text lookup fails first", 9999, 8601, ""},
  };
  const auto a = vztest::characterAssets();
  for (const auto& c : cases) {
    const auto e = vztest::raised<ClientError>([&] { GeneralCharacterLogic(c.id, a); });
    // An assertion, since the next lines read through e; the label names the case that failed to
    // throw.
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e->code(), c.code) << c.what;
    if (!c.message.empty()) {
      EXPECT_EQ(e->messageText(), c.message) << c.what;
    }
  }
  // The character table not loaded: the container's 8013.
  const auto empty = std::make_shared<vztest::AbilityAssets>();
  const auto notLoaded = vztest::raised<ClientError>([&] { GeneralCharacterLogic(1001, empty); });
  ASSERT_TRUE(notLoaded);
  EXPECT_EQ(notLoaded->code(), 8013);
  // Just a part of the message is compared here, since the rest isn't fixed by this test.
  EXPECT_NE(notLoaded->messageText().find("的主表尚未加载"), std::string::npos);
  // No status rows for a character that has its rows.
  const auto noStatus = vztest::characterAssets();
  // The replaced table knows character 7 alone. The code is 8013 once more, so the message is what
  // tells missing status rows from a missing character row.
  vztest::putTable<CharacterStatusTable>(*noStatus, "#id,#level,hp,atk\n7,1,1,1\n");
  const auto status = vztest::raised<ClientError>([&] { GeneralCharacterLogic(1001, noStatus); });
  ASSERT_TRUE(status);
  EXPECT_EQ(status->code(), 8013);
  EXPECT_EQ(status->messageText(), "在角色状态主数据中没有角色ID:1001信息");
}

}  // namespace

}  // namespace generalCharacterLogicTest
