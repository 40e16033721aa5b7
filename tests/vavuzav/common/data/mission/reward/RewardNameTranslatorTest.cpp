// Reward names by a stage's first reward, and the toast of an achieved
// stage: titles toast the title, every other reward the stage's name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/mission/common/MissionLogicImpl.hpp"
#include "vavuzav/common/data/mission/common/MissionNameTemplate.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"
#include "vavuzav/common/data/mission/reward/RewardNameTranslator.hpp"
#include "vavuzav/common/data/mission/support/MissionFixture.hpp"
#include "vavuzav/common/data/quest/support/QuestFacade.hpp"

namespace {

using namespace vavuzav::common::data::mission;
using common::MissionRewardKind;
namespace chr = vavuzav::common::data::character;

// Holds all that a stage and the translator need. The order of members matters: world comes first
// because facade and names are initialized from it, and translator follows facade. The tables are
// put in by the constructor body, after all members exist.
struct Rewards {
  Rewards() {
    vztest::putItemTables(*world.assets);
    // Only character 1001 has a text row, with a name and no other texts, so a test may ask for no
    // other character's name.
    vztest::putTable<chr::CharacterTextTable>(
        *world.assets,
        vztest::csvSource<chr::CharacterTextValues>({"#id", "name", "nickname", "description", "voice_actor"},
                                                    {{{"1001"}, {"Hero", lang::None, lang::None, lang::None}}}));
  }
  // A stage of mission "Clear ::target_value::" at target 3 with these rewards.
  std::shared_ptr<common::MissionStageLogicImpl> stage(std::vector<MissionRewardKind> rewards) {
    // The first reward is read without a check, so the list must not be empty. The second and
    // third are optional, and further entries are ignored.
    auto row = vztest::stageRow(3, rewards[0]);
    if (rewards.size() > 1) row.reward2_kind = lang::Some(rewards[1]);
    if (rewards.size() > 2) row.reward3_kind = lang::Some(rewards[2]);
    // The mission is kept in a member as well as passed to the stage. Each call replaces it, so
    // the fixture holds only the mission of the latest stage.
    mission = std::make_shared<common::MissionLogicImpl>(id::MissionIdKind::Regular{{1}}, "RegularMissionLogic",
                                                         vztest::missionRow("Clear ::target_value::"), 0);
    return std::make_shared<common::MissionStageLogicImpl>(mission, 0, 1, row, names);
  }
  vztest::OwnedWorld world;
  vztest::QuestFacade facade{world};
  std::shared_ptr<common::MissionNameTemplate> names =
      std::make_shared<common::MissionNameTemplate>(nullptr, nullptr, nullptr, world.assets);
  std::shared_ptr<common::MissionLogicImpl> mission;
  reward::RewardNameTranslator translator{facade};
};

TEST(MissionRewardNames, ByFirstRewardOnly) {
  Rewards r;
  const MissionRewardKind character = MissionRewardKind::Character{{.amount = 1, .character_id = {1001}}};
  struct Case {
    MissionRewardKind first;
    std::string name;
  };
  // Stone, Mana and Exp carry only an amount and give one fixed name each, while the other kinds
  // carry an id. Amounts never show up in the name: two of item 1 still give plain "item".
  const std::vector<Case> cases{
      {MissionRewardKind::Stone{{5}}, "common_stone"},
      {MissionRewardKind::Item{{.amount = 2, .item_id = {1}}}, "item"},
      {MissionRewardKind::Equipment{{.amount = 1, .equipment_id = {1}}}, "Equipment"},
      {MissionRewardKind::Mana{{100}}, "common_mana"},
      {character, "Hero"},
      {MissionRewardKind::Exp{{100}}, "common_pool_experience"},
      {MissionRewardKind::Degree{{{2}}}, "Second"},
  };
  for (const auto& c : cases) {
    // A character is the second reward in every case, so a translator that looked past the first
    // reward would answer "Hero" where another name is expected.
    EXPECT_EQ(r.translator.translateFromMissionStage(*r.stage({c.first, character})), c.name) << c.name;
  }
}

TEST(MissionRewardToasts, TitleRewardToastsTheTitle) {
  Rewards r;
  // The toast for a title leaves its first text empty and puts the degree's name into the message.
  const reward::MissionToastContent title{"", "degree_toast_message name='First'"};
  // The stone in second place must not matter, as the first reward alone picks the kind of toast.
  EXPECT_EQ(r.translator.translateToastContentFromMissionStage(*r.stage({MissionRewardKind::Degree{{{1}}},
                                                                         MissionRewardKind::Stone{{5}}})),
            title);
  // Starting from the degree id must give the same content as starting from a stage, so the two
  // paths cannot drift apart.
  EXPECT_EQ(r.translator.translateToastContentFromDegree(1), title);
}

TEST(MissionRewardToasts, OtherRewardsToastTheStageName) {
  Rewards r;
  // The second text is the mission's name template with ::target_value:: replaced by the stage's
  // target, so "Clear ::target_value::" at target 3 becomes "Clear 3". The reward's own name does
  // not appear.
  const reward::MissionToastContent named{"toast_title_mission", "Clear 3"};
  // The second case adds a character behind the stone and still expects the stage's name.
  EXPECT_EQ(r.translator.translateToastContentFromMissionStage(*r.stage({MissionRewardKind::Item{{.amount = 2, .item_id = {1}}}})), named);
  EXPECT_EQ(r.translator.translateToastContentFromMissionStage(
                *r.stage({MissionRewardKind::Stone{{5}}, MissionRewardKind::Character{{.amount = 1, .character_id = {1001}}}})),
            named);
}

}  // namespace
