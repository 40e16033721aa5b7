#pragma once
// The colour matrices of the screen colour presets: a preset's 4 x 5
// matrix as twenty numbers in row-major order (m00 ... m04, m10 ... m34),
// always twenty. A preset id the table lacks fails with 8601.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/story/ScreenColorEffectPresetValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::story {

class ScreenColorEffectPresetTable;

class ScenarioScreenColorEffectPresetLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.story.ScenarioScreenColorEffectPresetLogic";

  explicit ScenarioScreenColorEffectPresetLogic(const master::runtime::ILogicAssetContainer& logicAssets);

  std::vector<double> getPresetMatrix(const std::string& presetId) const;
  static std::vector<double> toMatrix(const ScreenColorEffectPresetValues& row);

 private:
  std::shared_ptr<ScreenColorEffectPresetTable> table_;
};

}  // namespace vavuzav::common::data::story
