/*
 * Compares two rules of the same shape and records which of their numbers differ, so that the
 * description text can highlight them. The constructor picks the branch by the current rule, and
 * Walk descends both values in step until it meets a number, writing the result into the flags for
 * threshold, precondition threshold, strength and frame. Where a checked constructor does not
 * match, the walk throws and no object comes into being. Afterwards the convert methods read the
 * flags and wrap a text only when its flag is set.
 */
#include "vavuzav/common/data/ability/description/AbilityTriggerDifference.hpp"

#include <cmath>

#include "vavuzav/common/data/ability/during/CommonAbilityContent.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityContent.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"
#include "vavuzav/common/data/character/condition/ConditionChangeContent.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using instant::InitialAbilityTriggerKind;
using instant::InstantAbilityContent;
using instant::InstantAbilityDurationTimeCharacterContent;
using instant::InstantAbilityInstantBattleContent;
using instant::InstantAbilityInstantCharacterContent;
using instant::InstantAbilityTriggerKind;
using instant::InstantBattleAbilityTriggerKind;
using during::CommonAbilityBattleContent;
using during::CommonAbilityCharacterContent;
using during::CommonAbilityContent;
using during::DuringAbilityTriggerKind;
using during::DuringBattleAbilityTriggerKind;
using during::DuringCharacterAbilityTriggerKind;
using character::condition::ConditionChangeContent;
using pre::AbilityPreconditionKind;

// The other value's payload of the same constructor, or the shape error.
template <class C, class E>
const C& same(const E& other) {
  // The current side has already been recognised as C, so a null here means that the two rules
  // differ in shape. The reference returned points into the other value and is valid only while
  // that value lives.
  const C* p = other.template getIf<C>();
  if (p == nullptr) throw AbilityTriggerDifference::createNotSameTreeStructError();
  return *p;
}

// The walk over one pair of rules, writing the difference's flags.
struct Walk {
  // Refers to the object whose constructor runs the walk; flags are written in place, so there is
  // no result to hand back at the end.
  AbilityTriggerDifference& d;

  // Returns a reference so that callers can assign through it, which lets one comparison serve
  // both a trigger and a precondition.
  bool& thresholdFlag(bool isPrecondition) {
    return isPrecondition ? d.differentPreconditionThreshold : d.differentThreshold;
  }
  // True means different, not equal within the tolerance. Being static, it can be called from the
  // captureless lambdas further down.
  static bool tolerant(double a, double b) { return AbilityTriggerDifference::notEqualsFloat(a, b); }

  // The kind of the current side decides the branch. The true passed on marks a threshold found
  // deeper down as the precondition's, for the kinds that make that distinction.
  void precondition(const AbilityPreconditionKind& a, const AbilityPreconditionKind& b) {
    if (const auto* x = a.getIf<AbilityPreconditionKind::Initial>()) {
      initial(x->trigger, same<AbilityPreconditionKind::Initial>(b).trigger, true);
    } else if (const auto* y = a.getIf<AbilityPreconditionKind::During>()) {
      duringTrigger(y->trigger, same<AbilityPreconditionKind::During>(b).trigger, true);
    }
  }

  void instantTrigger(const InstantAbilityTriggerKind& a, const InstantAbilityTriggerKind& b) {
    if (const auto* x = a.getIf<InstantAbilityTriggerKind::Initial>()) {
      initial(x->trigger, same<InstantAbilityTriggerKind::Initial>(b).trigger, false);
    } else if (const auto* y = a.getIf<InstantAbilityTriggerKind::Battle>()) {
      battle(y->trigger, same<InstantAbilityTriggerKind::Battle>(b).trigger);
    }
  }

  void initial(const InitialAbilityTriggerKind& a, const InitialAbilityTriggerKind& b, bool isPrecondition) {
    using K = InitialAbilityTriggerKind;
    if (const auto* m = a.getIf<K::Member>()) {
      // The right side is evaluated first, so a mismatch throws before the flag is touched. A
      // threshold of 2 against 3 sets the flag, 2 against 2 clears it.
      thresholdFlag(isPrecondition) = m->threshold != same<K::Member>(b).threshold;
    } else if (const auto* v = a.getIf<K::Variety>()) {
      thresholdFlag(isPrecondition) = v->threshold != same<K::Variety>(b).threshold;
    } else if (a.index() != b.index()) {
      // Kinds without a threshold have no number to compare but must still be the same
      // constructor; equal indexes pass and leave the flag as it stood.
      throw AbilityTriggerDifference::createNotSameTreeStructError();
    }
  }

  void battle(const InstantBattleAbilityTriggerKind& a, const InstantBattleAbilityTriggerKind& b) {
    using K = InstantBattleAbilityTriggerKind;
    // No precondition switch is needed, since only an instant rule's trigger comes here. Each
    // branch assigns the flag outright: a Count threshold of 3 against 5 sets it.
    bool& f = d.differentThreshold;
    if (const auto* x = a.getIf<K::Count>()) {
      f = x->threshold != same<K::Count>(b).threshold;
    } else if (const auto* x1 = a.getIf<K::CharacterCount>()) {
      f = x1->threshold != same<K::CharacterCount>(b).threshold;
    } else if (const auto* x2 = a.getIf<K::OneOfEnemyCharacterCount>()) {
      f = x2->threshold != same<K::OneOfEnemyCharacterCount>(b).threshold;
    } else if (const auto* x3 = a.getIf<K::Combo>()) {
      const auto& o = same<K::Combo>(b);
      // The display counts as part of the shape, with no flag to record a difference in it, so
      // combos that display differently are refused before their thresholds are compared.
      if (x3->display != o.display) throw AbilityTriggerDifference::createNotSameTreeStructError();
      f = x3->threshold != o.threshold;
    } else if (const auto* x4 = a.getIf<K::HpLow>()) {
      // The one kind in this chain compared with the tolerance, because its ratio is
      // floating-point and rounding alone could make it differ; the others are compared exactly.
      f = tolerant(x4->ratio, same<K::HpLow>(b).ratio);
    } else if (const auto* x5 = a.getIf<K::HealHigh>()) {
      f = x5->threshold != same<K::HealHigh>(b).threshold;
    } else if (const auto* x6 = a.getIf<K::ElapsedTime>()) {
      f = x6->frames != same<K::ElapsedTime>(b).frames;
    } else if (const auto* x7 = a.getIf<K::Condition>()) {
      f = x7->threshold != same<K::Condition>(b).threshold;
    } else if (const auto* x8 = a.getIf<K::EnemyCondition>()) {
      f = x8->threshold != same<K::EnemyCondition>(b).threshold;
    } else if (const auto* x9 = a.getIf<K::OneOfEnemyCondition>()) {
      f = x9->threshold != same<K::OneOfEnemyCondition>(b).threshold;
    }
  }

  // Serves a continuous rule's trigger as well as a During precondition. Only the character branch
  // is told which of the two it is in, as the battle branch writes the same flag either way.
  void duringTrigger(const DuringAbilityTriggerKind& a, const DuringAbilityTriggerKind& b, bool isPrecondition) {
    if (const auto* c = a.getIf<DuringAbilityTriggerKind::Character>()) {
      duringCharacter(c->trigger, same<DuringAbilityTriggerKind::Character>(b).trigger, isPrecondition);
    } else if (const auto* t = a.getIf<DuringAbilityTriggerKind::Battle>()) {
      duringBattle(t->trigger, same<DuringAbilityTriggerKind::Battle>(b).trigger);
    }
  }

  void duringCharacter(const DuringCharacterAbilityTriggerKind& a, const DuringCharacterAbilityTriggerKind& b,
                       bool isPrecondition) {
    using K = DuringCharacterAbilityTriggerKind;
    // An Hp ratio goes by the tolerance, a Condition count must match exactly; both follow
    // isPrecondition in choosing their flag.
    if (const auto* h = a.getIf<K::Hp>()) {
      thresholdFlag(isPrecondition) = tolerant(h->ratio, same<K::Hp>(b).ratio);
    } else if (const auto* c = a.getIf<K::Condition>()) {
      thresholdFlag(isPrecondition) = c->count != same<K::Condition>(b).count;
    } else if (const auto* p = a.getIf<K::ParameterUp>()) {
      // Written to the trigger's flag even inside a precondition.
      d.differentThreshold = tolerant(p->threshold, same<K::ParameterUp>(b).threshold);
    } else if (a.index() != b.index()) {
      throw AbilityTriggerDifference::createNotSameTreeStructError();
    }
  }

  // Battle-wide states write the trigger's flag, in a precondition as well.
  void duringBattle(const DuringBattleAbilityTriggerKind& a, const DuringBattleAbilityTriggerKind& b) {
    using K = DuringBattleAbilityTriggerKind;
    bool& f = d.differentThreshold;
    if (const auto* c = a.getIf<K::Combo>()) {
      f = c->count != same<K::Combo>(b).count;
    } else if (const auto* e = a.getIf<K::Enemy>()) {
      f = e->count != same<K::Enemy>(b).count;
    } else if (const auto* m = a.getIf<K::Multiball>()) {
      f = m->count != same<K::Multiball>(b).count;
    } else if (const auto* c2 = a.getIf<K::Condition>()) {
      f = c2->count != same<K::Condition>(b).count;
    } else if (const auto* p = a.getIf<K::ParameterUp>()) {
      f = tolerant(p->threshold, same<K::ParameterUp>(b).threshold);
    } else if (a.index() != b.index()) {
      // Battle states without a number still have to agree in constructor, as the character states
      // do.
      throw AbilityTriggerDifference::createNotSameTreeStructError();
    }
  }

  void opening(const OpeningAbilityKind& a, const OpeningAbilityKind& b) {
    using K = OpeningAbilityKind;
    // Strength is the only number compared for an opening rule, so the other flags are not touched
    // here.
    if (const auto* x = a.getIf<K::MyselfExpBoost>()) {
      d.differentStrength = tolerant(x->strength, same<K::MyselfExpBoost>(b).strength);
    } else if (const auto* y = a.getIf<K::AllyExpBoost>()) {
      d.differentStrength = tolerant(y->strength, same<K::AllyExpBoost>(b).strength);
    } else if (const auto* z = a.getIf<K::ManaBoost>()) {
      d.differentStrength = tolerant(z->strength, same<K::ManaBoost>(b).strength);
    }
  }

  void instantContent(const InstantAbilityContent& a, const InstantAbilityContent& b) {
    using K = InstantAbilityContent;
    if (const auto* c = a.getIf<K::ConditionCharacter>()) {
      const auto& o = same<K::ConditionCharacter>(b);
      // The duration sits beside the change, not inside it, so it is compared here and the
      // change's own number goes to the strength flag. With 600 against 900 frames and equal
      // strengths, only the duration is highlighted.
      d.differentFrame = c->frame != o.frame;
      condition(c->change, o.change);
    } else if (const auto* cb = a.getIf<K::ConditionBattle>()) {
      const auto& o = same<K::ConditionBattle>(b);
      d.differentFrame = cb->frame != o.frame;
      condition(cb->change, o.change);
    } else if (const auto* cm = a.getIf<K::Common>()) {
      // Takes the same path as a continuous rule's content, so an effect added to common() is
      // compared for both sorts of rule. No frame is compared on this path.
      common(cm->content, same<K::Common>(b).content);
    } else if (const auto* dt = a.getIf<K::DurationTimeCharacter>()) {
      const auto& o = same<K::DurationTimeCharacter>(b);
      d.differentFrame = dt->frame != o.frame;
      durationTime(dt->content, o.content);
    } else if (const auto* ic = a.getIf<K::InstantCharacter>()) {
      instantCharacter(ic->content, same<K::InstantCharacter>(b).content);
    } else if (const auto* ib = a.getIf<K::InstantBattle>()) {
      instantBattle(ib->content, same<K::InstantBattle>(b).content);
    }
  }

  // Effects compare one number into the strength flag; a constructor
  // without a number looks at nothing, not even the other's constructor.
  template <class C, class E, class F>
  bool strength(const E& a, const E& b, F compare) {
    // The result tells whether a holds C, not whether the numbers differ. Callers chain these
    // calls with ||, so the first constructor that fits ends the chain even when the numbers are
    // equal, and an effect missing from the chain leaves the flag alone.
    const C* x = a.template getIf<C>();
    if (x == nullptr) return false;
    d.differentStrength = compare(*x, same<C>(b));
    return true;
  }

  void instantCharacter(const InstantAbilityInstantCharacterContent& a,
                        const InstantAbilityInstantCharacterContent& b) {
    using K = InstantAbilityInstantCharacterContent;
    // The generic lambdas pick a field by name, so one serves each constructor that has an amount.
    // The chain's own result is cast to void because only the flag it writes matters.
    auto amount = [](const auto& x, const auto& y) { return x.amount != y.amount; };
    auto ratio = [](const auto& x, const auto& y) { return tolerant(x.strength, y.strength); };
    // FixedHeal and FixedDamage also call their number strength, but it is compared exactly, so
    // even a gap within the tolerance counts as a difference.
    auto exact = [](const auto& x, const auto& y) { return x.strength != y.strength; };
    (void)(strength<K::CoffinBaseCountDown>(a, b, amount) || strength<K::CoffinBaseCountUp>(a, b, amount) ||
        strength<K::Hp>(a, b, ratio) || strength<K::RatioHeal>(a, b, ratio) || strength<K::FixedHeal>(a, b, exact) ||
        strength<K::RatioDamageMaxHp>(a, b, ratio) || strength<K::RatioDamageCurrentHp>(a, b, ratio) ||
        strength<K::FixedDamage>(a, b, exact) || strength<K::SkillGauge>(a, b, ratio) ||
        strength<K::ConditionExtend>(a, b, ratio) || strength<K::Barrier>(a, b, ratio) ||
        strength<K::CountUp>(a, b, amount) || strength<K::EnemyDamage>(a, b, ratio) ||
        strength<K::TriggerEnemyDamage>(a, b, ratio));
  }

  void instantBattle(const InstantAbilityInstantBattleContent& a, const InstantAbilityInstantBattleContent& b) {
    using K = InstantAbilityInstantBattleContent;
    auto amount = [](const auto& x, const auto& y) { return x.amount != y.amount; };
    (void)(strength<K::AddFeverPoint>(a, b, amount) || strength<K::AddCombo>(a, b, amount) ||
        strength<K::CountUp>(a, b, amount));
  }

  void durationTime(const InstantAbilityDurationTimeCharacterContent& a,
                    const InstantAbilityDurationTimeCharacterContent& b) {
    using K = InstantAbilityDurationTimeCharacterContent;
    (void)(strength<K::EaseOfHeal>(a, b, [](const auto& x, const auto& y) { return tolerant(x.strength, y.strength); }) ||
        strength<K::AdditionalDirectAttack>(a, b, [](const auto& x, const auto& y) {
          // The number lies one level down, in the nested content, so the plain strength
          // comparison cannot serve here.
          return tolerant(x.content.directAttackDamage, y.content.directAttackDamage);
        }));
  }

  void common(const CommonAbilityContent& a, const CommonAbilityContent& b) {
    // Both an instant rule's Common content and a continuous rule's content arrive here. Battle
    // and Character effects are separate enums with their own chains, so a new effect has to be
    // added to the chain of its enum.
    if (const auto* x = a.getIf<CommonAbilityContent::Battle>()) {
      commonBattle(x->content, same<CommonAbilityContent::Battle>(b).content);
    } else if (const auto* y = a.getIf<CommonAbilityContent::Character>()) {
      commonCharacter(y->content, same<CommonAbilityContent::Character>(b).content);
    }
  }

  void commonCharacter(const CommonAbilityCharacterContent& a, const CommonAbilityCharacterContent& b) {
    using K = CommonAbilityCharacterContent;
    auto ratio = [](const auto& x, const auto& y) { return tolerant(x.strength, y.strength); };
    // Used for ElementDamageCut alone in this chain. A new effect needs the lambda that fits its
    // field: amount for exact numbers, ratio for a floating-point strength.
    auto amount = [](const auto& x, const auto& y) { return x.amount != y.amount; };
    auto attack = [](const auto& x, const auto& y) {
      return tolerant(x.content.directAttackDamage, y.content.directAttackDamage);
    };
    (void)(strength<K::AttackPoint>(a, b, ratio) || strength<K::DirectDamage>(a, b, ratio) ||
        strength<K::SkillDamage>(a, b, ratio) || strength<K::SkillGaugeCharging>(a, b, ratio) ||
        strength<K::ElementResistance>(a, b, ratio) || strength<K::ElementDamageCut>(a, b, amount) ||
        strength<K::FeverPoint>(a, b, ratio) || strength<K::Stunify>(a, b, ratio) ||
        strength<K::CharacterSlayer>(a, b, ratio) || strength<K::PinchSlayer>(a, b, ratio) ||
        strength<K::DebuffResistance>(a, b, ratio) || strength<K::EaseOfHeal>(a, b, ratio) ||
        strength<K::AdditionalDirectAttack>(a, b, attack) || strength<K::PoisonStrength>(a, b, ratio) ||
        strength<K::ConditionSlayer>(a, b, ratio) || strength<K::ConditionShare>(a, b, ratio) ||
        strength<K::SecondSkillGauge>(a, b, ratio) || strength<K::ResistanceToConditionEnemy>(a, b, ratio));
  }

  void commonBattle(const CommonAbilityBattleContent& a, const CommonAbilityBattleContent& b) {
    using K = CommonAbilityBattleContent;
    // PowerFlipComboCountDown brings its own lambda below, since it holds an exact amount and no
    // strength.
    auto ratio = [](const auto& x, const auto& y) { return tolerant(x.strength, y.strength); };
    (void)(strength<K::PowerFlipDamage>(a, b, ratio) || strength<K::PowerFlipLv1Damage>(a, b, ratio) ||
        strength<K::PowerFlipLv2Damage>(a, b, ratio) || strength<K::PowerFlipLv3Damage>(a, b, ratio) ||
        strength<K::FeverTime>(a, b, ratio) ||
        strength<K::PowerFlipComboCountDown>(a, b, [](const auto& x, const auto& y) { return x.amount != y.amount; }) ||
        strength<K::Speedup>(a, b, ratio));
  }

  void condition(const ConditionChangeContent& a, const ConditionChangeContent& b) {
    using K = ConditionChangeContent;
    // How long the condition lasts was already compared by the caller; this writes the strength
    // flag only. Regeneration, Poison and ElementDamageCut go by exact amount, so 100 against 101
    // is a difference.
    auto ratio = [](const auto& x, const auto& y) { return tolerant(x.strength, y.strength); };
    auto amount = [](const auto& x, const auto& y) { return x.amount != y.amount; };
    (void)(strength<K::AttackPoint>(a, b, ratio) || strength<K::SkillDamage>(a, b, ratio) ||
        strength<K::ElementResistance>(a, b, ratio) || strength<K::ElementDamageCut>(a, b, amount) ||
        strength<K::CharacterSlayer>(a, b, ratio) || strength<K::Regeneration>(a, b, amount) ||
        strength<K::Poison>(a, b, amount) || strength<K::FeverPoint>(a, b, ratio) ||
        strength<K::Stunify>(a, b, ratio) || strength<K::PinchSlayer>(a, b, ratio) ||
        strength<K::DebuffResistance>(a, b, ratio) || strength<K::PowerFlipDamage>(a, b, ratio) ||
        strength<K::DirectDamage>(a, b, ratio) ||
        strength<K::AdditionalDirectAttack>(a, b, [](const auto& x, const auto& y) {
          return tolerant(x.content.directAttackDamage, y.content.directAttackDamage);
        }) ||
        strength<K::Speedup>(a, b, ratio));
  }
};

}  // namespace

// Keeps the address of the asset container, which must outlive this object because the convert
// methods ask it for text later. The two rules are read during the walk and not stored here.
AbilityTriggerDifference::AbilityTriggerDifference(const AbilityTrigger& current, const AbilityTrigger& other,
                                                   const master::runtime::ILogicAssetContainer& logicAssets)
    : logicAssets_(&logicAssets) {
  // Members are initialised before the body runs, so the walk can already write the flags through
  // this reference.
  Walk walk{*this};
  if (const auto* i = current.getIf<AbilityTrigger::Instant>()) {
    // Both rules must carry a source, as it is dereferenced at once. A current Instant rule set
    // against a During or Opening one throws here, before anything is compared.
    const auto& o = *same<AbilityTrigger::Instant>(other).source;
    // The precondition goes first. Some of its kinds write the trigger's flag too, and flags are
    // assigned, not merged, so the trigger's own comparison has the last word when it has a
    // number.
    walk.precondition(i->source->precondition, o.precondition);
    walk.instantTrigger(i->source->trigger, o.trigger);
    walk.instantContent(i->source->content, o.content);
  } else if (const auto* d = current.getIf<AbilityTrigger::During>()) {
    const auto& o = *same<AbilityTrigger::During>(other).source;
    walk.precondition(d->source->precondition, o.precondition);
    // False sends the thresholds to the trigger's flag; the same method gets true when it is
    // reached from a precondition.
    walk.duringTrigger(d->source->trigger, o.trigger, false);
    walk.common(d->source->content, o.content);
  } else if (const auto* op = current.getIf<AbilityTrigger::Opening>()) {
    walk.opening(op->kind, same<AbilityTrigger::Opening>(other).kind);
  }
}

// The caller says which role the threshold plays, so that a difference in the precondition alone
// does not highlight the trigger's number.
std::string AbilityTriggerDifference::convertThreshold(const std::string& text, bool isPrecondition) const {
  return surroundIfDiff(isPrecondition ? differentPreconditionThreshold : differentThreshold, text);
}
std::string AbilityTriggerDifference::convertStrength(const std::string& text) const {
  return surroundIfDiff(differentStrength, text);
}
std::string AbilityTriggerDifference::convertFrame(const std::string& text) const {
  return surroundIfDiff(differentFrame, text);
}

std::string AbilityTriggerDifference::surroundIfDiff(bool different, const std::string& text) const {
  if (!different) return text;
  // The text goes in under the name "content", so the look of the highlight comes from the UI
  // string and not from code. An unchanged text never reaches the container.
  return logicAssets_->getUiStringWithContext(kHighlightKey, tools::UiStringContext{{"content", text}});
}

// The comparison is strict, so a gap of exactly EPSILON still counts as equal. Plain != would be
// too sharp for computed values: in doubles, 0.1 + 0.2 differs from 0.3. A NaN on either side
// gives false.
bool AbilityTriggerDifference::notEqualsFloat(double a, double b) { return std::fabs(a - b) > EPSILON; }

// Only builds the error; the caller throws it. The message says that the AbilityTriggers being
// compared differ in structure.
error::ClientError AbilityTriggerDifference::createNotSameTreeStructError() {
  return error::ClientError(kNotSameStructCode, std::string("比較対象のAbilityTriggerの構造が異なります"));
}

}  // namespace vavuzav::common::data::ability::description
