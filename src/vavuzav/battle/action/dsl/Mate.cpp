/*
 * Implements a subject that has a fixed target id but no place in the field. Position, direction
 * and termination throw, as do health, element and the operations that change a subject. Queries
 * with a truthful plain answer give it: the kind queries, barrier and leader are false, the
 * condition decrease strategy is Normal, the scapegoat is null and the enemy parts are empty. No
 * method here reads or writes a member, so the answers do not depend on earlier calls.
 */
#include "vavuzav/battle/action/dsl/Mate.hpp"

#include "vavuzav/battle/action/dsl/InternalError.hpp"

namespace vavuzav::battle::action::dsl {

// Position, direction and termination share one identifier with hideCharacter, so a report with it
// says that a mate was used as something placed in the field, not which query was made.
double Mate::getPosX() const { throwInternalError("faa42cde-1e59-439d-8ebd-d9a0de15d949"); }
double Mate::getPosY() const { throwInternalError("faa42cde-1e59-439d-8ebd-d9a0de15d949"); }
double Mate::getDirCD() const { throwInternalError("faa42cde-1e59-439d-8ebd-d9a0de15d949"); }
double Mate::getDirEF() const { throwInternalError("faa42cde-1e59-439d-8ebd-d9a0de15d949"); }
// Even asking whether the mate has ended is an error, so code that polls its subjects for their
// end must leave a mate out.
bool Mate::hasTerminated() const { throwInternalError("faa42cde-1e59-439d-8ebd-d9a0de15d949"); }
// The id is the same constant for every instance, so two Mate objects cannot be told apart by it.
// Marker throws here.
online::battle::impact::ImpactTargetId Mate::getImpactTargetId() const {
  return online::battle::impact::ImpactTargetId::MATE_ID();
}
common::data::general::ElementKind Mate::getElement() const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
// False here is a real answer: code that sorts subjects by kind can pass a mate through these five
// queries without failing.
bool Mate::isHostile() const { return false; }
bool Mate::isBoss() const { return false; }
bool Mate::isFunnel() const { return false; }
bool Mate::isBreakableBlock() const { return false; }
bool Mate::isCoffin() const { return false; }
bool Mate::matchCharacterGroup(const common::data::ability::OrCharacterGroup&) const {
  throwInternalError("98ca98c5-306f-47b8-8603-328830ee44fa");
}
double Mate::getImpactTargetX() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double Mate::getImpactTargetY() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double Mate::getMaximumHealthPoint() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double Mate::getCurrentHealthPoint() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool Mate::hasPinched(std::uint32_t) const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool Mate::hasGuarded() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
// Unlike the guard and invincibility queries beside it, this one has an answer, so a barrier check
// may be made before it is known that the subject is a mate.
bool Mate::hasBarrier() const { return false; }
bool Mate::isInvincible() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
bool Mate::canAcceptAttack(bool) const { throwInternalError("b8d71c02-02a5-4a60-af21-2dfbfa09b0ff"); }
// Callers must expect null here, as with a marker.
std::shared_ptr<online::battle::impact::ImpactTarget> Mate::getScapegoat() const { return nullptr; }
bool Mate::matchCondition(const ConditionTargetKind&) const {
  throwInternalError("e60d64ab-b33d-4513-b007-433a14795a00");
}
bool Mate::isConditionPrevented(const ConditionChangeContent&) const {
  throwInternalError("707d3c4a-581b-47b4-98ce-7e3a4304d41f");
}
// A fixed answer that needs no condition state, although matching, preventing and choosing
// conditions all throw.
online::battle::impact::ConditionDecreaseStrategyKind Mate::getConditionDecreaseStrategyKind() const {
  return online::battle::impact::ConditionDecreaseStrategyKind::Normal;
}
std::vector<std::any> Mate::chooseConditionsToCanceled(const std::any&) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
// Throws under another identifier than Marker does for the same query, which keeps the two apart
// in a report.
std::vector<std::any> Mate::getResistanceToConditionEnemies() const {
  throwInternalError("39b3a87f-f495-4557-9abd-cea0dad706fd");
}
double Mate::getStatModifierElementResistance(ElementKind) const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
double Mate::getStatModifierElementDamageCut(ElementKind) const {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
double Mate::getStatModifierEaseOfHeal() const { throwInternalError("55e345d7-a782-4f39-ad6e-deb5d0c4c0f9"); }
double Mate::getStatModifierDebuffResistance() const { throwInternalError("edd73708-5341-43aa-97a2-86984a230e34"); }
double Mate::getStatModifierConditionExtention(const ConditionChangeContent&) const {
  throwInternalError("c6d1ae26-c594-4eb0-b8b9-f61aa63d93d9");
}
void Mate::applyImpact(const online::battle::impact::ImpactResult&) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
// None of the difference methods looks at its amount, so even a difference of 0 throws.
void Mate::applyDamageDifference(double, bool) { throwInternalError("7dd5cec3-deb1-43d4-8ef2-241b83fcc1be"); }
void Mate::applyCureDifference(double) { throwInternalError("b1020106-b703-422a-8859-9296b64fb58f"); }
void Mate::applyToughnessDifference(double) { throwInternalError("ee077da8-877c-4767-a1c9-753f82aeeece"); }
void Mate::applyFeverDifference(double) { throwInternalError("3f892634-4f1f-472a-869f-ae078b7c4fd9"); }
bool Mate::isLeader() const { return false; }
void Mate::addSkillPoint(double) { throwInternalError("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"); }
void Mate::subtractSkillPoint(double) { throwInternalError("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"); }
void Mate::hideCharacter(lang::Int) { throwInternalError("faa42cde-1e59-439d-8ebd-d9a0de15d949"); }
// Shares its identifier with Marker's applyMovement, whereas applyRotation below has one of its
// own for each of the two classes.
void Mate::applyMovement(const scene::battle::battle::action::CoordSys&, const std::any&, lang::Int, double,
                         EndingSpeedKind, const TweenSource&, bool, double, double, lang::Int) {
  throwInternalError("edd73708-5341-43aa-97a2-86984a230e34");
}
void Mate::applyRotation(lang::Int, double, const TweenSource&, lang::Int) {
  throwInternalError("fb4a8365-1599-4bd8-8f02-ad724a9e48b4");
}
// Empty for any hit area, so an action aimed through a mate reaches no enemy parts by this way and
// does not fail.
scene::battle::battle::enemy::EnemyPartSet Mate::resolveEnemyPartTargets(
    const scene::battle::battle::action::ActionHitArea&) const {
  return {};
}

}  // namespace vavuzav::battle::action::dsl
