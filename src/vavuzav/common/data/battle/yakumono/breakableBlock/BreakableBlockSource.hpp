#pragma once
// A breakable block, an enemy to the battle: the base's Zako kind over the
// block's single row (no level keys) and its level row, three units
// "enemy_body1" to "enemy_body3" without weak points, the normal-shot
// markers 1 to 10 from enemy_action101 to enemy_action110 (empty lists left
// out), no cut-ins and no variables. In a single-play boss battle its hit
// points scale by 0.55 and its toughness by 0.5. It starts, and enters
// every subroutine, in "activate", or in "deactivate" when it is active
// only in fever mode; its entry position is "*init*".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/battle/enemy/EnemySourceBase.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyRoutine.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySource.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoAvailableTime.hpp"
#include "vavuzav/master/generated/BreakableBlockValues.hpp"

namespace vavuzav::common::data::battle::yakumono::breakableBlock {

class BreakableBlockSource final : public enemy::EnemySourceBase, public enemy::GeneralEnemySource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.yakumono.breakableBlock.BreakableBlockSource";

  BreakableBlockSource(const std::string& blockId, YakumonoAvailableTime availableTime, lang::Int level,
                       bool singlePlayBossBattle, general::ElementKind questElement,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::string getInitialPosition() const override { return "*init*"; }
  std::string getInitialStateId() const override;
  std::string getStartStateId() const override { return getInitialStateId(); }
  std::vector<std::string> getStateIdsBySubroutineId(lang::Int subroutineId) const override {
    return routine_.stateIds(subroutineId);
  }
  enemy::GeneralEnemyStateSettings getStateValues(lang::Int subroutineId, const std::string& stateId) const override {
    return routine_.state(subroutineId, stateId);
  }
  lang::Option<double> getSubroutineChangeThreshold2() const override { return values.subroutine_change_threshold2; }
  lang::Option<double> getSubroutineChangeThreshold3() const override { return values.subroutine_change_threshold3; }
  lang::Option<double> getSubroutineChangeThreshold4() const override { return values.subroutine_change_threshold4; }
  lang::Option<std::string> getSubroutineChangeInitialState2() const override { return lang::Some(getInitialStateId()); }
  lang::Option<std::string> getSubroutineChangeInitialState3() const override { return lang::Some(getInitialStateId()); }
  lang::Option<std::string> getSubroutineChangeInitialState4() const override { return lang::Some(getInitialStateId()); }
  lang::Option<double> resolveVariable(const std::string&) const override { return lang::None; }

  master::generated::BreakableBlockValues values;
  enemy::EnemyLevelValues levels;
  YakumonoAvailableTime availableTime;

 private:
  struct Rows {
    master::generated::BreakableBlockValues values;
    std::shared_ptr<const enemy::GeneralEnemyRoutine::Subroutines> routine;
    enemy::EnemyLevelValues levels;
  };
  static Rows readRows(const std::string& blockId, const master::runtime::ILogicAssetContainer& assets);
  BreakableBlockSource(Rows rows, const std::string& blockId, YakumonoAvailableTime availableTime, lang::Int level,
                       bool singlePlayBossBattle, general::ElementKind questElement,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  enemy::GeneralEnemyRoutine routine_;
};

}  // namespace vavuzav::common::data::battle::yakumono::breakableBlock
