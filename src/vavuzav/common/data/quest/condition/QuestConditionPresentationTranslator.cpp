/*
 * Sorts a quest's conditions into met and unmet and turns both lists into texts. Each translate
 * method gathers conditions from the quest, from its startable logic or from both, tests each one
 * once and hands the two lists to present. present orders them and asks each condition for the
 * texts that fit its list. The tests use the player or party passed in, whereas the texts are
 * given only global.
 */
#include "vavuzav/common/data/quest/condition/QuestConditionPresentationTranslator.hpp"

#include <algorithm>
#include <utility>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleStartableLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/condition/QuestItemStartableCondition.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableCondition.hpp"

namespace vavuzav::common::data::quest::condition {

namespace {

using Messages = QuestConditionPresentationTranslator::Messages;
using Condition = QuestConditionPresentationTranslator::Condition;

// The startable logic of a battle quest that has one.
lang::Option<std::shared_ptr<const battle::BattleStartableLogic>> startableOf(const common::QuestLogic& quest) {
  // The kind is tested first because asking a story quest for its battle detail can fail; the
  // single-play factory throws there. None lets callers treat a story quest like a battle without
  // startable logic.
  if (!quest.isBattle()) return lang::None;
  return quest.getBattleDetail()->getStartableLogic();
}

}  // namespace

lang::Int QuestConditionPresentationTranslator::compareByDisplayOrder(const PresentableQuestCondition& a,
                                                                      const PresentableQuestCondition& b) {
  // Compares instead of subtracting, so far-apart orders cannot overflow.
  const lang::Int x = a.getDisplayOrder();
  const lang::Int y = b.getDisplayOrder();
  if (x < y) return -1;
  return x > y ? 1 : 0;
}

// One condition may give several texts or none, so positions in the result do not match positions
// in conditions.
std::vector<std::string> QuestConditionPresentationTranslator::flattenMessages(
    const std::vector<Condition>& conditions, const std::function<std::vector<std::string>(const Condition&)>& f) {
  std::vector<std::string> out;
  for (const auto& c : conditions) {
    auto texts = f(c);
    // texts is a local copy, so its strings can be moved out.
    out.insert(out.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
  }
  return out;
}

Messages QuestConditionPresentationTranslator::present(std::vector<Condition> met, std::vector<Condition> unmet) const {
  // The sorts must be stable to keep the gathering order among equals: orders 120, 110, 110 become
  // the first 110, the second 110, then 120. The lists come by value, so sorting them touches
  // nothing of the quest's.
  const auto byOrder = [](const Condition& a, const Condition& b) { return compareByDisplayOrder(*a, *b) < 0; };
  std::stable_sort(met.begin(), met.end(), byOrder);
  std::stable_sort(unmet.begin(), unmet.end(), byOrder);
  auto& global = *globalLogic;
  Messages out;
  out.satisfied = flattenMessages(met, [&](const Condition& c) { return c->getReadableMessages(global); });
  out.unsatisfied =
      flattenMessages(unmet, [&](const Condition& c) { return c->getReadableMessagesWhenUnselectable(global); });
  return out;
}

Messages QuestConditionPresentationTranslator::translateSelectableAndStartableConditions(
    const player::PlayerPeek& player, const common::QuestLogic& quest) const {
  std::vector<Condition> met;
  std::vector<Condition> unmet;
  // Selectable conditions are gathered before item conditions, so they come first where display
  // orders are equal.
  for (const auto& c : quest.getSelectableConditions()) (c->satisfied(player) ? met : unmet).push_back(c);
  // startable lives through the whole if block and keeps the logic alive while its conditions are
  // walked.
  if (const auto startable = startableOf(quest); startable.isSome()) {
    for (const auto& c : startable.get()->getItemStartableConditions())
      (c->satisfied(player) ? met : unmet).push_back(c);
  }
  return present(std::move(met), std::move(unmet));
}

Messages QuestConditionPresentationTranslator::translateItemStartableConditions(const player::PlayerPeek& player,
                                                                                const common::QuestLogic& quest) const {
  std::vector<Condition> met;
  std::vector<Condition> unmet;
  if (const auto startable = startableOf(quest); startable.isSome()) {
    for (const auto& c : startable.get()->getItemStartableConditions())
      (c->satisfied(player) ? met : unmet).push_back(c);
  }
  // Without startable logic both lists are empty, and so are both sets of texts.
  return present(std::move(met), std::move(unmet));
}

Messages QuestConditionPresentationTranslator::translatePartyStartableConditions(const player::PlayerPeek&,
                                                                                 const common::QuestLogic& quest,
                                                                                 const party::PartyPeek& party) const {
  std::vector<Condition> met;
  std::vector<Condition> unmet;
  if (const auto startable = startableOf(quest); startable.isSome()) {
    // Party conditions are judged by the PartyPeek, so the result speaks of this party and must be
    // asked for again when it changes.
    for (const auto& c : startable.get()->getPartyStartableConditions())
      (c->satisfied(party) ? met : unmet).push_back(c);
  }
  return present(std::move(met), std::move(unmet));
}

}  // namespace vavuzav::common::data::quest::condition
