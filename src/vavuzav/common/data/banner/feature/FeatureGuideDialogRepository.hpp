#pragma once
// The feature guide dialogs: every row in table order, those the main
// transition rule shows now, and the one to show next given the stored
// records of the dialogs shown before. Built anew for every request; it
// never writes the records (the stored miscellaneous data does).
//
// A dialog without a record is a candidate; a PerDay dialog is one again
// on a later game day than its record's showing (the day turns at the
// daily reset); a Once dialog with a record never is. Of several
// candidates Once dialogs come first, then those without a period, then
// the later start.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/banner/feature/FeatureGuideDialogLogic.hpp"
#include "vavuzav/common/data/banner/feature/GlobalLogicForFeatureTransition.hpp"
#include "vavuzav/common/data/localStore/StoredFeatureGuideDialogData.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureGuideDialogRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureGuideDialogRepository";

  explicit FeatureGuideDialogRepository(std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic);

  std::vector<FeatureGuideDialogLogic> getDialogs() const;
  std::vector<FeatureGuideDialogLogic> getViewableDialogs() const;
  // Of several records of one dialog only the first counts.
  lang::Option<FeatureGuideDialogLogic> getUncompletedFeatureGuide(
      const std::vector<localStore::StoredFeatureGuideDialogData>& records) const;

 private:
  std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic_;
};

}  // namespace vavuzav::common::data::banner::feature
