/*
 * Turns a list of ability entries into description texts, saying a shared trigger once in front of
 * the effects that depend on it. Entries are first grouped by trigger condition, and inside each
 * group by the target of their content. Each group is then phrased by the function for its kind,
 * and the results are returned as a list or joined with a delimiter. The groups hold pointers to
 * the caller's entries, so the entries must stay in place until the phrasing is done.
 */
#include "vavuzav/common/data/ability/description/AbilityGroupingDescriptionGenerator.hpp"

#include <utility>

#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using Kind = AbilityTriggerConditionKind;

// Empty texts are not skipped: "a", "" and "b" joined with "," give "a,,b".
std::string join(const std::vector<std::string>& texts, const std::string& delimiter) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += delimiter;
    out += texts[i];
  }
  return out;
}

// The group whose key matches: the first stored key of the same kind whose
// match, asked with the new condition, holds; else a new group at the end.
template <class Payload, class Condition>
AbilityTriggerGroup& groupFor(std::vector<AbilityTriggerGroup>& groups, Condition condition) {
  // The returned reference points into the vector and is valid only until the next group is added,
  // so the caller must finish with it before asking for another.
  for (auto& g : groups)
    if (const auto* p = g.key.getIf<Payload>(); p != nullptr && p->condition.match(condition)) return g;
  groups.push_back(AbilityTriggerGroup{Kind(Payload{std::move(condition)}), {}});
  return groups.back();
}

// The entry's address is stored, so it must refer to an element of the caller's list and not to a
// temporary. The condition is moved only after the loop, because each comparison still needs it.
void file(AbilityTriggerGroup& group, lang::Option<AbilityTargetKind> target, const AbilityDescriptionEntry& entry) {
  AbilityContentCondition condition(std::move(target));
  for (auto& c : group.contents)
    if (c.key.match(condition)) {
      c.entries.push_back(&entry);
      return;
    }
  group.contents.push_back(AbilityContentGroup{std::move(condition), {&entry}});
}

}  // namespace

std::string AbilityGroupingDescriptionGenerator::stringfy(const std::vector<AbilityDescriptionEntry>& entries,
                                                          bool newline) const {
  if (entries.empty()) return "";
  const std::vector<std::string> texts = stringfyWithoutJoin(entries);
  return join(texts, logicAssets_.getUiString(newline ? "ability_description_delimiter_newline"
                                                      : "ability_description_delimiter"));
}

std::vector<std::string> AbilityGroupingDescriptionGenerator::stringfyWithoutJoin(
    const std::vector<AbilityDescriptionEntry>& entries) const {
  std::vector<std::string> out;
  // Groups come in the order of their first entry, so a later entry moves up to its group. Entries
  // with triggers A, B, A give the text of both A entries before that of B.
  for (const AbilityTriggerGroup& g : groupByTrigger(entries)) {
    std::vector<std::string> texts;
    if (g.key.is<Kind::Instant>())
      texts = stringfyInstant(g.contents);
    else if (g.key.is<Kind::During>())
      texts = stringfyDuring(g.contents);
    else
      texts = stringfyOpening(g.key.as<Kind::Opening>());
    for (auto& t : texts) out.push_back(std::move(t));
  }
  return out;
}

std::vector<AbilityTriggerGroup> AbilityGroupingDescriptionGenerator::groupByTrigger(
    const std::vector<AbilityDescriptionEntry>& entries) const {
  std::vector<AbilityTriggerGroup> groups;
  for (const AbilityDescriptionEntry& e : entries) {
    if (const auto* i = e.trigger.getIf<AbilityTrigger::Instant>()) {
      const auto& s = *i->source;
      // The reference is used at once to file the entry, before the next entry can add a group and
      // move the vector's elements.
      auto& g = groupFor<Kind::Instant>(groups, InstantAbilityTriggerCondition(e.unisonable, s.precondition, s.trigger));
      file(g, AbilityContentCondition::getInstantTargetKind(s.content), e);
    } else if (const auto* d = e.trigger.getIf<AbilityTrigger::During>()) {
      const auto& s = *d->source;
      auto& g = groupFor<Kind::During>(groups, DuringAbilityTriggerCondition(e.unisonable, s.precondition, s.trigger));
      file(g, AbilityContentCondition::getDuringTargetKind(s.content), e);
    } else {
      // Every opening rule is a group of its own, also when two are equal.
      groups.push_back(AbilityTriggerGroup{
          Kind(Kind::Opening{e.unisonable, e.trigger.as<AbilityTrigger::Opening>().kind, e.difference}), {}});
    }
  }
  return groups;
}

std::vector<std::string> AbilityGroupingDescriptionGenerator::stringfyInstant(
    const std::vector<AbilityContentGroup>& contents) const {
  const std::string delimiter = logicAssets_.getUiString("ability_description_delimiter_content");
  // The prefix is that of the entry phrased last; the first-flip suffix,
  // once set, stays.
  std::string unison, precondition, trigger, suffix;
  std::vector<std::string> texts;
  for (const AbilityContentGroup& c : contents) {
    // Reset for each content group, so the first entry of every target is phrased as a first one
    // and those after it as later ones.
    bool later = false;
    std::vector<std::string> parts;
    for (const AbilityDescriptionEntry* e : c.entries) {
      const auto* i = e->trigger.getIf<AbilityTrigger::Instant>();
      if (i == nullptr) continue;
      const auto& s = *i->source;
      // A generator is made for each entry because each entry has its own difference.
      const AbilityDescriptionGenerator g(logicAssets_, e->difference.get());
      unison = g.stringfyUnisonable(e->unisonable);
      precondition = g.stringfyPrecondition(s.precondition, c.key.targetKind);
      trigger = g.stringfyInstantTrigger(s.trigger, c.key.targetKind);
      const bool initial = AbilityDescriptionGenerator::isInitialTrigger(s.trigger);
      const TriggerLimit limit = AbilityDescriptionGenerator::getContentTriggerLimit(s.trigger);
      // One initial entry whose content is not a continuation is enough to set the suffix for the
      // whole group.
      if (initial && !AbilityDescriptionGenerator::isContinuationInstantContent(s.content))
        suffix = g.stringfyInitialWithoutContinuation();
      parts.push_back(g.stringfyInstantContent(s.content, initial, limit, later));
      later = true;
    }
    texts.push_back(join(parts, delimiter));
  }
  // Keeps the suffix from appearing twice when the trigger phrase is already the same text. An
  // empty trigger with a suffix set becomes just the suffix.
  if (trigger != suffix) trigger += suffix;
  // Without a prefix there is nothing to share, so each content group stays a text of its own. Two
  // targets then give two texts, while with a prefix they are joined into one.
  if (unison.empty() && trigger.empty() && precondition.empty()) return texts;
  return {unison + precondition + trigger + join(texts, delimiter)};
}

// Works like the instant version, but the precondition and trigger are phrased together as one
// condition and there is no suffix.
std::vector<std::string> AbilityGroupingDescriptionGenerator::stringfyDuring(
    const std::vector<AbilityContentGroup>& contents) const {
  const std::string delimiter = logicAssets_.getUiString("ability_description_delimiter_content");
  std::string unison, condition;
  std::vector<std::string> texts;
  for (const AbilityContentGroup& c : contents) {
    bool later = false;
    std::vector<std::string> parts;
    for (const AbilityDescriptionEntry* e : c.entries) {
      const auto* d = e->trigger.getIf<AbilityTrigger::During>();
      if (d == nullptr) continue;
      const auto& s = *d->source;
      const AbilityDescriptionGenerator g(logicAssets_, e->difference.get());
      unison = g.stringfyUnisonable(e->unisonable);
      // As with the unison text, each entry overwrites the condition, so the prefix comes from the
      // last entry phrased.
      condition = g.stringfyPreconditionAndDuringTrigger(s.precondition, s.trigger, c.key.targetKind);
      const TriggerLimit limit = AbilityDescriptionGenerator::getContentDuringTriggerLimit(s.trigger);
      parts.push_back(g.stringfyCommonContent(s.content, limit, later));
      later = true;
    }
    texts.push_back(join(parts, delimiter));
  }
  // Two content groups with no unison or condition text give two separate texts; otherwise they
  // become one text behind the prefix.
  if (unison.empty() && condition.empty()) return texts;
  return {unison + condition + join(texts, delimiter)};
}

// Gives exactly one text, made from the key alone, since an opening group is created with no
// contents.
std::vector<std::string> AbilityGroupingDescriptionGenerator::stringfyOpening(
    const AbilityTriggerConditionKind::Opening& opening) const {
  const AbilityDescriptionGenerator g(logicAssets_, opening.difference.get());
  return {g.stringfyOpening(opening.unisonable, opening.opening)};
}

}  // namespace vavuzav::common::data::ability::description
