/*
 * Answers position, direction and lifetime queries for a point that hangs on a parent, and refuses
 * nearly everything that needs health, conditions, an element or a will of its own. Position and
 * end are read through from the parent on each call, so nothing is cached and no update call is
 * needed. Refusals go through throwInternalError with an identifier fixed at the call site, while
 * the scapegoat, leader and enemy part queries give an empty answer instead of failing.
 */
#include "vavuzav/battle/action/dsl/Marker.hpp"

#include "vavuzav/battle/action/dsl/InternalError.hpp"
#include "vavuzav/battle/action/dsl/PositionalDirections.hpp"

namespace vavuzav::battle::action::dsl {

// The parent is dereferenced unchecked, so it must not be null. With a parent at x 100 and an
// offset of -20 this gives 80, and 90 once the parent stands at 110.
double Marker::getPosX() const { return parent->getPosX() + offsetX; }
double Marker::getPosY() const { return parent->getPosY() + offsetY; }
// The parent's direction is not read, neither here nor for the position, so a parent that turns
// does not swing the point around itself.
double Marker::getDirCD() const { return kUp; }
double Marker::getDirEF() const { return kUp; }
// The marker shares ownership of the parent, so a parent that has ended can still be asked.
bool Marker::hasTerminated() const { return parent->hasTerminated(); }
// throwInternalError is [[noreturn]], which is why this and the other refusing methods need no
// return value.
online::battle::impact::ImpactTargetId Marker::getImpactTargetId() const {
  throwInternalError("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83");
}
// Several refusals here and in Mate carry this same identifier, so a report with it points to a
// group of operations rather than to one.
common::data::general::ElementKind Marker::getElement() const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
// The five kind queries from here to isCoffin throw rather than answer false, so code that sorts
// subjects by kind must not be given a marker. Mate answers the same five with false.
bool Marker::isHostile() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool Marker::isBoss() const { throwInternalError("24039c03-22e6-49d4-8541-f79f430eafc7"); }
bool Marker::isFunnel() const { throwInternalError("2971c57e-d36c-408f-911f-95fa6f34d4bc"); }
bool Marker::isBreakableBlock() const { throwInternalError("fc559958-77ee-43ef-840d-c382b99c9479"); }
bool Marker::isCoffin() const { throwInternalError("195565a0-7a23-4173-ae0f-938bbdfc2e47"); }
bool Marker::matchCharacterGroup(const common::data::ability::OrCharacterGroup&) const {
  throwInternalError("98ca98c5-306f-47b8-8603-328830ee44fa");
}
double Marker::getImpactTargetX() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double Marker::getImpactTargetY() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double Marker::getMaximumHealthPoint() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double Marker::getCurrentHealthPoint() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool Marker::hasPinched(std::uint32_t) const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool Marker::hasGuarded() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool Marker::hasBarrier() const { throwInternalError("7a80b31d-2fad-4b79-9844-ef6f24c56bb3"); }
bool Marker::isInvincible() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool Marker::canAcceptAttack(bool) const { throwInternalError("b8d71c02-02a5-4a60-af21-2dfbfa09b0ff"); }
// Having no scapegoat is an ordinary answer and not an error, so callers must expect the null
// pointer.
std::shared_ptr<online::battle::impact::ImpactTarget> Marker::getScapegoat() const { return nullptr; }
bool Marker::matchCondition(const ConditionTargetKind&) const {
  throwInternalError("e60d64ab-b33d-4513-b007-433a14795a00");
}
bool Marker::isConditionPrevented(const ConditionChangeContent&) const {
  throwInternalError("707d3c4a-581b-47b4-98ce-7e3a4304d41f");
}
online::battle::impact::ConditionDecreaseStrategyKind Marker::getConditionDecreaseStrategyKind() const {
  throwInternalError("b3307fc5-27cf-4175-b063-4095f2cc7d67");
}
std::vector<std::any> Marker::chooseConditionsToCanceled(const std::any&) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
std::vector<std::any> Marker::getResistanceToConditionEnemies() const {
  throwInternalError("7c48cd9b-e028-43ce-b36d-656a3a4ddd93");
}
double Marker::getStatModifierElementResistance(ElementKind) const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
double Marker::getStatModifierElementDamageCut(ElementKind) const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
double Marker::getStatModifierEaseOfHeal() const { throwInternalError("55e345d7-a782-4f39-ad6e-deb5d0c4c0f9"); }
double Marker::getStatModifierDebuffResistance() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double Marker::getStatModifierConditionExtention(const ConditionChangeContent&) const {
  throwInternalError("c6d1ae26-c594-4eb0-b8b9-f61aa63d93d9");
}
void Marker::applyImpact(const online::battle::impact::ImpactResult&) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
// The four difference methods use other identifiers than their counterparts in Mate, so a report
// tells which of the two subjects was addressed.
void Marker::applyDamageDifference(double, bool) { throwInternalError("5a0e1919-9311-4b97-953b-12c3b010399e"); }
void Marker::applyCureDifference(double) { throwInternalError("db71c67a-755b-47ec-8e30-0ac32ca71f25"); }
void Marker::applyToughnessDifference(double) { throwInternalError("1e44b0d0-26d5-4002-a0b3-5eeabd8262b1"); }
void Marker::applyFeverDifference(double) { throwInternalError("10fb879f-47c4-4139-a1ca-6565356af0f1"); }
bool Marker::isLeader() const { return false; }
void Marker::addSkillPoint(double) { throwInternalError("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"); }
void Marker::subtractSkillPoint(double) { throwInternalError("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"); }
void Marker::hideCharacter(lang::Int) { throwInternalError("faa42cde-1e59-439d-8ebd-d9a0de15d949"); }
// The arguments are ignored and the throw comes before any change. No method here writes the
// offsets, so the point travels only as its parent does.
void Marker::applyMovement(const scene::battle::battle::action::CoordSys&, const std::any&, lang::Int, double,
                           EndingSpeedKind, const TweenSource&, bool, double, double, lang::Int) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
void Marker::applyRotation(lang::Int, double, const TweenSource&, lang::Int) {
  throwInternalError("503419b8-0879-42fa-a9fb-aa565e159deb");
}
// The hit area is not looked at: the set is empty for any area, and a caller that walks it simply
// finds no parts.
scene::battle::battle::enemy::EnemyPartSet Marker::resolveEnemyPartTargets(
    const scene::battle::battle::action::ActionHitArea&) const {
  return {};
}

}  // namespace vavuzav::battle::action::dsl
