// The battle permits with every Boolean false and the quest-clear ending:
// the floor the builders' tests switch single permits on from.
#pragma once

#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace vztest {

inline vavuzav::scene::battle::battle::BattleFeaturePermitData nothingPermitted() {
  vavuzav::scene::battle::battle::BattleFeaturePermitData p;
  for (bool* f : {&p.playsSoundEffect, &p.displaysPause, &p.displaysTutorial, &p.canGameover, &p.displaysCombo,
                  &p.displaysZoneObjective, &p.displaysBossRush, &p.displaysFloorChecker, &p.displaysBoss,
                  &p.displaysJoiningAssistCharacterCutin, &p.dashEnabled, &p.autoStart, &p.displaysCooperative,
                  &p.feverGaugeEnabled, &p.displaysControlBoard, &p.displaysSkillReady, &p.displaysTapIndicator,
                  &p.displaysTapInstruction, &p.displaysAbility, &p.displaysMemberStatus, &p.displaysSkillCutin}) {
    *f = false;
  }
  p.questClearKind = 0;
  return p;
}

}  // namespace vztest
