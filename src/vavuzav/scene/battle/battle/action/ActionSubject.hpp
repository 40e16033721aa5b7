#pragma once
// Everything an action program acts on: a trackable target that impacts
// land on, plus the operations only programs use. The battle runtime
// implements it for characters and enemies; the positional subjects of the
// action language for points and stand-ins. An implementation that cannot
// answer an operation throws the plain text "INTERNAL ERROR @ " followed
// by a fixed lower-case UUID and changes nothing.
#include <any>

#include "lang/Int.hpp"
#include "vavuzav/battle/action/dsl/const/EndingSpeedKind.hpp"
#include "vavuzav/battle/action/dsl/const/TweenSource.hpp"
#include "vavuzav/online/battle/impact/ImpactTarget.hpp"
#include "vavuzav/scene/battle/battle/action/ActionHitArea.hpp"
#include "vavuzav/scene/battle/battle/action/CoordSys.hpp"
#include "vavuzav/scene/battle/battle/action/PosAndDirTrackingTarget.hpp"
#include "vavuzav/scene/battle/battle/enemy/EnemyPartSet.hpp"

namespace vavuzav::scene::battle::battle::action {

class ActionSubject : public PosAndDirTrackingTarget, public online::battle::impact::ImpactTarget {
 public:
  using EndingSpeedKind = vavuzav::battle::action::dsl::const_::EndingSpeedKind;
  using TweenSource = vavuzav::battle::action::dsl::const_::TweenSource;

  ~ActionSubject() override = default;

  virtual bool isLeader() const = 0;
  virtual void addSkillPoint(double amount) = 0;
  virtual void subtractSkillPoint(double amount) = 0;
  virtual void hideCharacter(lang::Int value) = 0;
  // Moves the subject within the coordinate system; it keeps the ending
  // speed's speed when the move ends, eased by the tween. The record and
  // the other arguments are the battle runtime's.
  virtual void applyMovement(const CoordSys& coordSys, const std::any& record, lang::Int i0, double n0,
                             EndingSpeedKind endingSpeed, const TweenSource& tween, bool flag, double n1,
                             double n2, lang::Int i1) = 0;
  virtual void applyRotation(lang::Int i0, double n0, const TweenSource& tween, lang::Int i1) = 0;
  // The subject's enemy parts that the hit area targets.
  virtual enemy::EnemyPartSet resolveEnemyPartTargets(const ActionHitArea& hitArea) const = 0;
};

}  // namespace vavuzav::scene::battle::battle::action
