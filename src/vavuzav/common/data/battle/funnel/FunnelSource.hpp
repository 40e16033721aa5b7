#pragma once
// An enemy that an action program spawns, from its funnel rows. Unlike a
// general boss: the marker set is optional, units 1 to 3 never block
// damage and there are no units 11 to 29, the cut-ins are "normal_cutin1"
// to "normal_cutin30" (cutin001 to cutin030), the action markers
// "normal_shot1" to "normal_shot10" (enemy_action101 to enemy_action110),
// toughness never scales, and there is no descendant correction.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/battle/enemy/EnemySourceBase.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyRoutine.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySource.hpp"
#include "vavuzav/common/data/battle/funnel/GeneralFunnelValues.hpp"

namespace vavuzav::common::data::battle::funnel {

class FunnelSource final : public enemy::EnemySourceBase, public enemy::GeneralEnemySource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.funnel.FunnelSource";

  FunnelSource(const std::string& funnelId, lang::Int level, general::ElementKind questElement,
               bool singlePlayBossBattle, double hpCorrection,
               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::string getInitialPosition() const override { return values.initial_position_name; }
  std::string getStartStateId() const override { return values.initial_state_id; }
  std::string getInitialStateId() const override {
    return values.continue_initial_state_id.getOr(values.initial_state_id);
  }
  std::vector<std::string> getStateIdsBySubroutineId(lang::Int subroutineId) const override {
    return routine_.stateIds(subroutineId);
  }
  enemy::GeneralEnemyStateSettings getStateValues(lang::Int subroutineId, const std::string& stateId) const override {
    return routine_.state(subroutineId, stateId);
  }
  lang::Option<double> getSubroutineChangeThreshold2() const override { return threshold(values.subroutine_change2); }
  lang::Option<double> getSubroutineChangeThreshold3() const override { return threshold(values.subroutine_change3); }
  lang::Option<double> getSubroutineChangeThreshold4() const override { return threshold(values.subroutine_change4); }
  lang::Option<std::string> getSubroutineChangeInitialState2() const override {
    return initial(values.subroutine_change2);
  }
  lang::Option<std::string> getSubroutineChangeInitialState3() const override {
    return initial(values.subroutine_change3);
  }
  lang::Option<std::string> getSubroutineChangeInitialState4() const override {
    return initial(values.subroutine_change4);
  }
  lang::Option<double> resolveVariable(const std::string& name) const override { return routine_.variable(name); }

  // Whether the funnel takes over the conditions of the enemy that spawned it.
  bool copiesParentConditions() const noexcept { return values.copies_parent_conditions; }

  GeneralFunnelValues values;
  enemy::EnemyLevelValues levels;

 private:
  struct Rows {
    GeneralFunnelValues values;
    enemy::EnemyLevelValues levels;
    enemy::GeneralEnemyRoutine routine;
  };
  static Rows readRows(const std::string& funnelId, lang::Int level,
                       const master::runtime::ILogicAssetContainer& assets);
  FunnelSource(Rows rows, const std::string& funnelId, lang::Int level, general::ElementKind questElement,
               bool singlePlayBossBattle, double hpCorrection,
               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  using Change = lang::Option<FunnelSubroutineChange>;
  static lang::Option<double> threshold(const Change& c) {
    return c.map([](const FunnelSubroutineChange& x) { return x.threshold; });
  }
  static lang::Option<std::string> initial(const Change& c) {
    return c.map([](const FunnelSubroutineChange& x) { return x.continue_initial_state_id.getOr(x.initial_state_id); });
  }

  enemy::GeneralEnemyRoutine routine_;
};

}  // namespace vavuzav::common::data::battle::funnel
