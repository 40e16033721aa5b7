// The positional subjects: every operation of the subject contract on
// every class, answered or thrown, as one table; a marker following its
// parent; the zone-bounds points.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/battle/action/dsl/ActionCustomPosition.hpp"
#include "vavuzav/battle/action/dsl/ImaginaryTarget.hpp"
#include "vavuzav/battle/action/dsl/Marker.hpp"
#include "vavuzav/battle/action/dsl/Mate.hpp"
#include "vavuzav/battle/action/dsl/SpecialPointZoneBoundsCC.hpp"
#include "vavuzav/battle/action/dsl/SpecialPointZoneBoundsLT.hpp"
#include "vavuzav/battle/action/dsl/const/EndingSpeedKind.hpp"
#include "vavuzav/battle/action/dsl/const/TweenSource.hpp"
#include "vavuzav/common/data/character/condition/ConditionChangeContent.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKind.hpp"

namespace {

namespace dsl = vavuzav::battle::action::dsl;
using vavuzav::common::data::general::ElementKind;
using vavuzav::common::geom::Rectangle;
using vavuzav::scene::battle::battle::action::ActionSubject;
using vavuzav::scene::battle::battle::action::CoordSys;
using vavuzav::scene::battle::battle::action::PosAndDirTrackingTarget;
using Ending = vavuzav::battle::action::dsl::const_::EndingSpeedKind;
using Tween = vavuzav::battle::action::dsl::const_::TweenSource;
using HitArea = vavuzav::scene::battle::battle::action::ActionHitArea;
using ImpactResult = vavuzav::online::battle::impact::ImpactResult;
using Strategy = vavuzav::online::battle::impact::ConditionDecreaseStrategyKind;

// Number answers are compared as text, so the table spells them the way lang::numberToText does: a
// whole value has no decimal point (10 gives "10") and -π/2 appears as "-1.5707963267948966".
std::string num(double v) { return lang::numberToText(v); }
std::string flag(bool b) { return b ? "true" : "false"; }
// Builds the whole message of an expected throw, because answer() returns e.what() uncut and the
// test compares complete strings. The prefix also sets a thrown text apart from a plain answer in
// the table: the mate's "MATE:..." id is written without T because it is returned, not thrown.
std::string T(const char* id) { return "INTERNAL ERROR @ " + std::string(id); }
// An empty group is enough as an argument, since the four columns of matchCharacterGroup each
// expect a throw.
vavuzav::common::data::ability::OrCharacterGroup groups() { return {}; }
// The kind asked for has no influence on the table: the matchCondition row expects a throw in each
// column, so one valid value is all that is needed.
vavuzav::common::data::character::condition::ConditionTargetKind selector() {
  using K = vavuzav::common::data::character::condition::ConditionTargetKind;
  return K{K::Invincible{}};
}
// Shared by the isConditionPrevented and getStatModifierConditionExtention rows, both of which
// expect throws in all four columns.
vavuzav::common::data::character::condition::ConditionChangeContent content() {
  using K = vavuzav::common::data::character::condition::ConditionChangeContent;
  return K{K::Invincible{}};
}

// A parent that moves, turns and ends as a test says.
struct Parent final : PosAndDirTrackingTarget {
  // The position feeds the marker's expected values: 120 - 20 = 100 and 300 + 15 = 315. The two
  // directions differ from each other and from -π/2, so a marker that passed on its parent's
  // direction would fail the comparison.
  double x = 120, y = 300, cd = 0.3, ef = 0.7;
  // Starts false, as the marker's hasTerminated row expects, and is switched on by the marker test
  // to show that the answer follows the parent.
  bool terminated = false;
  double getPosX() const override { return x; }
  double getPosY() const override { return y; }
  double getDirCD() const override { return cd; }
  double getDirEF() const override { return ef; }
  bool hasTerminated() const override { return terminated; }
};

// One operation of the contract with a way to call it and its four expected texts. Reducing
// numbers, flags, ids and thrown messages to strings lets a single comparison serve operations
// with different return types.
struct Row {
  // Used only in the failure message, next to the subject's name, so it should match the call made
  // in ask.
  const char* operation;
  // Takes the base type, so the same lambda runs against each class and the call goes through
  // virtual dispatch. The lambda doesn't catch anything itself; a throw passes through to
  // answer().
  std::function<std::string(ActionSubject&)> ask;
  // The answer, or the thrown text, of a custom position (and of both
  // zone-bounds points) at (10, 20), an imaginary target at (150, 200), a
  // marker at offset (-20, 15) from a parent at (120, 300), and the mate.
  std::array<std::string, 4> expected;
};

// The columns are fixed by position: 0 for the custom position and both zone-bounds points, 1 for
// the imaginary target, 2 for the marker, 3 for the mate. Reordering the texts of a row means
// changing the column numbers in the test as well.
const std::vector<Row>& rows() {
  // Built on the first call and kept until the program ends, so the test can call rows()
  // repeatedly and hold references to its rows without copying the lambdas and strings.
  static const std::vector<Row> table = {
      {"getPosX",
       [](ActionSubject& s) -> std::string { return num(s.getPosX()); },
       {"10", "150", "100", T("faa42cde-1e59-439d-8ebd-d9a0de15d949")}},
      {"getPosY",
       [](ActionSubject& s) -> std::string { return num(s.getPosY()); },
       {"20", "200", "315", T("faa42cde-1e59-439d-8ebd-d9a0de15d949")}},
      {"getDirCD",
       [](ActionSubject& s) -> std::string { return num(s.getDirCD()); },
       {"-1.5707963267948966", "-1.5707963267948966", "-1.5707963267948966",
        T("faa42cde-1e59-439d-8ebd-d9a0de15d949")}},
      {"getDirEF",
       [](ActionSubject& s) -> std::string { return num(s.getDirEF()); },
       {"-1.5707963267948966", "-1.5707963267948966", "-1.5707963267948966",
        T("faa42cde-1e59-439d-8ebd-d9a0de15d949")}},
      {"hasTerminated",
       [](ActionSubject& s) -> std::string { return flag(s.hasTerminated()); },
       {"false", "false", "false", T("faa42cde-1e59-439d-8ebd-d9a0de15d949")}},
      {"getImpactTargetId",
       [](ActionSubject& s) -> std::string { return s.getImpactTargetId().value; },
       {T("b9cdc541-3e53-439d-b457-ba529398ca9c"), T("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"),
        T("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"), "MATE:4167e74c-7c91-4d52-a909-750693023833"}},
      {"getElement",
       [](ActionSubject& s) -> std::string { return num(s.getElement().value); },
       {T("5f75d52a-bb7b-489c-9358-c4c989a398f5"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"isHostile",
       [](ActionSubject& s) -> std::string { return flag(s.isHostile()); },
       {T("4eb2cf26-25f7-4326-95f0-3271e0879886"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), "false"}},
      {"isBoss",
       [](ActionSubject& s) -> std::string { return flag(s.isBoss()); },
       {T("582ebdb2-e3a6-43e6-bd3d-048c2076cf03"), T("24039c03-22e6-49d4-8541-f79f430eafc7"),
        T("24039c03-22e6-49d4-8541-f79f430eafc7"), "false"}},
      {"isFunnel",
       [](ActionSubject& s) -> std::string { return flag(s.isFunnel()); },
       {T("6b5aac37-56b6-43e8-8346-c41557ee81a0"), T("be6bcfa1-2e16-4608-b5e8-1eec3e2c75dc"),
        T("2971c57e-d36c-408f-911f-95fa6f34d4bc"), "false"}},
      {"isBreakableBlock",
       [](ActionSubject& s) -> std::string { return flag(s.isBreakableBlock()); },
       {T("71a3c1b2-7ac0-4b7d-8ae7-7161e65619b8"), T("fc559958-77ee-43ef-840d-c382b99c9479"),
        T("fc559958-77ee-43ef-840d-c382b99c9479"), "false"}},
      {"isCoffin",
       [](ActionSubject& s) -> std::string { return flag(s.isCoffin()); },
       {T("e601ccbd-d5b9-4851-9592-a8de611c96d4"), T("d0679dc5-fd01-4001-874d-7bae78657397"),
        T("195565a0-7a23-4173-ae0f-938bbdfc2e47"), "false"}},
      {"matchCharacterGroup",
       [](ActionSubject& s) -> std::string { return flag(s.matchCharacterGroup(groups())); },
       {T("e1c5a751-4c2d-460d-aeb8-44e96955dcd2"), T("98ca98c5-306f-47b8-8603-328830ee44fa"),
        T("98ca98c5-306f-47b8-8603-328830ee44fa"), T("98ca98c5-306f-47b8-8603-328830ee44fa")}},
      {"getImpactTargetX",
       [](ActionSubject& s) -> std::string { return num(s.getImpactTargetX()); },
       {T("b6d43a59-b0a9-4016-9ca4-a6473d86555d"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"getImpactTargetY",
       [](ActionSubject& s) -> std::string { return num(s.getImpactTargetY()); },
       {T("13504553-448d-4479-a454-233e5ec1ae9b"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"getMaximumHealthPoint",
       [](ActionSubject& s) -> std::string { return num(s.getMaximumHealthPoint()); },
       {T("ee3a64ea-2fe0-4feb-a9b5-db6ec30dc209"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"getCurrentHealthPoint",
       [](ActionSubject& s) -> std::string { return num(s.getCurrentHealthPoint()); },
       {T("f88ab019-e203-4889-8e42-2c47c262472a"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"hasPinched",
       [](ActionSubject& s) -> std::string { return flag(s.hasPinched(3u)); },
       {T("11ff2bfb-d819-4219-9da3-adb4292e2357"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"hasGuarded",
       [](ActionSubject& s) -> std::string { return flag(s.hasGuarded()); },
       {T("b6bc5852-176b-447f-9452-79749b17639c"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"hasBarrier",
       [](ActionSubject& s) -> std::string { return flag(s.hasBarrier()); },
       {T("e4366e47-1766-4414-807b-67ca0f17a84a"), T("3be7dc5a-e078-488c-8730-979e4a26b5ad"),
        T("7a80b31d-2fad-4b79-9844-ef6f24c56bb3"), "false"}},
      {"isInvincible",
       [](ActionSubject& s) -> std::string { return flag(s.isInvincible()); },
       {T("0428d1cf-80df-4e9b-abb9-6c9e219bb583"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"canAcceptAttack",
       [](ActionSubject& s) -> std::string { return flag(s.canAcceptAttack(true)); },
       {T("57ee5c3e-71b6-40a9-ab45-90d6decdb535"), T("b8d71c02-02a5-4a60-af21-2dfbfa09b0ff"),
        T("b8d71c02-02a5-4a60-af21-2dfbfa09b0ff"), T("b8d71c02-02a5-4a60-af21-2dfbfa09b0ff")}},
      {"getScapegoat",
       [](ActionSubject& s) -> std::string { return s.getScapegoat() ? "some" : "none"; },
       {"none", "none", "none", "none"}},
      {"matchCondition",
       [](ActionSubject& s) -> std::string { return flag(s.matchCondition(selector())); },
       {T("67d4c6f9-ae0e-4a27-b312-8e63082b9b8a"), T("e60d64ab-b33d-4513-b007-433a14795a00"),
        T("e60d64ab-b33d-4513-b007-433a14795a00"), T("e60d64ab-b33d-4513-b007-433a14795a00")}},
      {"isConditionPrevented",
       [](ActionSubject& s) -> std::string { return flag(s.isConditionPrevented(content())); },
       {T("3f9d009d-6fe9-4213-a42b-4ad49dfa8662"), T("707d3c4a-581b-47b4-98ce-7e3a4304d41f"),
        T("707d3c4a-581b-47b4-98ce-7e3a4304d41f"), T("707d3c4a-581b-47b4-98ce-7e3a4304d41f")}},
      {"getConditionDecreaseStrategyKind",
       [](ActionSubject& s) -> std::string {
         // Turns the enum value into its constructor's name by using it as an index into
         // kConstructors, so the table can say "Normal" instead of a number. Only the mate gets
         // this far; for the other columns the call throws before the lookup.
         return std::string(
             lang::EnumInfo<Strategy>::kConstructors[static_cast<std::size_t>(s.getConditionDecreaseStrategyKind())]);
       },
       {T("eff0f913-a0a8-46a9-a6e2-3116b9e1d2b0"), T("80582019-f207-48b0-9605-c991159f5377"),
        T("b3307fc5-27cf-4175-b063-4095f2cc7d67"), "Normal"}},
      {"chooseConditionsToCanceled",
       [](ActionSubject& s) -> std::string {
         // Only the size of the result would be reported, but all four columns expect the call to
         // throw, so a returned list of any size shows up as a number where a message was
         // expected.
         return num(static_cast<double>(s.chooseConditionsToCanceled(std::any(1)).size()));
       },
       {T("fd8d8a6c-0d99-4b0a-a07c-8015e08cba23"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"getResistanceToConditionEnemies",
       [](ActionSubject& s) -> std::string {
         // The size stands in for the list, as above. The four columns expect four different texts
         // here, so a class that fell back on another's implementation would be noticed.
         return num(static_cast<double>(s.getResistanceToConditionEnemies().size()));
       },
       {T("0c26a439-97f6-4822-b2e7-c57eeef5657a"), T("d0290cb9-befd-4d34-8bc0-b1aca8c99897"),
        T("7c48cd9b-e028-43ce-b36d-656a3a4ddd93"), T("39b3a87f-f495-4557-9abd-cea0dad706fd")}},
      {"getStatModifierElementResistance",
       [](ActionSubject& s) -> std::string { return num(s.getStatModifierElementResistance(ElementKind{1})); },
       {T("4d11de1c-c3d2-4d94-a1f1-fdea34e3b50f"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"getStatModifierElementDamageCut",
       [](ActionSubject& s) -> std::string { return num(s.getStatModifierElementDamageCut(ElementKind{1})); },
       {T("d12a8bac-6e54-48c2-a42b-67ac8c4ad07e"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"getStatModifierEaseOfHeal",
       [](ActionSubject& s) -> std::string { return num(s.getStatModifierEaseOfHeal()); },
       {T("1e10d7e9-e62c-4299-a2c7-5a0fb2e389f3"), T("55e345d7-a782-4f39-ad6e-deb5d0c4c0f9"),
        T("55e345d7-a782-4f39-ad6e-deb5d0c4c0f9"), T("55e345d7-a782-4f39-ad6e-deb5d0c4c0f9")}},
      {"getStatModifierDebuffResistance",
       [](ActionSubject& s) -> std::string { return num(s.getStatModifierDebuffResistance()); },
       {T("88f7b28d-a0e5-4a2c-87d7-402f90091b82"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"getStatModifierConditionExtention",
       [](ActionSubject& s) -> std::string { return num(s.getStatModifierConditionExtention(content())); },
       {T("ac3673a9-6cad-4e2e-9d4c-f4fe00bc097b"), T("c6d1ae26-c594-4eb0-b8b9-f61aa63d93d9"),
        T("c6d1ae26-c594-4eb0-b8b9-f61aa63d93d9"), T("c6d1ae26-c594-4eb0-b8b9-f61aa63d93d9")}},
      {"applyImpact",
       [](ActionSubject& s) -> std::string { return (s.applyImpact(ImpactResult{}), "done"); },
       {T("67e2342e-0dd8-40dd-9a0c-94e22e2673fb"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"applyDamageDifference",
       [](ActionSubject& s) -> std::string { return (s.applyDamageDifference(5, true), "done"); },
       {T("f526fc48-a577-46b1-b32a-55ad9d0a8fc5"), T("697d37a5-ce6e-48c2-9f13-444dfff967db"),
        T("5a0e1919-9311-4b97-953b-12c3b010399e"), T("7dd5cec3-deb1-43d4-8ef2-241b83fcc1be")}},
      {"applyCureDifference",
       [](ActionSubject& s) -> std::string { return (s.applyCureDifference(5), "done"); },
       {T("b8e9a726-b0e6-4473-94bf-104b43b166d8"), T("7cfd179e-f129-4c23-ad77-5d6d97bb102c"),
        T("db71c67a-755b-47ec-8e30-0ac32ca71f25"), T("b1020106-b703-422a-8859-9296b64fb58f")}},
      {"applyToughnessDifference",
       [](ActionSubject& s) -> std::string { return (s.applyToughnessDifference(5), "done"); },
       {T("3fd51be7-bb8d-4f81-95cf-c188a5355c6a"), T("84ce3848-553e-4905-9701-0ec34f7399cb"),
        T("1e44b0d0-26d5-4002-a0b3-5eeabd8262b1"), T("ee077da8-877c-4767-a1c9-753f82aeeece")}},
      {"applyFeverDifference",
       [](ActionSubject& s) -> std::string { return (s.applyFeverDifference(5), "done"); },
       {T("2c3b73cd-1f95-4887-9fce-5795435e7003"), T("79b6b345-0f48-4cf4-a75d-6b6ec601e8c5"),
        T("10fb879f-47c4-4139-a1ca-6565356af0f1"), T("3f892634-4f1f-472a-869f-ae078b7c4fd9")}},
      {"isLeader",
       [](ActionSubject& s) -> std::string { return flag(s.isLeader()); },
       {"false", "false", "false", "false"}},
      {"addSkillPoint",
       [](ActionSubject& s) -> std::string { return (s.addSkillPoint(5), "done"); },
       {T("54838f5c-888e-4d73-8939-23da43c25c10"), T("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"),
        T("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"), T("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83")}},
      {"subtractSkillPoint",
       [](ActionSubject& s) -> std::string { return (s.subtractSkillPoint(5), "done"); },
       {T("f5c1dec3-ce61-44a0-8a2e-459491ab25a2"), T("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"),
        T("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83"), T("c67d9f97-ca68-4e78-ab5d-fbcbb5166a83")}},
      {"hideCharacter",
       [](ActionSubject& s) -> std::string { return (s.hideCharacter(1), "done"); },
       {T("bd1d5ab7-8bef-440e-a9f3-1a96a1bed0f9"), T("faa42cde-1e59-439d-8ebd-d9a0de15d949"),
        T("faa42cde-1e59-439d-8ebd-d9a0de15d949"), T("faa42cde-1e59-439d-8ebd-d9a0de15d949")}},
      {"applyMovement",
       [](ActionSubject& s) -> std::string {
         // The comma expression gives "done" only if the call returns. No row expects "done", so
         // an operation that quietly succeeds where it should throw fails the comparison. The
         // other rows that call an operation for its effect work the same way.
         return (s.applyMovement(CoordSys{CoordSys::AB{}}, std::any(), 1, 2, Ending::Stop,
                                 Tween{Tween::None{}}, true, 3, 4, 5),
                 "done");
       },
       {T("a4482711-5203-43d4-896e-5feec21f579a"), T("edd73708-5341-43aa-97a2-86984a230e34"),
        T("edd73708-5341-43aa-97a2-86984a230e34"), T("edd73708-5341-43aa-97a2-86984a230e34")}},
      {"applyRotation",
       [](ActionSubject& s) -> std::string { return (s.applyRotation(1, 2, Tween{Tween::None{}}, 3), "done"); },
       {T("edf7ad24-ee90-42d0-9e85-d36bc66f549f"), T("925d3f2d-e7d7-40dc-87a6-fe56357c1c3b"),
        T("503419b8-0879-42fa-a9fb-aa565e159deb"), T("fb4a8365-1599-4bd8-8f02-ad724a9e48b4")}},
      {"resolveEnemyPartTargets",
       [](ActionSubject& s) -> std::string { return num(s.resolveEnemyPartTargets(HitArea{}).value); },
       {"0", "0", "0", "0"}},
  };
  // Handing out a reference is valid because the table is static; a local without static would be
  // gone once the function returned.
  return table;
}

// Makes returning and throwing comparable: either way the caller gets one string to hold against
// the expected text. Only lang::TextError is translated, so an exception unrelated to it leaves
// this function and fails the test instead of being matched as text.
std::string answer(const Row& row, ActionSubject& subject) {
  try {
    // The call has to stay inside the try block, since most operations in the table are expected
    // to throw from here.
    return row.ask(subject);
  } catch (const lang::TextError& e) {
    // The text is copied into the returned string while the exception still exists, so the result
    // doesn't depend on the exception's lifetime.
    return e.what();
  }
}

// Runs the 45 rows against six subjects, 270 comparisons in all. Each subject is a single object
// reused for its whole run of rows, so an operation that altered it could also disturb the rows
// after it.
TEST(PositionalSubjects, EveryOperationOfEveryClassAnswersOrThrowsItsOwnText) {
  dsl::ActionCustomPosition custom;
  // Set by hand because a new custom position has no usable coordinates: the last test shows that
  // both are NaN until assigned.
  custom.x = 10;
  custom.y = 20;
  // Chosen so that the centre falls on (10, 20): half of 20 is 10 and half of 40 is 20. That lets
  // this point share column 0 with the custom position.
  dsl::SpecialPointZoneBoundsCC centre(Rectangle{0, 0, 20, 40});
  // Here the rectangle's own x and y are the answer, (10, 20), and the size of 300 by 400 must not
  // enter into it. A point that took the centre instead would give (160, 220).
  dsl::SpecialPointZoneBoundsLT corner(Rectangle{10, 20, 300, 400});
  dsl::ImaginaryTarget imaginary(150, 200);
  // The parent keeps its default values, and the test needs no handle on it because it never moves
  // here. The offset is added to the parent's position: 120 - 20 = 100 and 300 + 15 = 315.
  dsl::Marker marker(std::make_shared<Parent>(), -20, 15);
  // Built without arguments and with no position: its getPosX and getPosY rows expect a throw,
  // while questions such as isHostile and isBoss expect "false".
  dsl::Mate mate;
  // Pairs each object with the column that holds its texts. The pointers refer to the locals above
  // and don't own them, so the array must not outlive this test body.
  const struct {
    const char* name;
    ActionSubject* subject;
    // Index into Row::expected, and so at most 3. Three subjects share column 0, which states that
    // the zone-bounds points answer and throw exactly as a custom position does.
    std::size_t column;
  } subjects[] = {{"ActionCustomPosition", &custom, 0},
                  {"SpecialPointZoneBoundsCC", &centre, 0},
                  {"SpecialPointZoneBoundsLT", &corner, 0},
                  {"ImaginaryTarget", &imaginary, 1},
                  {"Marker", &marker, 2},
                  {"Mate", &mate, 3}};
  // Stops the test at once if a row was lost or added without notice, since a missing row would
  // otherwise pass silently. Whoever adds an operation to the table must raise this number too.
  ASSERT_EQ(rows().size(), 45u);
  for (const auto& s : subjects) {
    // The position rows come first, before the operations that could move a subject, so the loop
    // by itself wouldn't notice a position changed by a later row.
    for (const Row& row : rows()) {
      // EXPECT rather than ASSERT lets the run go on after a mismatch, so one run lists each
      // differing pair as "class.operation".
      EXPECT_EQ(answer(row, *s.subject), row.expected[s.column]) << s.name << "." << row.operation;
    }
  }
  // A throw changes nothing.
  EXPECT_EQ(custom.x, 10);
  // Read from the fields after all 45 operations have run on the object, applyMovement and
  // applyRotation among them, so a partial change made before a throw would show here.
  EXPECT_EQ(custom.y, 20);
}

// The marker holds no copy of the position: it adds its offset to whatever the parent reports at
// the moment of asking. Termination is also the parent's, but the directions are the marker's own.
TEST(PositionalSubjects, AMarkerAsksItsParentAnewAndKeepsItsOwnDirections) {
  // The test keeps its own reference to the parent so it can change it after the marker has been
  // built.
  auto parent = std::make_shared<Parent>();
  dsl::Marker marker(parent, -20, 15);
  // 120 - 20 = 100. Exact comparison of doubles is fine here, because whole numbers of this size
  // are represented without rounding.
  EXPECT_EQ(marker.getPosX(), 100);
  EXPECT_EQ(marker.getPosY(), 315);
  parent->x = 140;
  parent->y = 290;
  // The parent moved to 140, so the answer becomes 140 - 20 = 120. A position stored at
  // construction would still give 100.
  EXPECT_EQ(marker.getPosX(), 120);
  // 290 + 15 = 305, down from 315.
  EXPECT_EQ(marker.getPosY(), 305);
  EXPECT_FALSE(marker.hasTerminated());
  parent->terminated = true;
  EXPECT_TRUE(marker.hasTerminated());
  // A terminated parent is still asked for its position; the marker neither throws nor falls back
  // to a default.
  EXPECT_EQ(marker.getPosX(), 120);
  // The parent reports 0.3 and 0.7, so getting -π/2 for both directions proves that neither is
  // passed on.
  EXPECT_EQ(marker.getDirCD(), -1.5707963267948966);
  EXPECT_EQ(marker.getDirEF(), -1.5707963267948966);
}

// The points compute their coordinates when built and keep fractions, which a change to whole
// pixels or to a live link with the rectangle would break.
TEST(PositionalSubjects, ZoneBoundsPointsAreTakenOnceAndNotFloored) {
  // The odd width is what makes the rounding visible: 641 / 2 = 320.5, whereas flooring would give
  // 320. The even height gives 1136 / 2 = 568 either way.
  Rectangle bounds{0, 0, 641, 1136};
  dsl::SpecialPointZoneBoundsCC centre(bounds);
  dsl::SpecialPointZoneBoundsLT corner(bounds);
  // Changed only after both points exist. If they read the rectangle again, the centre would move
  // to 370.5 and the corner to 50.
  bounds.x = 50;
  EXPECT_EQ(centre.getPosX(), 320.5);
  EXPECT_EQ(centre.getPosY(), 568);
  EXPECT_EQ(corner.getPosX(), 0);
  EXPECT_EQ(corner.getPosY(), 0);
  // Deliberately left without coordinates, unlike the custom position in the table test.
  dsl::ActionCustomPosition unset;
  // A value that differs from itself is NaN, so this checks for "not set" where a comparison with
  // EXPECT_EQ could not: NaN equals nothing, not even NaN.
  EXPECT_TRUE(unset.getPosX() != unset.getPosX());
  EXPECT_TRUE(unset.getPosY() != unset.getPosY());
}

}  // namespace
