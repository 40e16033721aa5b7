/*
 * Turns a party's slots into plain member lists for the conditions to test, dropping the empty
 * ones and keeping the slot order of those left.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"

#include "vavuzav/common/data/party/PartyPeek.hpp"

namespace vavuzav::common::data::quest::condition {

namespace {

template <class Slots>
void appendFilled(std::vector<QuestPartyStartableCondition::Member>& out, const Slots& slots) {
  // Null marks an empty slot; skipping it here lets callers dereference a member unchecked.
  for (const auto& member : slots)
    if (member) out.push_back(member);
}

}  // namespace

std::vector<QuestPartyStartableCondition::Member> QuestPartyStartableCondition::mainMembers(
    const party::PartyPeek& party) {
  std::vector<Member> out;
  appendFilled(out, party.getMainCharacters());
  return out;
}

std::vector<QuestPartyStartableCondition::Member> QuestPartyStartableCondition::allMembers(
    const party::PartyPeek& party) {
  std::vector<Member> out;
  appendFilled(out, party.getAllCharacters());
  return out;
}

}  // namespace vavuzav::common::data::quest::condition
