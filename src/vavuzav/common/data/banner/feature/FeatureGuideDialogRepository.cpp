/*
 * Builds the guide dialogs afresh from the master table and narrows them in steps: all rows, then
 * the viewable ones, then those the player's records still leave open, of which the best ranked is
 * returned. Each step calls the one before it and owns the vector it gets, so dialogs can be moved
 * onward without touching shared state. The facade supplies both the table and the time.
 */
#include "vavuzav/common/data/banner/feature/FeatureGuideDialogRepository.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"
#include "vavuzav/common/tools/DateUtil.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::banner::feature {

namespace {

using F = FeatureGuideDialogFrequencyKind;

// Negative: `a` shows first.
int compareCandidates(const FeatureGuideDialogLogic& a, const FeatureGuideDialogLogic& b) {
  const bool onceA = a.get_frequency() == F::Once;
  const bool onceB = b.get_frequency() == F::Once;
  if (onceA != onceB) return onceA ? -1 : 1;
  const auto startA = a.getStartTime();
  const auto startB = b.getStartTime();
  // Past this test both starts are present or both are absent, so the single check on startA below
  // guards both get() calls.
  if (startA.isNone() != startB.isNone()) return startA.isNone() ? -1 : 1;
  if (startA.isNone()) return 0;
  const double ta = time::AppTime::getTime(startA.get());
  const double tb = time::AppTime::getTime(startB.get());
  if (ta == tb) return 0;
  // With starts at 2000 and 1000 the result is -1, which puts the later start first.
  return ta > tb ? -1 : 1;
}

}  // namespace

FeatureGuideDialogRepository::FeatureGuideDialogRepository(std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic)
    : globalLogic_(std::move(globalLogic)) {}

std::vector<FeatureGuideDialogLogic> FeatureGuideDialogRepository::getDialogs() const {
  const auto& data = globalLogic_->getLogicAssets()->getMasterTable<FeatureGuideDialogTable>()->get_data();
  std::vector<FeatureGuideDialogLogic> out;
  for (const auto& id : data.rawKeys()) out.emplace_back(id, *data.get(id), globalLogic_);
  return out;
}

std::vector<FeatureGuideDialogLogic> FeatureGuideDialogRepository::getViewableDialogs() const {
  std::vector<FeatureGuideDialogLogic> out;
  for (auto& dialog : getDialogs()) {
    if (dialog.isViewable()) out.push_back(std::move(dialog));
  }
  return out;
}

lang::Option<FeatureGuideDialogLogic> FeatureGuideDialogRepository::getUncompletedFeatureGuide(
    const std::vector<localStore::StoredFeatureGuideDialogData>& records) const {
  const auto now = globalLogic_->getTime();
  std::vector<FeatureGuideDialogLogic> candidates;
  for (auto& dialog : getViewableDialogs()) {
    const auto record = std::find_if(records.begin(), records.end(), [&](const auto& r) {
      return r.completedId.value == dialog.getId();
    });
    // The end() test must stay first, as it keeps the missing record from being dereferenced. With
    // a record present, only PerDay can still qualify.
    const bool candidate = record == records.end() || (dialog.get_frequency() == F::PerDay &&
                                                       !tools::DateUtil::isSameDay(record->displayDate, now));
    if (candidate) candidates.push_back(std::move(dialog));
  }
  if (candidates.empty()) return lang::None;
  // Candidates that compare equal keep their table order, so the earlier row wins a tie.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const FeatureGuideDialogLogic& a, const FeatureGuideDialogLogic& b) {
                     return compareCandidates(a, b) < 0;
                   });
  return lang::Some(std::move(candidates.front()));
}

}  // namespace vavuzav::common::data::banner::feature
