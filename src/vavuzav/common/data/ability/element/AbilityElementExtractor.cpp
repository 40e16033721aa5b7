/*
 * Collects the elements that a list of ability rules refers to, for use as a sorted list without
 * duplicates. getElements walks each rule's precondition, trigger and content; the extract methods
 * descend through the nested variants until they reach a character group, an element target or a
 * share kind, and addElementKind appends the result to extractedElements. That list is shared by
 * all the extract methods and emptied before each rule, so calls on one extractor must not
 * overlap. Elements of character groups are stored as they stand, while those from element targets
 * and shares are first converted by ElementKindTools. Variants without a branch contribute
 * nothing.
 */
#include "vavuzav/common/data/ability/element/AbilityElementExtractor.hpp"

#include <algorithm>

#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"
#include "vavuzav/common/data/general/ElementKindTools.hpp"

namespace vavuzav::common::data::ability::element {
namespace {

using general::ElementKind;
using general::ElementKindTools;
namespace cond = character::condition;

// Runs f on the held value and does nothing for None, so an absent filter or puller adds no
// element.
template <class T>
void optional(const lang::Option<T>& v, auto&& f) {
  if (v.isSome()) f(v.get());
}

}  // namespace

// Returns the distinct elements over all rules, with None standing for a rule that refers to no
// element. If one rule yields element 0 twice, the next yields nothing and a third yields 0 again,
// the result holds just 0 and None. An empty rule list gives an empty result, not a None entry.
std::vector<lang::Option<ElementKind>> AbilityElementExtractor::getElements(const std::vector<AbilityTrigger>& rules) {
  std::vector<lang::Option<ElementKind>> found;
  const auto add = [&](lang::Option<ElementKind> e) {
    // The linear search compares whole options, so None is also kept only once.
    if (std::find(found.begin(), found.end(), e) == found.end()) found.push_back(std::move(e));
  };
  for (const auto& rule : rules) {
    // Clearing per rule is what lets the emptiness test below speak of this rule alone; without
    // it, a rule with no element after one with an element would never add None.
    extractedElements.clear();
    if (const auto* i = rule.getIf<AbilityTrigger::Instant>()) {
      extractAbilityPreconditionKind(i->source->precondition);
      extractInstantAbilityTriggerKind(i->source->trigger);
      extractInstantAbilityContent(i->source->content);
    } else if (const auto* d = rule.getIf<AbilityTrigger::During>()) {
      extractAbilityPreconditionKind(d->source->precondition);
      extractDuringAbilityTriggerKind(d->source->trigger);
      extractCommonAbilityContent(d->source->content);
    }
    if (extractedElements.empty()) {
      add(lang::None);
    } else {
      // extractedElements may hold repeats, from one rule's trigger and content for instance; add
      // drops them.
      for (const auto& e : extractedElements) add(lang::Some(e));
    }
  }
  // Until here the order is that of discovery; the comparison also has to place None, since the
  // entries are options.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return ElementKindTools::sortOptionElementKind(a, b) < 0; });
  return found;
}

// A precondition wraps either an initial trigger or a during trigger, so it reuses the walkers
// that serve the rules' own triggers.
void AbilityElementExtractor::extractAbilityPreconditionKind(const pre::AbilityPreconditionKind& v) {
  if (const auto* i = v.getIf<pre::AbilityPreconditionKind::Initial>()) extractInitialAbilityTriggerKind(i->trigger);
  if (const auto* d = v.getIf<pre::AbilityPreconditionKind::During>()) extractDuringAbilityTriggerKind(d->trigger);
}

void AbilityElementExtractor::extractInstantAbilityTriggerKind(const instant::InstantAbilityTriggerKind& v) {
  using K = instant::InstantAbilityTriggerKind;
  if (const auto* i = v.getIf<K::Initial>()) extractInitialAbilityTriggerKind(i->trigger);
  if (const auto* b = v.getIf<K::Battle>()) extractInstantBattleAbilityTriggerKind(b->trigger);
}

void AbilityElementExtractor::extractInitialAbilityTriggerKind(const instant::InitialAbilityTriggerKind& v) {
  using K = instant::InitialAbilityTriggerKind;
  // The groups of these four variants are plain lists, not options, so they are passed on
  // directly.
  if (const auto* m = v.getIf<K::Member>()) extractCharacterGroup(m->groups);
  if (const auto* m = v.getIf<K::MySelf>()) extractCharacterGroup(m->groups);
  if (const auto* u = v.getIf<K::UnisonMyself>()) extractCharacterGroup(u->groups);
  if (const auto* c = v.getIf<K::CharacterAt>()) extractCharacterGroup(c->groups);
}

void AbilityElementExtractor::extractInstantBattleAbilityTriggerKind(const instant::InstantBattleAbilityTriggerKind& v) {
  using K = instant::InstantBattleAbilityTriggerKind;
  if (const auto* c = v.getIf<K::CharacterCount>()) extractAbilityTriggerPullerKind(c->puller);
  if (const auto* o = v.getIf<K::OneOfEnemyCharacterCount>()) extractAbilityTriggerPullerKind(o->puller);
  if (const auto* h = v.getIf<K::HpLow>()) extractAbilityTriggerPullerKind(h->puller);
  if (const auto* h = v.getIf<K::HealHigh>()) extractAbilityTriggerPullerKind(h->puller);
  if (const auto* c = v.getIf<K::Condition>()) {
    // A condition trigger may come without a puller; its target is examined in either case.
    optional(c->puller, [&](const auto& p) { extractAbilityTriggerPullerKind(p); });
    extractConditionTargetKind(c->target);
  }
  if (const auto* e = v.getIf<K::EnemyCondition>()) extractConditionTargetKind(e->target);
  if (const auto* o = v.getIf<K::OneOfEnemyCondition>()) extractConditionTargetKind(o->target);
}

void AbilityElementExtractor::extractDuringAbilityTriggerKind(const during::DuringAbilityTriggerKind& v) {
  using K = during::DuringAbilityTriggerKind;
  if (const auto* c = v.getIf<K::Character>()) {
    // Both halves can name an element: the puller through its group filter, the trigger through
    // its condition or raised parameter.
    extractAbilityTriggerPullerKind(c->puller);
    extractDuringCharacterAbilityTriggerKind(c->trigger);
  }
  if (const auto* b = v.getIf<K::Battle>()) extractDuringBattleAbilityTriggerKind(b->trigger);
}

void AbilityElementExtractor::extractDuringCharacterAbilityTriggerKind(
    const during::DuringCharacterAbilityTriggerKind& v) {
  using K = during::DuringCharacterAbilityTriggerKind;
  if (const auto* c = v.getIf<K::Condition>()) extractConditionTargetKind(c->condition);
  if (const auto* p = v.getIf<K::ParameterUp>()) extractCharacterFloatParameterKind(p->parameter);
}

void AbilityElementExtractor::extractDuringBattleAbilityTriggerKind(const during::DuringBattleAbilityTriggerKind& v) {
  using K = during::DuringBattleAbilityTriggerKind;
  if (const auto* c = v.getIf<K::Condition>()) extractConditionTargetKind(c->condition);
}

// An instant rule's content may itself wrap a common content, which then takes the same path as
// the content of a during rule. Where the content has a target, the target's groups are collected
// as well as what the effect names.
void AbilityElementExtractor::extractInstantAbilityContent(const instant::InstantAbilityContent& v) {
  using K = instant::InstantAbilityContent;
  if (const auto* c = v.getIf<K::ConditionCharacter>()) {
    extractAbilityTargetKind(c->target);
    extractConditionChangeContent(c->change);
  }
  if (const auto* c = v.getIf<K::ConditionBattle>()) extractConditionChangeContent(c->change);
  if (const auto* c = v.getIf<K::Common>()) extractCommonAbilityContent(c->content);
  if (const auto* d = v.getIf<K::DurationTimeCharacter>()) {
    extractAbilityTargetKind(d->target);
    extractInstantAbilityDurationTimeCharacterContent(d->content);
  }
  if (const auto* i = v.getIf<K::InstantCharacter>()) {
    extractAbilityTargetKind(i->target);
    extractInstantAbilityInstantCharacterContent(i->content);
  }
}

void AbilityElementExtractor::extractInstantAbilityInstantCharacterContent(
    const instant::InstantAbilityInstantCharacterContent& v) {
  using K = instant::InstantAbilityInstantCharacterContent;
  if (const auto* c = v.getIf<K::ConditionExtend>()) extractConditionTargetKind(c->condition);
}

void AbilityElementExtractor::extractInstantAbilityDurationTimeCharacterContent(
    const instant::InstantAbilityDurationTimeCharacterContent& v) {
  using K = instant::InstantAbilityDurationTimeCharacterContent;
  if (const auto* c = v.getIf<K::ConditionPrevent>()) extractConditionTargetKind(c->condition);
}

void AbilityElementExtractor::extractCommonAbilityContent(const during::CommonAbilityContent& v) {
  using K = during::CommonAbilityContent;
  // Battle contents have no target to look into and add nothing.
  if (const auto* c = v.getIf<K::Character>()) {
    extractAbilityTargetKind(c->target);
    extractCommonAbilityCharacterContent(c->content);
  }
}

// The element variants lead straight to an element target. The condition variants go through
// extractConditionTargetKind, so preventing or slaying a condition counts only when that condition
// is an element resistance.
void AbilityElementExtractor::extractCommonAbilityCharacterContent(const during::CommonAbilityCharacterContent& v) {
  using K = during::CommonAbilityCharacterContent;
  if (const auto* r = v.getIf<K::ElementResistance>()) extractElementTargetKind(r->element);
  if (const auto* c = v.getIf<K::ElementDamageCut>()) extractElementTargetKind(c->element);
  if (const auto* p = v.getIf<K::ConditionPrevent>()) extractConditionTargetKind(p->condition);
  if (const auto* s = v.getIf<K::ConditionSlayer>()) extractConditionTargetKind(s->condition);
  if (const auto* r = v.getIf<K::ResistanceToConditionEnemy>()) extractConditionTargetKind(r->condition);
  if (const auto* s = v.getIf<K::ConditionShare>()) extractConditionShareTargetKind(s->share);
}

void AbilityElementExtractor::extractConditionChangeContent(const cond::ConditionChangeContent& v) {
  using K = cond::ConditionChangeContent;
  if (const auto* r = v.getIf<K::ElementResistance>()) extractElementTargetKind(r->element);
  if (const auto* c = v.getIf<K::ElementDamageCut>()) extractElementTargetKind(c->element);
}

void AbilityElementExtractor::extractConditionTargetKind(const cond::ConditionTargetKind& v) {
  // Other conditions are ignored, which is why most callers can pass any condition here without
  // testing it first.
  if (const auto* r = v.getIf<cond::ConditionTargetKind::ElementResistance>()) extractElementTargetKind(r->element);
}

// Shares 4 to 9 are the resistances to Red to Black.
void AbilityElementExtractor::extractConditionShareTargetKind(const cond::ConditionShareTargetKind& v) {
  // The range test keeps the index within 0 to 5: share 4 becomes element 0 and share 9 becomes
  // element 5, while 3 or 10 adds nothing. The element then takes the converted path, like an
  // element target.
  if (v.value >= 4 && v.value <= 9) addElementKind(ElementKind{v.value - 4}, true);
}

void AbilityElementExtractor::extractCharacterFloatParameterKind(const during::CharacterFloatParameterKind& v) {
  using K = during::CharacterFloatParameterKind;
  if (const auto* r = v.getIf<K::Resistance>()) extractElementTargetKind(r->element);
  // A slayer parameter holds a condition, so it can reach an element one level further down,
  // through that condition's ElementResistance.
  if (const auto* c = v.getIf<K::ConditionSlayer>()) extractConditionTargetKind(c->condition);
}

void AbilityElementExtractor::extractAbilityTriggerPullerKind(const AbilityTriggerPullerKind& v) {
  using K = AbilityTriggerPullerKind;
  // The group filter is optional in these four pullers; None means no filter and so no element.
  const auto groups = [&](const lang::Option<OrCharacterGroup>& g) {
    optional(g, [&](const auto& list) { extractCharacterGroup(list); });
  };
  if (const auto* p = v.getIf<K::OneOfExceptMyself>()) groups(p->groups);
  if (const auto* p = v.getIf<K::OneOfParty>()) groups(p->groups);
  if (const auto* p = v.getIf<K::TotalOfExceptMyself>()) groups(p->groups);
  if (const auto* p = v.getIf<K::TotalOfParty>()) groups(p->groups);
}

void AbilityElementExtractor::extractAbilityTargetKind(const AbilityTargetKind& v) {
  using K = AbilityTargetKind;
  const auto groups = [&](const lang::Option<OrCharacterGroup>& g) {
    optional(g, [&](const auto& list) { extractCharacterGroup(list); });
  };
  if (const auto* t = v.getIf<K::ExceptMyself>()) groups(t->groups);
  if (const auto* t = v.getIf<K::Party>()) groups(t->groups);
  // Unlike the two targets above, this one holds its groups directly, so there is no None case.
  if (const auto* t = v.getIf<K::UnisonParty>()) extractCharacterGroup(t->groups);
}

// Each Element entry of the list is added, so a filter on either of two elements yields both.
// Groups of other kinds are skipped, and the flag false keeps the element unconverted.
void AbilityElementExtractor::extractCharacterGroup(const OrCharacterGroup& v) {
  for (const auto& g : v.value)
    if (const auto* e = g.getIf<CharacterGroup::Element>()) addElementKind(e->element, false);
}

void AbilityElementExtractor::extractElementTargetKind(const cond::ElementTargetKind& v) {
  // Element targets count from 1 and ElementKind from 0, so 1 becomes 0 and 6 becomes 5. Values
  // outside 1 to 6 name no single element here and add nothing.
  if (v.value >= 1 && v.value <= 6) addElementKind(ElementKind{v.value - 1}, true);
}

// With aimed set, the element is replaced by its converted counterpart before it is stored. The
// duplicate check in getElements therefore compares converted values, and an aimed element can
// merge with one taken from a character group.
void AbilityElementExtractor::addElementKind(ElementKind element, bool aimed) {
  extractedElements.push_back(aimed ? ElementKindTools::convertElementEnemyToRecommend(element) : element);
}

}  // namespace vavuzav::common::data::ability::element
