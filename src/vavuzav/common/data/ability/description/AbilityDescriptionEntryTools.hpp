#pragma once
// The entries that an ability holder hands the text assembly: one per rule,
// in rule order, each with the rule's unisonable flag and, for a difference
// text, the rule's difference against the other holder's rule at the same
// position. An other holder with fewer rules is a shape fault (ClientError
// 2327), never a read past its end.
#include <cstddef>
#include <functional>
#include <vector>

#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/description/AbilityGroupingDescriptionGenerator.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::description {

struct AbilityDescriptionEntryTools {
  static std::vector<AbilityDescriptionEntry> plain(const std::vector<AbilityTrigger>& triggers,
                                                    const std::function<bool(std::size_t)>& unisonable);
  static std::vector<AbilityDescriptionEntry> withDifferences(
      const std::vector<AbilityTrigger>& triggers, const std::function<bool(std::size_t)>& unisonable,
      const std::vector<AbilityTrigger>& other, const master::runtime::ILogicAssetContainer& logicAssets);
};

}  // namespace vavuzav::common::data::ability::description
