#pragma once
// A boss described entirely by master rows. On top of the base (Boss kind:
// flags, frames and name from the row, hit points scaled by 0.55 and
// toughness by 0.5 in a single-play boss battle, the funnel correction
// kept as the descendant correction) it has 22 units ("enemy_body1" to 3
// with their damage flags and the marker set's weak points, then
// "enemy_body11" to "enemy_body29" bare), 20 cut-in markers (normal, skill,
// funnel and extra, five each, empty columns left out) and 50 action
// markers "enemy_action01" to "enemy_action50".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/battle/boss/GeneralBossValues.hpp"
#include "vavuzav/common/data/battle/enemy/EnemySourceBase.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyRoutine.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySource.hpp"

namespace vavuzav::common::data::battle::boss {

class GeneralBossSource final : public enemy::EnemySourceBase, public enemy::GeneralEnemySource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.boss.GeneralBossSource";
  static constexpr std::string_view kBackAuraAnimation = "battle/boss/general_16dots/common/general_16dots_aura_back";
  static constexpr std::string_view kForeAuraAnimation = "battle/boss/general_16dots/common/general_16dots_aura_fore";
  static constexpr std::string_view kStunAnimation = "battle/boss/general_16dots/common/general_16dots_stun";

  GeneralBossSource(const std::string& bossId, lang::Int level, general::ElementKind questElement,
                    bool singlePlayBossBattle, double bossHpCorrection, double funnelHpCorrection,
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

  // The change's own optional animations, unchanged; None without the change.
  lang::Option<std::string> getSubroutineChangeWinceAnimation2() const { return wince(values.subroutine_change2); }
  lang::Option<std::string> getSubroutineChangeWinceAnimation3() const { return wince(values.subroutine_change3); }
  lang::Option<std::string> getSubroutineChangeWinceAnimation4() const { return wince(values.subroutine_change4); }
  lang::Option<std::string> getSubroutineChangeStunAnimation2() const { return stun(values.subroutine_change2); }
  lang::Option<std::string> getSubroutineChangeStunAnimation3() const { return stun(values.subroutine_change3); }
  lang::Option<std::string> getSubroutineChangeStunAnimation4() const { return stun(values.subroutine_change4); }

  bool isGenericDeathEffect() const noexcept { return values.use_generic_death_effect; }
  std::string getBackAuraAnimation() const { return std::string(kBackAuraAnimation); }
  std::string getForeAuraAnimation() const { return std::string(kForeAuraAnimation); }
  // The explosion of the boss's resolved element.
  std::string getExplosionAnimation() const;

  // The base's listing, then the aura and explosion (displays_aura), the
  // stun (displays_piyo) and the common death effect (use_generic_death_effect).
  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const override;

  GeneralBossValues values;
  enemy::EnemyLevelValues levels;

 private:
  struct Rows {
    GeneralBossValues values;
    enemy::EnemyLevelValues levels;
    enemy::GeneralEnemyRoutine routine;
  };
  static Rows readRows(const std::string& bossId, lang::Int level, const master::runtime::ILogicAssetContainer& assets);
  GeneralBossSource(Rows rows, const std::string& bossId, lang::Int level, general::ElementKind questElement,
                    bool singlePlayBossBattle, double bossHpCorrection, double funnelHpCorrection,
                    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  static enemy::BossEnemyValues enemyValues(const GeneralBossValues& row, general::ElementKind questElement);

  using Change = lang::Option<BossSubroutineChange>;
  static lang::Option<double> threshold(const Change& c) {
    return c.map([](const BossSubroutineChange& x) { return x.threshold; });
  }
  static lang::Option<std::string> initial(const Change& c) {
    return c.map([](const BossSubroutineChange& x) { return x.continue_initial_state_id.getOr(x.initial_state_id); });
  }
  static lang::Option<std::string> wince(const Change& c) { return c.isSome() ? c.get().wince_animation : lang::None; }
  static lang::Option<std::string> stun(const Change& c) { return c.isSome() ? c.get().stun_animation : lang::None; }

  enemy::GeneralEnemyRoutine routine_;
};

}  // namespace vavuzav::common::data::battle::boss
