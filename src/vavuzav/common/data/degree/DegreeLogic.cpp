/*
 * Combines a title's master row with a progress record held separately as an optional. The
 * progress getters all go through progress(), which throws 2540 while no record is set; completion
 * and rate build on those getters. Only formatting a value works without a record.
 */
#include "vavuzav/common/data/degree/DegreeLogic.hpp"

#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/mission/common/MissionPatternKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::degree {

DegreeLogic::DegreeLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(id), logicAssets(std::move(assets)), values(logicAssets->getMasterTable<DegreeTable>()->get_data().get(id)) {}

// The field name serves only the error text, to show which getter was called too early. The
// reference points into progressValues.
const item::DegreeProgressValues& DegreeLogic::progress(std::string_view field) const {
  const auto* record = progressValues.getIf();
  if (!record) throw error::ClientError(2540, "称号进度信息未设置: " + std::string(field));
  return *record;
}

bool DegreeLogic::isNew() const { return progress("isNew").isNew; }

double DegreeLogic::getTargetValue() const { return progress("targetValue").targetValue; }

double DegreeLogic::getProgressValue() const { return progress("progressValue").progressValue; }

bool DegreeLogic::isCompleted() const {
  const double target = getTargetValue();
  // Reaching the target exactly counts as complete.
  return target <= getProgressValue();
}

double DegreeLogic::getProgressRate() const {
  const double progressed = getProgressValue();
  const double target = getTargetValue();
  // Avoids dividing by zero: with a target of 0, any positive progress is a full rate and none is
  // 0.
  if (target == 0) return progressed > 0 ? 1.0 : 0.0;
  double rate = progressed / target;
  // Keeps the rate within 0 to 1: progress 12 of 10 gives 1.2 and is cut to 1, while 3 of 4 stays
  // 0.75.
  if (rate > 1) rate = 1;
  if (rate < 0) rate = 0;
  return rate;
}

std::string DegreeLogic::getFormattedValue(double value) const {
  // The mission pattern decides how the value is written; without a record or a pattern it falls
  // back to the plain number.
  if (const auto* record = progressValues.getIf(); record && record->missionPattern.isSome()) {
    return mission::common::MissionPatternKindTools::formatProgressValue(record->missionPattern.get(), value);
  }
  return lang::numberToText(value);
}

}  // namespace vavuzav::common::data::degree
