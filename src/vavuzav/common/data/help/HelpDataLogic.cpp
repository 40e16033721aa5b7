/*
 * Resolves a help entry's label and decides whether it is shown, taking UI strings and the current
 * time from the shared global logic at each call.
 */
#include "vavuzav/common/data/help/HelpDataLogic.hpp"

#include <utility>

#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::help {

HelpDataLogic::HelpDataLogic(master::generated::HelpId id, std::shared_ptr<const HelpValues> values,
                             std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : id_(std::move(id)), values_(std::move(values)), globalLogic_(std::move(globalLogic)) {}

std::string HelpDataLogic::getLabel() const { return globalLogic_->getLogicAssets()->getUiString(values_->label_string_id); }

namespace {

// Both sides of a comparison pass through here, so fractions of a second never decide.
double seconds(time::AppTime t) { return time::AppTime::getTime(time::AppTime::toSecondsAccuracy(t)); }

}  // namespace

// With a start of 100 and an end of 200, seconds 100 and 200 are shown, 99 and 201 are not.
bool HelpDataLogic::isActiveAt(time::AppTime at) const {
  const double t = seconds(at);
  if (values_->show_start_time.isSome() && seconds(values_->show_start_time.get()) > t) return false;
  return values_->show_end_time.isNone() || t <= seconds(values_->show_end_time.get());
}

bool HelpDataLogic::isActive() const { return isActiveAt(globalLogic_->getTime()); }

}  // namespace vavuzav::common::data::help
