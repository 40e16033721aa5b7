#pragma once
// The text of an ability's rules: each rule's text, the marker of a rule
// that is not lent to a unison partner in front of it, the texts joined by
// the delimiter UI string (the line-break one when asked). Until the
// phrasing of rules from their text templates exists, a rule's text is its
// text form.
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::description {

struct AbilityDescriptionEntry {
  AbilityTrigger trigger;
  bool unisonable = true;
};

class AbilityGroupingDescriptionGenerator {
 public:
  explicit AbilityGroupingDescriptionGenerator(const master::runtime::ILogicAssetContainer& logicAssets)
      : logicAssets_(logicAssets) {}
  std::string stringfy(const std::vector<AbilityDescriptionEntry>& entries, bool newline) const;

 private:
  const master::runtime::ILogicAssetContainer& logicAssets_;
};

}  // namespace vavuzav::common::data::ability::description
