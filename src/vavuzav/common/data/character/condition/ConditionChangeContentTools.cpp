/*
 * Answers questions about a condition's content by switching on its constructor index: which
 * direction it has, whether a selector picks it and who may hold it. Selector matching builds on
 * sign matching, which in turn builds on the direction, so a change to a content's direction also
 * changes which signed selectors pick it. Holder fitness is separate and comes from a table in
 * content order. Nothing here keeps state.
 */
#include "vavuzav/common/data/character/condition/ConditionChangeContentTools.hpp"

#include "lang/TextError.hpp"

namespace vavuzav::common::data::character::condition {
namespace {

using C = ConditionChangeContent;
using T = ConditionTargetKind;

// A NaN strength fails the comparison and so counts as Bad, like 0.
ConditionDirection byStrength(double strength) { return strength > 0 ? ConditionDirection::Good : ConditionDirection::Bad; }

// The holder columns of the contents, in content order: battle, character,
// enemy.
struct Fit {
  bool battle, character, enemy;
};
// Looked up by content index, so the row order must follow the constructor order; the trailing
// names are only comments.
constexpr Fit kFits[] = {
    {false, true, true},    // AttackPoint
    {false, true, false},   // SkillDamage
    {false, true, true},    // ElementResistance
    {false, true, true},    // ElementDamageCut
    {false, true, true},    // CharacterSlayer
    {false, true, true},    // Regeneration
    {false, true, true},    // Poison
    {false, true, true},    // Invincible
    {false, true, true},    // Paralysis
    {false, true, true},    // Frozen
    {false, true, false},   // FeverPoint
    {false, true, false},   // Stunify
    {false, true, false},   // PinchSlayer
    {false, true, true},    // DebuffResistance
    {true, false, false},   // Piercing
    {true, false, false},   // Flying
    {true, false, false},   // PowerFlipDamage
    {false, true, false},   // DirectDamage
    {false, true, false},   // Silence
    {false, true, false},   // AdditionalDirectAttack
    {true, false, false},   // Speedup
};
// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(std::size(kFits) == C::kCount);

// The content of the selector's own name, with the sign tested.
template <class Content>
bool named(const ConditionChangeContent& content, ConditionSign sign) {
  // The type is tested first, so the direction is worked out only for a content of the right kind.
  return content.is<Content>() && ConditionChangeContentTools::matchSign(content, sign);
}

}  // namespace

ConditionDirection ConditionChangeContentTools::getDirection(const ConditionChangeContent& content) {
  constexpr auto good = ConditionDirection::Good;
  constexpr auto bad = ConditionDirection::Bad;
  // The case numbers are constructor positions. Inserting a content anywhere but at the end shifts
  // the later ones here and in kFits.
  switch (content.index()) {
    case 0: return byStrength(content.as<C::AttackPoint>().strength);
    case 1: return byStrength(content.as<C::SkillDamage>().strength);
    case 2: return byStrength(content.as<C::ElementResistance>().strength);
    case 3: return good;  // ElementDamageCut
    case 4: return byStrength(content.as<C::CharacterSlayer>().strength);
    case 5: return good;  // Regeneration
    case 6: return bad;   // Poison
    case 7: return good;  // Invincible
    case 8: return bad;   // Paralysis
    case 9: return bad;   // Frozen
    case 10: return byStrength(content.as<C::FeverPoint>().strength);
    case 11: return byStrength(content.as<C::Stunify>().strength);
    case 12: return byStrength(content.as<C::PinchSlayer>().strength);
    case 13: return good;  // DebuffResistance
    case 14: return good;  // Piercing
    case 15: return good;  // Flying
    case 16: return byStrength(content.as<C::PowerFlipDamage>().strength);
    case 17: return byStrength(content.as<C::DirectDamage>().strength);
    case 18: return bad;   // Silence
    case 19: return good;  // AdditionalDirectAttack
    case 20: return good;  // Speedup
  }
  // Reached only by an index without a case, so a content added without a direction fails loudly
  // instead of getting a default.
  throw lang::TextError("ConditionChangeContent: no constructor " + std::to_string(content.index()));
}

bool ConditionChangeContentTools::matchSign(const ConditionChangeContent& content, ConditionSign sign) {
  switch (sign) {
    case ConditionSign::Good: return getDirection(content) == ConditionDirection::Good;
    case ConditionSign::Bad: return getDirection(content) == ConditionDirection::Bad;
    // Both accepts without asking for the direction.
    case ConditionSign::Both: return true;
  }
  return false;
}

bool ConditionChangeContentTools::matchTarget(const ConditionChangeContent& content, const ConditionTargetKind& target) {
  // These are selector indices, which differ from content indices: All comes first, resistance has
  // two selectors, and Speedup and AdditionalDirectAttack are in the opposite order. AttackPoint,
  // for instance, is selector 1 but content 0.
  switch (target.index()) {
    case 0: return matchSign(content, target.as<T::All>().sign);
    case 1: return named<C::AttackPoint>(content, target.as<T::AttackPoint>().sign);
    case 2: return named<C::SkillDamage>(content, target.as<T::SkillDamage>().sign);
    case 3: return named<C::ElementResistance>(content, target.as<T::AllElementResistance>().sign);
    // The element is compared for equality, not coverage. An all-element resistance (0) of
    // strength -10 is picked by AllElementResistance with Bad, but not by ElementResistance for
    // element 4, even though it also affects that element.
    case 4: {
      const auto& t = target.as<T::ElementResistance>();
      const auto* c = content.getIf<C::ElementResistance>();
      return c && c->element == t.element && matchSign(content, t.sign);
    }
    // Damage cut is Good in every case, so this selector with sign Bad picks nothing.
    case 5: return named<C::ElementDamageCut>(content, target.as<T::ElementDamageCut>().sign);
    case 6: return named<C::CharacterSlayer>(content, target.as<T::CharacterSlayer>().sign);
    // Selectors without a sign test the type alone.
    case 7: return content.is<C::Regeneration>();
    case 8: return content.is<C::Poison>();
    case 9: return content.is<C::Invincible>();
    case 10: return content.is<C::Paralysis>();
    case 11: return content.is<C::Frozen>();
    case 12: return named<C::FeverPoint>(content, target.as<T::FeverPoint>().sign);
    case 13: return named<C::Stunify>(content, target.as<T::Stunify>().sign);
    case 14: return named<C::PinchSlayer>(content, target.as<T::PinchSlayer>().sign);
    case 15: return content.is<C::DebuffResistance>();
    case 16: return content.is<C::Piercing>();
    case 17: return content.is<C::Flying>();
    case 18: return named<C::PowerFlipDamage>(content, target.as<T::PowerFlipDamage>().sign);
    case 19: return named<C::DirectDamage>(content, target.as<T::DirectDamage>().sign);
    case 20: return content.is<C::Silence>();
    case 21: return content.is<C::Speedup>();
    case 22: return content.is<C::AdditionalDirectAttack>();
  }
  throw lang::TextError("ConditionTargetKind: no constructor " + std::to_string(target.index()));
}

bool ConditionChangeContentTools::fit(ConditionSlotOwner owner, const ConditionChangeContent& content) {
  // Needs a content index below C::kCount; the lookup itself does not check it.
  const Fit& f = kFits[content.index()];
  switch (owner) {
    case ConditionSlotOwner::Battle: return f.battle;
    case ConditionSlotOwner::Character: return f.character;
    case ConditionSlotOwner::Enemy: return f.enemy;
  }
  // Only an owner value outside the three enumerators gets here, and it fits nothing.
  return false;
}

}  // namespace vavuzav::common::data::character::condition
