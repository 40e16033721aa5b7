/*
 * Pairs each rule with its flag and, for comparisons, with a difference object that the text
 * assembly later uses to mark numbers.
 */
#include "vavuzav/common/data/ability/description/AbilityDescriptionEntryTools.hpp"

#include <memory>

namespace vavuzav::common::data::ability::description {

std::vector<AbilityDescriptionEntry> AbilityDescriptionEntryTools::plain(
    const std::vector<AbilityTrigger>& triggers, const std::function<bool(std::size_t)>& unisonable) {
  std::vector<AbilityDescriptionEntry> entries;
  entries.reserve(triggers.size());
  // The null difference leaves the numbers unmarked.
  for (std::size_t i = 0; i < triggers.size(); ++i) entries.push_back({triggers[i], unisonable(i), nullptr});
  return entries;
}

std::vector<AbilityDescriptionEntry> AbilityDescriptionEntryTools::withDifferences(
    const std::vector<AbilityTrigger>& triggers, const std::function<bool(std::size_t)>& unisonable,
    const std::vector<AbilityTrigger>& other, const master::runtime::ILogicAssetContainer& logicAssets) {
  std::vector<AbilityDescriptionEntry> entries;
  entries.reserve(triggers.size());
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    // Must come before other[i] is read. With 3 rules against 2 it throws at index 2, and the two
    // entries already built are dropped; surplus rules in the other list are never looked at.
    if (i >= other.size()) throw AbilityTriggerDifference::createNotSameTreeStructError();
    entries.push_back({triggers[i], unisonable(i),
                       std::make_shared<const AbilityTriggerDifference>(triggers[i], other[i], logicAssets)});
  }
  return entries;
}

}  // namespace vavuzav::common::data::ability::description
