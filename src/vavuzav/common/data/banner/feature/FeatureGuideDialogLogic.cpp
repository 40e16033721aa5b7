/*
 * Copies a guide dialog's frequency, title and text out of its row and leaves the link and pop
 * kind to the transition base.
 */
#include "vavuzav/common/data/banner/feature/FeatureGuideDialogLogic.hpp"

#include <utility>

namespace vavuzav::common::data::banner::feature {

FeatureGuideDialogLogic::FeatureGuideDialogLogic(lang::Int id, const FeatureGuideDialogValues& values,
                                                 std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic)
    : FeatureTransitionLogic(values.link, values.pop_kind, std::move(globalLogic)),
      id_(id),
      frequency_(values.frequency),
      title_(values.title),
      text_(values.text) {}

lang::Option<time::AppTime> FeatureGuideDialogLogic::getStartTime() const {
  // An unlimited period has no range to read, so this check must come before get().
  if (getPeriod().isNone()) return lang::None;
  return lang::Some(getPeriod().get().startTime());
}

}  // namespace vavuzav::common::data::banner::feature
