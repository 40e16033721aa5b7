/*
 * Looks up a screen colour preset by id and flattens its row into a vector of numbers. The table
 * is obtained once in the constructor and shared by later lookups, each of which builds a new
 * vector.
 */
#include "vavuzav/common/data/story/ScenarioScreenColorEffectPresetLogic.hpp"

#include "vavuzav/common/data/story/StoryTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::story {

ScenarioScreenColorEffectPresetLogic::ScenarioScreenColorEffectPresetLogic(
    const master::runtime::ILogicAssetContainer& logicAssets)
    : table_(logicAssets.getMasterTable<ScreenColorEffectPresetTable>()) {
  // The result is dropped on purpose: an error raised by get_data appears at construction rather
  // than at the first lookup.
  table_->get_data();
}

std::vector<double> ScenarioScreenColorEffectPresetLogic::getPresetMatrix(const std::string& presetId) const {
  return toMatrix(*table_->get_data().get(presetId));
}

std::vector<double> ScenarioScreenColorEffectPresetLogic::toMatrix(const ScreenColorEffectPresetValues& m) {
  // The entry at row r and column c lands at index r * 5 + c, so m23 is at 13.
  return {m.m00, m.m01, m.m02, m.m03, m.m04, m.m10, m.m11, m.m12, m.m13, m.m14,
          m.m20, m.m21, m.m22, m.m23, m.m24, m.m30, m.m31, m.m32, m.m33, m.m34};
}

}  // namespace vavuzav::common::data::story
