#pragma once
// One feature guide dialog: a titled text that points to a feature, shown
// once or at most once per game day, over the transition rules of its row.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/banner/feature/FeatureGuideDialogFrequencyKind.hpp"
#include "vavuzav/common/data/banner/feature/FeatureGuideDialogValues.hpp"
#include "vavuzav/common/data/banner/feature/FeatureTransitionLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureGuideDialogLogic final : public FeatureTransitionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureGuideDialogLogic";

  FeatureGuideDialogLogic(lang::Int id, const FeatureGuideDialogValues& values,
                          std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic);

  lang::Int getId() const noexcept { return id_; }
  FeatureGuideDialogFrequencyKind get_frequency() const noexcept { return frequency_; }
  const std::string& get_title() const noexcept { return title_; }
  const std::string& get_text() const noexcept { return text_; }
  // None for an unlimited period.
  lang::Option<time::AppTime> getStartTime() const;

 private:
  lang::Int id_;
  FeatureGuideDialogFrequencyKind frequency_;
  std::string title_;
  std::string text_;
};

}  // namespace vavuzav::common::data::banner::feature
