#include "vavuzav/common/data/battle/BattleFeaturePermitTools.hpp"

#include <array>
#include <cstddef>

#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::battle {

master::generated::BattleFeatureValues BattleFeaturePermitTools::getStandardFeatureValues(bool isLastFloor) {
  master::generated::BattleFeatureValues v;
  v.displays_combo = true;
  v.displays_pause = true;
  v.displays_score = true;
  v.displays_member_status = true;
  v.displays_time_limit = true;
  v.displays_zone_objective = true;
  v.displays_touch_instruction = true;
  v.displays_tap_indicator = true;
  v.quest_clear_kind.value = isLastFloor ? kQuestClearEffect : kNextFloorEffect;
  v.control_board_enabled = true;
  v.dash_enabled = true;
  v.skill_enabled = true;
  v.fever_gauge_enabled = true;
  v.can_gameover = true;
  v.tutorial_outhole = false;
  v.auto_start = false;
  return v;
}

master::generated::BattleFeatureValues BattleFeaturePermitTools::getSkillPreviewFeatureValues(bool /*fromGacha*/) {
  return getStandardFeatureValues(true);
}

namespace {

using Kind = BattleFeaturePermitKind;
using scene::battle::battle::BattleFeaturePermitData;

// The switches of each permit kind, one row per kind in constructor order,
// one column per switch ('x' on, '.' off), the columns named by kColumns:
//   s sound  p pause  T tutorial  g game over  c combo  z zone objective
//   b boss rush  f floor checker  B boss  j assist joining cut-in  d dash
//   a automatic start  o co-op marks  F fever gauge  C control board
//   r skill ready  t tap indicator  i tap instruction  A ability
//   m member status  k skill cut-in
constexpr std::string_view kColumns = "spTgczbfBjdaoFCrtiAmk";
constexpr std::array<std::string_view, 19> kPermits{{
    "xx.xxxxxxxx..xxxxxxxx",  // Normal
    "xx.xxxxxxxx..xxxxxxxx",  // Ex
    "xx.xxxxxxxx..xxxxxxxx",  // Character
    "xxx.xx..x.x..xxxxxxxx",  // Tutorial: no game over, no boss rush or floors, no assist
    "xx.xxxxxxxx..xxxxxxxx",  // AdventEvent
    "xx.xxxxxxxx..xxxxxxxx",  // RankingEvent
    "xx.xxxxxxxx..xxxxxxxx",  // StoryEvent
    "xx.xxxxxxxx..xxxxxxxx",  // DailyWeekEvent
    "xx.xxxxxxxx..xxxxxxxx",  // DailyExpManaEvent
    "xx.xxxxxxxx..xxxxxxxx",  // ChallengeDungeonEvent
    "xx.xxxxxxxx..xxxxxxxx",  // WorldStoryEvent
    "xx.xxxxxxxx..xxxxxxxx",  // WorldStoryEventBossBattle
    "xx..xxxxxxx..xxxxxxxx",  // Practice: no game over
    "x...x...x..x..xx..xxx",  // SkillPreview: a replay that starts by itself
    "x...x...x..x..xx..xxx",  // GachaSkillPreview: the same
    "xx.xxxxxxxx..xxxxxxxx",  // BossBattle
    "xx.xxxxxxxx..xxxxxxxx",  // TowerDungeonEvent
    "xx.xxxxxxxx..xxxxxxxx",  // ExpertSingleEvent
    "xx.xxxxxxxx.xxxxxxxxx",  // MultiBattle: with the co-op marks
}};
static_assert(kPermits.size() == lang::EnumInfo<Kind>::kConstructors.size(), "one row per permit kind");

constexpr bool wellFormed() {
  for (const auto row : kPermits) {
    if (row.size() != kColumns.size()) return false;
    for (const char c : row) {
      if (c != 'x' && c != '.') return false;
    }
  }
  return true;
}
static_assert(wellFormed(), "every row has one 'x' or '.' per switch");

// The single quests' families share SingleQuestIdKind's constructor order.
constexpr bool familiesInOrder() {
  const auto& single = quest::id::SingleQuestIdKind::kConstructors;
  const auto& kinds = lang::EnumInfo<Kind>::kConstructors;
  if (single.size() + 1 != kinds.size()) return false;
  for (std::size_t i = 0; i < single.size(); ++i) {
    if (single[i] != kinds[i]) return false;
  }
  return kinds.back() == "MultiBattle";
}
static_assert(familiesInOrder(), "the permit kinds follow the single quest kinds, then MultiBattle");

bool on(Kind kind, char column) { return kPermits[static_cast<std::size_t>(kind)][kColumns.find(column)] == 'x'; }

}  // namespace

BattleFeaturePermitKind BattleFeaturePermitTools::questIdGroupKind2BattleFeaturePermitKind(
    const quest::id::QuestIdGroupKind& questId) {
  if (const auto* single = questId.getIf<quest::id::QuestIdGroupKind::Single>()) {
    return static_cast<Kind>(single->value.index());
  }
  return Kind::MultiBattle;
}

BattleFeaturePermitData BattleFeaturePermitTools::createLoadPermitData(BattleFeaturePermitKind kind,
                                                                       const BattleFeatureInitialData& floor) {
  const auto& v = floor.values;
  BattleFeaturePermitData p;
  p.playsSoundEffect = on(kind, 's');
  p.displaysPause = on(kind, 'p') && v.displays_pause;
  p.displaysTutorial = on(kind, 'T');
  p.canGameover = on(kind, 'g') && v.can_gameover;
  p.displaysCombo = on(kind, 'c') && v.displays_combo;
  p.displaysZoneObjective = on(kind, 'z') && v.displays_zone_objective;
  p.displaysBossRush = on(kind, 'b') && floor.isBossRush;
  p.displaysFloorChecker = on(kind, 'f') && floor.displaysFloorChecker;
  p.displaysBoss = on(kind, 'B');
  p.displaysJoiningAssistCharacterCutin = on(kind, 'j');
  p.dashEnabled = on(kind, 'd') && v.dash_enabled;
  p.autoStart = on(kind, 'a') || v.auto_start;
  p.displaysCooperative = on(kind, 'o');
  p.feverGaugeEnabled = on(kind, 'F') && v.fever_gauge_enabled;
  p.displaysControlBoard = on(kind, 'C') && v.control_board_enabled;
  p.displaysSkillReady = on(kind, 'r');
  p.displaysTapIndicator = on(kind, 't') && v.displays_tap_indicator;
  p.displaysTapInstruction = on(kind, 'i') && v.displays_touch_instruction;
  p.displaysAbility = on(kind, 'A');
  p.displaysMemberStatus = on(kind, 'm') && v.displays_member_status;
  p.displaysSkillCutin = on(kind, 'k');
  p.questClearKind = v.quest_clear_kind.value;
  return p;
}

BattleFeatureInitialData BattleFeaturePermitTools::getGachaSkillPreviewFeatureData() {
  BattleFeatureInitialData data;
  data.values = getSkillPreviewFeatureValues(true);
  data.isBossRush = false;
  data.displaysFloorChecker = false;
  return data;
}

}  // namespace vavuzav::common::data::battle
