/*
 * Lets a bare point be passed wherever an ActionSubject is taken. Position and lifetime calls are
 * handed to a shared parent, the two directions are constant, and most of the remaining interface
 * throws an internal error. The state is the parent and two offsets set at construction, so the
 * calls may come in any order.
 */
#pragma once
// A point at a fixed offset from a parent it follows: each position query
// asks the parent anew and adds the offset along the field's axes, and it
// ends when the parent ends. Its directions stay -pi/2 whatever the
// parent's; the parent's own errors pass through unchanged.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/scene/battle/battle/action/ActionSubject.hpp"

namespace vavuzav::battle::action::dsl {

// The class is final and overrides the subject interface in full because one type serves both
// position and target uses. A new operation in the interface needs a decision here: a neutral
// answer where "none" is a truthful reply, a throw where any value would mislead.
class Marker final : public scene::battle::battle::action::ActionSubject {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.battle.action.dsl.Marker";

  // The parent is taken by value and moved in, so a caller can hand over its own reference. Inside
  // the initializers the bare names mean the parameters, and no check for null is made.
  Marker(std::shared_ptr<const scene::battle::battle::action::PosAndDirTrackingTarget> parent, double offsetX,
         double offsetY)
      : parent(std::move(parent)), offsetX(offsetX), offsetY(offsetY) {}

  // This and getPosY are the only queries that use the offsets.
  double getPosX() const override;
  double getPosY() const override;
  double getDirCD() const override;
  double getDirEF() const override;
  bool hasTerminated() const override;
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
  // Null stands for no scapegoat, which is the reply for every marker.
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

  // Shared ownership keeps the parent alive as long as the marker, and the pointer to const means
  // a marker can query its parent but not move or change it.
  std::shared_ptr<const scene::battle::battle::action::PosAndDirTrackingTarget> parent;
  // Added to the parent's x as it is, in the same units: an offset of 0 gives the parent's own x,
  // a negative one a smaller x.
  double offsetX;
  double offsetY;
};

}  // namespace vavuzav::battle::action::dsl
