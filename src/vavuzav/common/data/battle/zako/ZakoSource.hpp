/*
 * Joins two roles in one object: the enemy base, set up from level and element data, and the
 * general enemy interface, answered from the zako's own rows. State and variable queries go to
 * routine_, while the start position, initial state and subroutine changes come from values.
 * Everything is gathered at construction, and the queries are const.
 */
#pragma once
// A small enemy that a zone's emitters release: the base's Zako kind (0
// stun frames, 120 wince frames, no name, no extra animation), three units
// "enemy_body1" to "enemy_body3" without weak points, the normal-shot
// action markers 1 to 10 from enemy_action101 to enemy_action110 (empty
// columns left out), no cut-ins. Hit points scale by 0.55 in a single-play
// boss battle; toughness never scales.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/battle/enemy/EnemySourceBase.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyRoutine.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySource.hpp"
#include "vavuzav/common/data/battle/zako/GeneralZakoValues.hpp"

namespace vavuzav::common::data::battle::zako {

class ZakoSource final : public enemy::EnemySourceBase, public enemy::GeneralEnemySource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.zako.ZakoSource";

  // Reads the tables and delegates to the private constructor, so logicAssets must not be null.
  ZakoSource(const std::string& zakoId, lang::Int level, general::ElementKind questElement, bool singlePlayBossBattle,
             double hpCorrection, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::string getInitialPosition() const override { return values.initial_position_name; }
  // Goes through the virtual getter, so the start state and the initial state are the same one.
  std::string getStartStateId() const override { return getInitialStateId(); }
  std::string getInitialStateId() const override { return values.initial_state_id; }
  // State ids are grouped by subroutine, so a state is found by subroutine id and state id
  // together.
  std::vector<std::string> getStateIdsBySubroutineId(lang::Int subroutineId) const override {
    return routine_.stateIds(subroutineId);
  }
  enemy::GeneralEnemyStateSettings getStateValues(lang::Int subroutineId, const std::string& stateId) const override {
    return routine_.state(subroutineId, stateId);
  }
  // For each of the subroutines 2 to 4, the threshold and the initial state come from the same
  // optional record, so the two are present or absent together.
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

  GeneralZakoValues values;
  enemy::EnemyLevelValues levels;

 private:
  // Carries the results of one round of table reads, so that the base and the members can both be
  // built from them without looking anything up twice.
  struct Rows {
    GeneralZakoValues values;
    enemy::EnemyLevelValues levels;
    enemy::GeneralEnemyRoutine routine;
  };
  // Static because it runs while the constructor arguments are being prepared, before any part of
  // the object exists.
  static Rows readRows(const std::string& zakoId, lang::Int level, const master::runtime::ILogicAssetContainer& assets);
  ZakoSource(Rows rows, const std::string& zakoId, lang::Int level, general::ElementKind questElement,
             bool singlePlayBossBattle, double hpCorrection,
             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  // Maps over the option, so a row without this change yields None rather than a default number.
  static lang::Option<double> threshold(const lang::Option<ZakoSubroutineChange>& change) {
    return change.map([](const ZakoSubroutineChange& c) { return c.threshold; });
  }
  static lang::Option<std::string> initial(const lang::Option<ZakoSubroutineChange>& change) {
    return change.map([](const ZakoSubroutineChange& c) { return c.initial_state_id; });
  }
  // Combines the states of the row's routine_id with the variables chosen for this zako and level.
  enemy::GeneralEnemyRoutine routine_;
};

}  // namespace vavuzav::common::data::battle::zako
