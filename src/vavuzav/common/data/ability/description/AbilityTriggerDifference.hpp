#pragma once
// Which categories of numbers differ between two versions of one rule (the
// same master row resolved at two powers): the threshold of the rule's own
// trigger, the threshold of its precondition, the strength of its effect and
// the duration of a timed effect. The walk runs once, in the constructor, in
// the order precondition, trigger, content; each comparison sets its flag
// (a later one of the same flag replaces an earlier). Targets, pullers,
// groups, limits and kinds are never compared. Two rules whose constructors
// differ where numbers are compared raise ClientError 2327.
//
// The conversions wrap a text in the highlight template when its category
// differs and return it untouched (with no lookup) otherwise.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::description {

class AbilityTriggerDifference {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.description.AbilityTriggerDifference";
  static constexpr double EPSILON = 0.000001;
  static constexpr lang::Int kNotSameStructCode = 2327;
  static constexpr std::string_view kHighlightKey =
      "mana_board_learn_window_ability_additional_learned_description_difference";

  // The container must outlive the difference.
  AbilityTriggerDifference(const AbilityTrigger& current, const AbilityTrigger& other,
                           const master::runtime::ILogicAssetContainer& logicAssets);

  std::string convertThreshold(const std::string& text, bool isPrecondition) const;
  std::string convertStrength(const std::string& text) const;
  std::string convertFrame(const std::string& text) const;
  std::string surroundIfDiff(bool different, const std::string& text) const;

  static bool notEqualsFloat(double a, double b);
  static error::ClientError createNotSameTreeStructError();

  bool differentThreshold = false;
  bool differentStrength = false;
  bool differentPreconditionThreshold = false;
  bool differentFrame = false;

 private:
  const master::runtime::ILogicAssetContainer* logicAssets_;
};

}  // namespace vavuzav::common::data::ability::description
