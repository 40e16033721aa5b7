/*
 * Lets a plain pair of coordinates stand where battle actions expect a subject. The creator
 * constructs the object, assigns x and y and only then hands it on, since the position getters
 * read the two fields at each call. Code that may meet it has to keep to the few queries it
 * answers.
 */
#pragma once
// A fixed point of the battle field that its creator places by setting x
// and y (both not-a-number until set). It answers where it is, that it
// points up (-pi/2) and never ends, that it is no leader and has no
// scapegoat or enemy parts; every other operation throws its own
// "INTERNAL ERROR @ " identifier.
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/scene/battle/battle/action/ActionSubject.hpp"

namespace vavuzav::battle::action::dsl {

// The fields are public and no setter checks them, so whoever holds the concrete type can move the
// point, and the next getPosX or getPosY shows the new place.
class ActionCustomPosition : public scene::battle::battle::action::ActionSubject {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.battle.action.dsl.ActionCustomPosition";

  ActionCustomPosition() = default;

  double getPosX() const override;
  double getPosY() const override;
  // Unlike the position, the direction does not depend on the fields and is valid before the point
  // is placed.
  double getDirCD() const override;
  double getDirEF() const override;
  bool hasTerminated() const override;
  // From here to canAcceptAttack the queries all throw, so they cannot serve to find out what kind
  // of subject a caller holds.
  online::battle::impact::ImpactTargetId getImpactTargetId() const override;
  ElementKind getElement() const override;
  bool isHostile() const override;
  bool isBoss() const override;
  bool isFunnel() const override;
  bool isBreakableBlock() const override;
  bool isCoffin() const override;
  bool matchCharacterGroup(const common::data::ability::OrCharacterGroup&) const override;
  double getImpactTargetX() const override;
  double getImpactTargetY() const override;
  double getMaximumHealthPoint() const override;
  double getCurrentHealthPoint() const override;
  bool hasPinched(std::uint32_t) const override;
  bool hasGuarded() const override;
  bool hasBarrier() const override;
  bool isInvincible() const override;
  bool canAcceptAttack(bool) const override;
  std::shared_ptr<online::battle::impact::ImpactTarget> getScapegoat() const override;
  bool matchCondition(const ConditionTargetKind&) const override;
  bool isConditionPrevented(const ConditionChangeContent&) const override;
  online::battle::impact::ConditionDecreaseStrategyKind getConditionDecreaseStrategyKind() const override;
  std::vector<std::any> chooseConditionsToCanceled(const std::any&) override;
  std::vector<std::any> getResistanceToConditionEnemies() const override;
  double getStatModifierElementResistance(ElementKind) const override;
  double getStatModifierElementDamageCut(ElementKind) const override;
  double getStatModifierEaseOfHeal() const override;
  double getStatModifierDebuffResistance() const override;
  double getStatModifierConditionExtention(const ConditionChangeContent&) const override;
  // Code that applies impacts or differences to a list of subjects must leave this point out, or
  // the first such call ends the loop with an exception.
  void applyImpact(const online::battle::impact::ImpactResult&) override;
  void applyDamageDifference(double, bool) override;
  void applyCureDifference(double) override;
  void applyToughnessDifference(double) override;
  void applyFeverDifference(double) override;
  bool isLeader() const override;
  void addSkillPoint(double) override;
  void subtractSkillPoint(double) override;
  void hideCharacter(lang::Int) override;
  void applyMovement(const scene::battle::battle::action::CoordSys&, const std::any&, lang::Int, double,
                     EndingSpeedKind, const TweenSource&, bool, double, double, lang::Int) override;
  void applyRotation(lang::Int, double, const TweenSource&, lang::Int) override;
  scene::battle::battle::enemy::EnemyPartSet resolveEnemyPartTargets(
      const scene::battle::battle::action::ActionHitArea&) const override;

  // Not-a-number keeps an unset point from passing as the real position (0, 0). Both fields must
  // be set: with x at 100 and y unset, a distance computed from the point is still not-a-number.
  double x = std::numeric_limits<double>::quiet_NaN();
  double y = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace vavuzav::battle::action::dsl
