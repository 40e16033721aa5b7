#pragma once
// What a battle shows and plays, decided by the kind of battle being
// loaded; the asset listings read it to leave out what is not shown. Built
// where the battle's kind is known; the default shows and plays everything.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::scene::battle::battle {

struct BattleFeaturePermitData {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.BattleFeaturePermitData";

  bool playsSoundEffect = true;
  bool displaysPause = true;
  bool displaysTutorial = true;
  bool canGameover = true;
  bool displaysCombo = true;
  bool displaysZoneObjective = true;
  bool displaysBossRush = true;
  bool displaysFloorChecker = true;
  bool displaysBoss = true;
  bool displaysJoiningAssistCharacterCutin = true;
  bool dashEnabled = true;
  bool autoStart = true;
  bool displaysCooperative = true;
  bool feverGaugeEnabled = true;
  bool displaysControlBoard = true;
  bool displaysSkillReady = true;
  bool displaysTapIndicator = true;
  bool displaysTapInstruction = true;
  bool displaysAbility = true;
  bool displaysMemberStatus = true;
  bool displaysSkillCutin = true;
  // 0 a quest-clear ending, 1 a next-floor ending, 2 and 3 neither.
  lang::Int questClearKind = 0;
};

}  // namespace vavuzav::scene::battle::battle
