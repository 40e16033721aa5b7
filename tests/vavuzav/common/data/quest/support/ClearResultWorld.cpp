/*
 * Builds a world in which one battle quest answers whatever is looked up. The world's constructor
 * makes the quest over the inherited asset store, hands it to the repository, fills the tables and
 * gives the finished row to the quest last. The reward and the battle detail are made on request
 * from that same store, so they can use tables that were put in after the quest was created.
 */
#include "vavuzav/common/data/quest/support/ClearResultWorld.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/support/ScoreBonusFixture.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"

namespace vztest {

ClearedQuest::ClearedQuest(std::shared_ptr<AbilityAssets> assets) : assets_(std::move(assets)) {}
ClearedQuest::~ClearedQuest() = default;

// No player has progress on this quest, so nothing in it tells of an earlier clear.
lang::Option<vavuzav::common::data::save::QuestProgress> ClearedQuest::getProgress(const PlayerPeek&) const {
  return lang::None;
}

vavuzav::common::data::quest::id::QuestIdGroupKind ClearedQuest::get_idGroup() const {
  return vavuzav::common::data::quest::id::QuestIdGroupKind::Single{
      vavuzav::common::data::quest::id::SingleQuestIdKind::Practice{{12}}};
}

lang::Option<QuestLogicStub::Ptr<vavuzav::common::data::quest::reward::QuestClearRewardLogic>>
ClearedQuest::get_firstTimeClearReward() const {
  return lang::Some(std::make_shared<vavuzav::common::data::quest::reward::QuestClearRewardLogic>(
      10, 2, vavuzav::common::data::quest::reward::QuestRewardCategoryKind::FirstTimeClearReward, *assets_));
}

// A new logic is built from whatever kind holds at the time of the call, so kind has to be set
// before the detail is asked for.
QuestLogicStub::Ptr<vavuzav::common::data::quest::battle::BattleQuestLogic> ClearedQuest::getBattleDetail() const {
  return std::make_shared<vavuzav::common::data::quest::battle::BattleQuestLogicImpl>(*this, kind, assets_);
}

OneQuestRepository::OneQuestRepository(std::shared_ptr<ClearedQuest> quest) : quest_(std::move(quest)) {}
OneQuestRepository::~OneQuestRepository() = default;

// The id is ignored: an unknown id gets the same quest and does not fail.
std::shared_ptr<QuestRepositoryStub::QuestLogic> OneQuestRepository::getQuest(const QuestIdGroupKind&) {
  return quest_;
}

// Members are initialised in the order of their declaration, so quest exists before repository
// receives it. Both hold the same object, and the kind set at the end of the body is therefore
// seen through the repository too.
ClearResultWorld::ClearResultWorld() : quest(std::make_shared<ClearedQuest>(assets)), repository(quest) {
  putScoreRewardTables(*assets);
  putScoreBonusTable(*assets);
  putRanks(*assets, {{1, 0, 10, 0.1}, {2, 100, 20, 0.2}, {3, 300, 30, 0.3}});
  vavuzav::common::data::quest::battle::FieldDataValues field;
  field.field = "field_main";
  field.terrain = "tmx_main";
  field.zone = "zone_main";
  putTable<vavuzav::common::data::quest::battle::FieldDataTable>(
      *assets, csvSource<vavuzav::common::data::quest::battle::FieldDataValues>({"#id", "field", "terrain", "zone"},
                                                                                {{{"fd_main"}, field}}));
  // This has to equal the key of the field row put in above, as it is the link from the quest to
  // its field.
  row.battle_field_data_id.value = "fd_main";
  row.battle_recommended_element = vavuzav::common::data::general::ElementKind::Green;
  row.battle_rank_ss_score = 1'000;
  row.battle_rank_s_score = 800;
  row.battle_rank_a_score = 500;
  row.battle_rank_b_score = 200;
  row.battle_rank_ss_reward_id = lang::Some(11);
  // Comes last, once every field of the row that this constructor sets has its value.
  quest->kind = ClearedQuest::Kind::Normal{row};
}

ClearResultWorld::~ClearResultWorld() = default;

}  // namespace vztest
