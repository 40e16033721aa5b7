/*
 * Answers the action subject interface for a target that is only a place: x and y as stored, kUp
 * for both directions, and fixed answers for ending, leadership, scapegoat and enemy parts. The
 * rest goes to throwInternalError. Unlike in ActionCustomPosition, many methods here pass the same
 * identifier, so an identifier alone may not tell which operation was called; the call stack is
 * needed as well.
 */
#include "vavuzav/battle/action/dsl/ImaginaryTarget.hpp"

#include "vavuzav/battle/action/dsl/InternalError.hpp"
#include "vavuzav/battle/action/dsl/PositionalDirections.hpp"

namespace vavuzav::battle::action::dsl {

// Reads the field at each call, so a change of x shows in the next answer, with no check of its
// value.
double ImaginaryTarget::getPosX() const { return x; }
double ImaginaryTarget::getPosY() const { return y; }
// The direction is not worked out from the position: getDirCD and getDirEF return one constant and
// so agree at all times.
double ImaginaryTarget::getDirCD() const { return kUp; }
double ImaginaryTarget::getDirEF() const { return kUp; }
// False on each call, so the target cannot signal an end to code that polls it.
bool ImaginaryTarget::hasTerminated() const { return false; }
// There is no identity to return, so this target cannot be looked up or compared by id. Its
// identifier comes back in addSkillPoint and subtractSkillPoint.
online::battle::impact::ImpactTargetId ImaginaryTarget::getImpactTargetId() const {
  throwInternalError("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83");
}
// Carries the identifier that isHostile below and many later methods also use, among them the
// health queries, applyImpact and applyMovement.
common::data::general::ElementKind ImaginaryTarget::getElement() const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
bool ImaginaryTarget::isHostile() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool ImaginaryTarget::isBoss() const { throwInternalError("24039c03-22e6-49d4-8541-f79f430eafc7"); }
bool ImaginaryTarget::isFunnel() const { throwInternalError("be6bcfa1-2e16-4608-b5e8-1eec3e2c75dc"); }
bool ImaginaryTarget::isBreakableBlock() const { throwInternalError("fc559958-77ee-43ef-840d-c382b99c9479"); }
bool ImaginaryTarget::isCoffin() const { throwInternalError("d0679dc5-fd01-4001-874d-7bae78657397"); }
bool ImaginaryTarget::matchCharacterGroup(const common::data::ability::OrCharacterGroup&) const {
  throwInternalError("98ca98c5-306f-47b8-8603-328830ee44fa");
}
// Throws although x is known: only getPosX gives the place, and code that asks through the impact
// target coordinates fails.
double ImaginaryTarget::getImpactTargetX() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double ImaginaryTarget::getImpactTargetY() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double ImaginaryTarget::getMaximumHealthPoint() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double ImaginaryTarget::getCurrentHealthPoint() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool ImaginaryTarget::hasPinched(std::uint32_t) const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool ImaginaryTarget::hasGuarded() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
// Has an identifier of its own, while hasPinched, hasGuarded and isInvincible around it share one.
bool ImaginaryTarget::hasBarrier() const { throwInternalError("3be7dc5a-e078-488c-8730-979e4a26b5ad"); }
bool ImaginaryTarget::isInvincible() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool ImaginaryTarget::canAcceptAttack(bool) const { throwInternalError("b8d71c02-02a5-4a60-af21-2dfbfa09b0ff"); }
// The pointer is null rather than an exception, so a search for a substitute target may include
// this one if it tests the result.
std::shared_ptr<online::battle::impact::ImpactTarget> ImaginaryTarget::getScapegoat() const { return nullptr; }
bool ImaginaryTarget::matchCondition(const ConditionTargetKind&) const {
  throwInternalError("e60d64ab-b33d-4513-b007-433a14795a00");
}
bool ImaginaryTarget::isConditionPrevented(const ConditionChangeContent&) const {
  throwInternalError("707d3c4a-581b-47b4-98ce-7e3a4304d41f");
}
online::battle::impact::ConditionDecreaseStrategyKind ImaginaryTarget::getConditionDecreaseStrategyKind() const {
  throwInternalError("80582019-f207-48b0-9605-c991159f5377");
}
// An empty result would mean that nothing is to be canceled; the exception says instead that the
// question does not apply.
std::vector<std::any> ImaginaryTarget::chooseConditionsToCanceled(const std::any&) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
std::vector<std::any> ImaginaryTarget::getResistanceToConditionEnemies() const {
  throwInternalError("d0290cb9-befd-4d34-8bc0-b1aca8c99897");
}
// The element argument is left unnamed because it makes no difference: the call throws for each
// kind.
double ImaginaryTarget::getStatModifierElementResistance(ElementKind) const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
double ImaginaryTarget::getStatModifierElementDamageCut(ElementKind) const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
double ImaginaryTarget::getStatModifierEaseOfHeal() const {
  throwInternalError("55e345d7-a782-4f39-ad6e-deb5d0c4c0f9");
}
double ImaginaryTarget::getStatModifierDebuffResistance() const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
double ImaginaryTarget::getStatModifierConditionExtention(const ConditionChangeContent&) const {
  throwInternalError("c6d1ae26-c594-4eb0-b8b9-f61aa63d93d9");
}
// Throws before the result is looked at, so even an impact without damage cannot be applied to
// this target.
void ImaginaryTarget::applyImpact(const online::battle::impact::ImpactResult&) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
void ImaginaryTarget::applyDamageDifference(double, bool) {
  // The damage, cure, toughness and fever methods each have a separate identifier, so for these
  // four the error does name the operation.
  throwInternalError("697d37a5-ce6e-48c2-9f13-444dfff967db");
}
void ImaginaryTarget::applyCureDifference(double) { throwInternalError("7cfd179e-f129-4c23-ad77-5d6d97bb102c"); }
void ImaginaryTarget::applyToughnessDifference(double) { throwInternalError("84ce3848-553e-4905-9701-0ec34f7399cb"); }
void ImaginaryTarget::applyFeverDifference(double) { throwInternalError("79b6b345-0f48-4cf4-a75d-6b6ec601e8c5"); }
// Answers false where the skill point methods below throw, so a caller that gives skill points to
// leaders only passes this target by.
bool ImaginaryTarget::isLeader() const { return false; }
void ImaginaryTarget::addSkillPoint(double) { throwInternalError("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"); }
void ImaginaryTarget::subtractSkillPoint(double) { throwInternalError("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"); }
void ImaginaryTarget::hideCharacter(lang::Int) { throwInternalError("faa42cde-1e59-439d-8ebd-d9a0de15d949"); }
// Movement and rotation are refused whatever the arguments, even for a duration of zero; x and y
// stay as they were.
void ImaginaryTarget::applyMovement(const scene::battle::battle::action::CoordSys&, const std::any&, lang::Int, double,
                                    EndingSpeedKind, const TweenSource&, bool, double, double, lang::Int) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
void ImaginaryTarget::applyRotation(lang::Int, double, const TweenSource&, lang::Int) {
  throwInternalError("925d3f2d-e7d7-40dc-87a6-fe56357c1c3b");
}
// Returns an empty set without reading the hit area, so a loop over the resolved parts does
// nothing for this target.
scene::battle::battle::enemy::EnemyPartSet ImaginaryTarget::resolveEnemyPartTargets(
    const scene::battle::battle::action::ActionHitArea&) const {
  return {};
}

}  // namespace vavuzav::battle::action::dsl
