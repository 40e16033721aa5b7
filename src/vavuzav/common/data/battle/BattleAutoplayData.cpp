/*
 * Caps the requested speed at construction and derives the autoplay state and battle speed from
 * button and level together. Levels are normalized only for comparison, so a stored value outside
 * 0 to 2 stays in the field but acts as X1.
 */
#include "vavuzav/common/data/battle/BattleAutoplayData.hpp"

#include "vavuzav/common/data/battle/AutoSpeedLevelTools.hpp"

namespace vavuzav::common::data::battle {

// Allowed 1 and requested 2 store 1. Allowed 1 and requested 7 tie once normalized, so 7 itself is
// stored.
BattleAutoplayData::BattleAutoplayData(AutoButtonMode autoButtonMode, AutoSkillMode autoskillMode,
                                       AutoSpeedLevel autoSpeedLevel, AutoSpeedLevel allowedAutoSpeedLevel)
    : autoButtonMode(autoButtonMode),
      autoskillMode(autoskillMode),
      autoSpeedLevel(AutoSpeedLevelTools::min(allowedAutoSpeedLevel, autoSpeedLevel)),
      allowedAutoSpeedLevel(allowedAutoSpeedLevel) {}

BattleAutoplayData BattleAutoplayData::getDefaultAutoplayData() {
  return BattleAutoplayData(AutoButtonMode::Hidden, AutoSkillMode{0}, AutoSpeedLevel::X1, AutoSpeedLevel::X1);
}

void BattleAutoplayData::startAuto() {
  autoButtonMode = AutoButtonMode::Enabled;
  if (AutoSpeedLevelTools::toInt(autoSpeedLevel) == AutoSpeedLevel::Manual.value) autoSpeedLevel = AutoSpeedLevel::X1;
}

bool BattleAutoplayData::isAutoplaying() const {
  return autoButtonMode.value && AutoSpeedLevelTools::toInt(autoSpeedLevel) != AutoSpeedLevel::Manual.value;
}

lang::Int BattleAutoplayData::getBattleSpeed() const {
  return autoButtonMode.value && AutoSpeedLevelTools::toInt(autoSpeedLevel) == AutoSpeedLevel::X2.value ? 2 : 1;
}

}  // namespace vavuzav::common::data::battle
