#pragma once
// The battle definition tests' world: a practice quest (kQuest) whose
// progress a test sets, the score reward and phase reward tables, the field
// data "fd_main", "fd_tutorial", "fd_preview", "fd_odds", "fd_1" and "fd_2",
// the tower "tower_a" of three floors (floor 3 on floor 1's field again), no
// scripted zone actions, and a battle row of enemy level 30 recommending
// green (hidden), 3,600 s, stamina 8 returned on retiring, two continues, SS
// from 1,000 (clear reward 10), phase reward group 1. Shared by the
// definition's tests of rules and floors (BattleQuestLogicImplTest.cpp) and
// of asset walks and the assist character
// (BattleQuestLogicImplAssetsTest.cpp); the fixture's tables are put in
// BattleDefinition.cpp, compiled once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lang/TextError.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/asset/BattleBgmGroupTable.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTmxSourceKind.hpp"
#include "vavuzav/common/data/battle/yakumono/directInstantItem/DirectInstantItemSource.hpp"
#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleNormalResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/battle/PhaseQuestRewardTable.hpp"
#include "vavuzav/common/data/quest/battle/assist/AssistCharacterFactory.hpp"
#include "vavuzav/common/data/quest/battle/assist/SummonsMultiball.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace battleQuestLogicImplTest {

namespace battle = vavuzav::common::data::quest::battle;
namespace id = vavuzav::common::data::quest::id;
using battle::BattleClearStatus;
using battle::BattleQuestLogicImpl;
using battle::BattleQuestValues;
using battle::FieldValues;
using Kind = vavuzav::common::data::quest::common::BattleQuestKind;
using vavuzav::common::data::general::ElementKind;
using vavuzav::common::data::quest::score::BattleClearRank;
using vavuzav::common::data::save::QuestProgress;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ScoreRewardGroupId;

inline const id::QuestIdGroupKind kQuest{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{12}}}};
inline const id::QuestIdGroupKind kOther{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{13}}}};

class Quest final : public vztest::QuestLogicStub {
 public:
  lang::Option<QuestProgress> getProgress(const PlayerPeek&) const override { return progress; }
  id::QuestIdGroupKind get_idGroup() const override { return kQuest; }
  lang::Option<QuestProgress> progress;
};

inline battle::FieldDataValues fieldData(const std::string& name) {
  battle::FieldDataValues v;
  v.field = "field_" + name;
  v.terrain = "tmx_" + name;
  v.zone = "zone_" + name;
  return v;
}

inline battle::FloorValues towerFloor(const std::string& fieldDataId, const std::string& name) {
  battle::FloorValues v;
  v.battle_field_data_id.value = fieldDataId;
  v.battle_bgm_prefix.value = "bgm_" + name;
  v.battle_thumbnail_image.value = "thumb_" + name;
  return v;
}

inline vavuzav::common::data::tutorial::TutorialBattleQuestValues tutorialRow() {
  vavuzav::common::data::tutorial::TutorialBattleQuestValues v;
  v.battle_field_data_id.value = "fd_tutorial";
  v.battle_bgm_prefix.value = "bgm_tutorial";
  return v;
}

namespace zone = vavuzav::common::data::battle::zone;

inline zone::ZoneValues zoneRow(zone::ZoneObjective objective) {
  zone::ZoneValues v;
  v.objective = std::move(objective);
  return v;
}

// The zone table over the given zone ids, objectives[i] being that of zone
// index i; the indexes stored from the highest down, so that table order
// and index order differ.
// With a dash panel directory, the zones can book their assets for play.
void putZones(vztest::AbilityAssets& assets,
              const std::vector<std::pair<std::string, std::vector<zone::ZoneObjective>>>& zones,
              const lang::Option<std::string>& dashPanels = lang::None);


inline zone::ZoneActionValues actionRow(zone::ZoneActionKind action) {
  zone::ZoneActionValues v;
  v.trigger = zone::ZoneActionTriggerKind::Start{};
  v.action = std::move(action);
  return v;
}

inline QuestProgress cleared(lang::Option<double> highScore) {
  QuestProgress p;
  p.is_cleared = true;
  p.high_score = highScore;
  return p;
}

struct Definition : ::testing::Test {
  Definition();
  ~Definition() override;


  BattleQuestLogicImpl make(Kind kind) const { return {quest, std::move(kind), assets}; }

  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  Quest quest;
  vztest::PlayerPeekStub player;
  BattleQuestValues row;
};

}  // namespace battleQuestLogicImplTest
