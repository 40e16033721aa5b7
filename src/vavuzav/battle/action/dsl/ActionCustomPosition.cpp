/*
 * Answers the action subject interface for a bare point. Position comes straight from x and y,
 * direction is the constant kUp, and the questions of ending, leadership, scapegoat and enemy
 * parts get fixed answers. The remaining operations go to throwInternalError, each with a distinct
 * identifier, so an identifier seen in an error leads to exactly one method here; a new throwing
 * method needs a new one to keep that true.
 */
#include "vavuzav/battle/action/dsl/ActionCustomPosition.hpp"

#include "vavuzav/battle/action/dsl/InternalError.hpp"
#include "vavuzav/battle/action/dsl/PositionalDirections.hpp"

namespace vavuzav::battle::action::dsl {

// Returned unchecked: until the creator sets x this is not-a-number, which spreads through
// arithmetic and makes comparisons such as < and == false.
double ActionCustomPosition::getPosX() const { return x; }
double ActionCustomPosition::getPosY() const { return y; }
// Both directions give the same constant whatever x and y hold. At -pi/2 the cosine is 0 and the
// sine is -1, so a step of 10 along it changes y by -10.
double ActionCustomPosition::getDirCD() const { return kUp; }
double ActionCustomPosition::getDirEF() const { return kUp; }
// The point never reports an end, so an action that waits for its subject to terminate needs
// another way to stop.
bool ActionCustomPosition::hasTerminated() const { return false; }
// No return follows the call, here and in the other throwing methods with a result: they depend on
// throwInternalError not coming back.
online::battle::impact::ImpactTargetId ActionCustomPosition::getImpactTargetId() const {
  throwInternalError("b9cdc541-3e53-439d-b457-ba529398ca9c");
}
common::data::general::ElementKind ActionCustomPosition::getElement() const {
  throwInternalError("5f75d52a-bb7b-489c-9358-c4c989a398f5");
}
bool ActionCustomPosition::isHostile() const { throwInternalError("4eb2cf26-25f7-4326-95f0-3271e0879886"); }
bool ActionCustomPosition::isBoss() const { throwInternalError("582ebdb2-e3a6-43e6-bd3d-048c2076cf03"); }
bool ActionCustomPosition::isFunnel() const { throwInternalError("6b5aac37-56b6-43e8-8346-c41557ee81a0"); }
bool ActionCustomPosition::isBreakableBlock() const { throwInternalError("71a3c1b2-7ac0-4b7d-8ae7-7161e65619b8"); }
bool ActionCustomPosition::isCoffin() const { throwInternalError("e601ccbd-d5b9-4851-9592-a8de611c96d4"); }
bool ActionCustomPosition::matchCharacterGroup(const common::data::ability::OrCharacterGroup&) const {
  throwInternalError("e1c5a751-4c2d-460d-aeb8-44e96955dcd2");
}
// Does not fall back on x as getPosX does: the point can be asked where it is as a position, but
// not as an impact target.
double ActionCustomPosition::getImpactTargetX() const { throwInternalError("b6d43a59-b0a9-4016-9ca4-a6473d86555d"); }
double ActionCustomPosition::getImpactTargetY() const { throwInternalError("13504553-448d-4479-a454-233e5ec1ae9b"); }
double ActionCustomPosition::getMaximumHealthPoint() const {
  throwInternalError("ee3a64ea-2fe0-4feb-a9b5-db6ec30dc209");
}
double ActionCustomPosition::getCurrentHealthPoint() const {
  throwInternalError("f88ab019-e203-4889-8e42-2c47c262472a");
}
bool ActionCustomPosition::hasPinched(std::uint32_t) const {
  throwInternalError("11ff2bfb-d819-4219-9da3-adb4292e2357");
}
bool ActionCustomPosition::hasGuarded() const { throwInternalError("b6bc5852-176b-447f-9452-79749b17639c"); }
bool ActionCustomPosition::hasBarrier() const { throwInternalError("e4366e47-1766-4414-807b-67ca0f17a84a"); }
bool ActionCustomPosition::isInvincible() const { throwInternalError("0428d1cf-80df-4e9b-abb9-6c9e219bb583"); }
bool ActionCustomPosition::canAcceptAttack(bool) const { throwInternalError("57ee5c3e-71b6-40a9-ab45-90d6decdb535"); }
// Null stands for no scapegoat, so a caller must test the pointer before using it.
std::shared_ptr<online::battle::impact::ImpactTarget> ActionCustomPosition::getScapegoat() const { return nullptr; }
bool ActionCustomPosition::matchCondition(const ConditionTargetKind&) const {
  throwInternalError("67d4c6f9-ae0e-4a27-b312-8e63082b9b8a");
}
bool ActionCustomPosition::isConditionPrevented(const ConditionChangeContent&) const {
  throwInternalError("3f9d009d-6fe9-4213-a42b-4ad49dfa8662");
}
online::battle::impact::ConditionDecreaseStrategyKind ActionCustomPosition::getConditionDecreaseStrategyKind() const {
  throwInternalError("eff0f913-a0a8-46a9-a6e2-3116b9e1d2b0");
}
// Throws instead of returning an empty list, so the point cannot be taken for a target that merely
// has no conditions to cancel.
std::vector<std::any> ActionCustomPosition::chooseConditionsToCanceled(const std::any&) {
  throwInternalError("fd8d8a6c-0d99-4b0a-a07c-8015e08cba23");
}
std::vector<std::any> ActionCustomPosition::getResistanceToConditionEnemies() const {
  throwInternalError("0c26a439-97f6-4822-b2e7-c57eeef5657a");
}
// The stat modifiers have no neutral value such as 0 here; a calculation that reaches one of them
// ends with the exception.
double ActionCustomPosition::getStatModifierElementResistance(ElementKind) const {
  throwInternalError("4d11de1c-c3d2-4d94-a1f1-fdea34e3b50f");
}
double ActionCustomPosition::getStatModifierElementDamageCut(ElementKind) const {
  throwInternalError("d12a8bac-6e54-48c2-a42b-67ac8c4ad07e");
}
double ActionCustomPosition::getStatModifierEaseOfHeal() const {
  throwInternalError("1e10d7e9-e62c-4299-a2c7-5a0fb2e389f3");
}
double ActionCustomPosition::getStatModifierDebuffResistance() const {
  throwInternalError("88f7b28d-a0e5-4a2c-87d7-402f90091b82");
}
double ActionCustomPosition::getStatModifierConditionExtention(const ConditionChangeContent&) const {
  throwInternalError("ac3673a9-6cad-4e2e-9d4c-f4fe00bc097b");
}
// This and the other apply methods throw without touching x or y, so a caller that catches the
// error still holds the same point.
void ActionCustomPosition::applyImpact(const online::battle::impact::ImpactResult&) {
  throwInternalError("67e2342e-0dd8-40dd-9a0c-94e22e2673fb");
}
void ActionCustomPosition::applyDamageDifference(double, bool) {
  throwInternalError("f526fc48-a577-46b1-b32a-55ad9d0a8fc5");
}
void ActionCustomPosition::applyCureDifference(double) { throwInternalError("b8e9a726-b0e6-4473-94bf-104b43b166d8"); }
void ActionCustomPosition::applyToughnessDifference(double) {
  throwInternalError("3fd51be7-bb8d-4f81-95cf-c188a5355c6a");
}
void ActionCustomPosition::applyFeverDifference(double) { throwInternalError("2c3b73cd-1f95-4887-9fce-5795435e7003"); }
// A plain answer, so this may be asked of a subject before its kind is known; the skill point
// methods below still throw.
bool ActionCustomPosition::isLeader() const { return false; }
void ActionCustomPosition::addSkillPoint(double) { throwInternalError("54838f5c-888e-4d73-8939-23da43c25c10"); }
void ActionCustomPosition::subtractSkillPoint(double) { throwInternalError("f5c1dec3-ce61-44a0-8a2e-459491ab25a2"); }
void ActionCustomPosition::hideCharacter(lang::Int) { throwInternalError("bd1d5ab7-8bef-440e-a9f3-1a96a1bed0f9"); }
// The point cannot be moved or turned through the interface: its place changes only by assigning x
// and y, and its direction not at all.
void ActionCustomPosition::applyMovement(const scene::battle::battle::action::CoordSys&, const std::any&, lang::Int,
                                         double, EndingSpeedKind, const TweenSource&, bool, double, double,
                                         lang::Int) {
  throwInternalError("a4482711-5203-43d4-896e-5feec21f579a");
}
void ActionCustomPosition::applyRotation(lang::Int, double, const TweenSource&, lang::Int) {
  throwInternalError("edf7ad24-ee90-42d0-9e85-d36bc66f549f");
}
// The hit area is ignored: the set is empty even for an area that covers the point.
scene::battle::battle::enemy::EnemyPartSet ActionCustomPosition::resolveEnemyPartTargets(
    const scene::battle::battle::action::ActionHitArea&) const {
  return {};
}

}  // namespace vavuzav::battle::action::dsl
