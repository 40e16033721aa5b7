#pragma once
// What the battle's impacts (attacks, heals and condition changes landing
// on a target) ask of a target and apply to it. The battle runtime
// implements it for its characters and enemies; an implementation that
// cannot answer an operation throws the plain text "INTERNAL ERROR @ "
// followed by a fixed lower-case UUID of its own and changes nothing.
// Positions are battle-field coordinates.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "vavuzav/common/data/ability/OrCharacterGroup.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/online/battle/impact/ConditionDecreaseStrategyKind.hpp"
#include "vavuzav/online/battle/impact/ImpactResult.hpp"
#include "vavuzav/online/battle/impact/ImpactTargetId.hpp"

namespace vavuzav::common::data::character::condition {
struct ConditionTargetKind;
struct ConditionChangeContent;
}  // namespace vavuzav::common::data::character::condition

namespace vavuzav::online::battle::impact {

class ImpactTarget {
 public:
  using ElementKind = common::data::general::ElementKind;
  using ConditionTargetKind = common::data::character::condition::ConditionTargetKind;
  using ConditionChangeContent = common::data::character::condition::ConditionChangeContent;

  virtual ~ImpactTarget() = default;

  // Identity and kind.
  virtual ImpactTargetId getImpactTargetId() const = 0;
  virtual ElementKind getElement() const = 0;
  virtual bool isHostile() const = 0;
  virtual bool isBoss() const = 0;
  virtual bool isFunnel() const = 0;
  virtual bool isBreakableBlock() const = 0;
  virtual bool isCoffin() const = 0;
  // True when any term of the list matches the target.
  virtual bool matchCharacterGroup(const common::data::ability::OrCharacterGroup& groups) const = 0;

  // Where impacts land.
  virtual double getImpactTargetX() const = 0;
  virtual double getImpactTargetY() const = 0;

  // Health and defence.
  virtual double getMaximumHealthPoint() const = 0;
  virtual double getCurrentHealthPoint() const = 0;
  virtual bool hasPinched(std::uint32_t value) const = 0;
  virtual bool hasGuarded() const = 0;
  virtual bool hasBarrier() const = 0;
  virtual bool isInvincible() const = 0;
  virtual bool canAcceptAttack(bool flag) const = 0;
  // The target taking impacts in this one's place; null when there is none.
  virtual std::shared_ptr<ImpactTarget> getScapegoat() const = 0;

  // Conditions. The request record and the listed conditions are the
  // battle runtime's own records.
  virtual bool matchCondition(const ConditionTargetKind& selector) const = 0;
  virtual bool isConditionPrevented(const ConditionChangeContent& content) const = 0;
  virtual ConditionDecreaseStrategyKind getConditionDecreaseStrategyKind() const = 0;
  virtual std::vector<std::any> chooseConditionsToCanceled(const std::any& request) = 0;
  virtual std::vector<std::any> getResistanceToConditionEnemies() const = 0;

  // Stat modifiers.
  virtual double getStatModifierElementResistance(ElementKind element) const = 0;
  virtual double getStatModifierElementDamageCut(ElementKind element) const = 0;
  virtual double getStatModifierEaseOfHeal() const = 0;
  virtual double getStatModifierDebuffResistance() const = 0;
  virtual double getStatModifierConditionExtention(const ConditionChangeContent& content) const = 0;

  // Applying outcomes.
  virtual void applyImpact(const ImpactResult& result) = 0;
  virtual void applyDamageDifference(double amount, bool flag) = 0;
  virtual void applyCureDifference(double amount) = 0;
  virtual void applyToughnessDifference(double amount) = 0;
  virtual void applyFeverDifference(double amount) = 0;
};

}  // namespace vavuzav::online::battle::impact
