/*
 * Answers questions about a mission from its row values and its sorted stage list. The constructor
 * leaves that list empty; buildStages or a category's own create fills it through keepSorted, and
 * the stage lookups must come after that. The current and the last completed stage are worked out
 * on each call from what the stages themselves report, so no separate position has to be kept in
 * step.
 */
#include "vavuzav/common/data/mission/common/MissionLogicImpl.hpp"

#include <algorithm>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::mission::common {

namespace {

// The isNone tests come first so that get is never reached on an absent bound; with neither bound
// the answer is true.
bool within(const lang::Option<time::AppTime>& start, const lang::Option<time::AppTime>& end, time::AppTime now) {
  return (start.isNone() || start.get() <= now) && (end.isNone() || now <= end.get());
}

}  // namespace

MissionLogicImpl::MissionLogicImpl(id::MissionIdKind idKind, std::string_view className, MissionValues missionValues,
                                   double progress)
    : idKind(std::move(idKind)), className(className), missionValues(std::move(missionValues)), progress(progress) {}

std::string MissionLogicImpl::toString() const {
  return "[" + className + " id: " + lang::show(idKind.visit([](const auto& c) { return c.value.value; })) + "]";
}

// Matches the stage number, not the list position; with duplicate numbers the earlier row wins.
std::shared_ptr<MissionStageLogic> MissionLogicImpl::getStageAt(lang::Int stage) const {
  for (const auto& s : stageLogics)
    if (s->getMissionStageId() == stage) return s;
  throw error::ClientError(STAGE_NOT_FOUND,
                           lang::intToText(stage) + " 不存在于 ID: " + lang::show(idKind) + " 中");
}

lang::Option<double> MissionLogicImpl::getRemainingTime(time::AppTime now) const {
  if (missionValues.enable_end_time.isNone()) return lang::None;
  // With an end at 5000 ms and now at 7000 the difference is -2000, reported as 0.
  return lang::Some(std::max(0.0, missionValues.enable_end_time.get().ms() - now.ms()));
}

lang::Option<std::shared_ptr<MissionStageLogic>> MissionLogicImpl::getLastCompletedStage() const {
  lang::Option<std::shared_ptr<MissionStageLogic>> last;
  for (const auto& s : stageLogics) {
    // Stages 1 done, 2 open, 3 done give stage 1, and an open first stage gives none.
    if (!s->isCompleted()) break;
    last = lang::Some(s);
  }
  return last;
}

std::shared_ptr<MissionStageLogic> MissionLogicImpl::getCurrentStage() const {
  // getStageAt throws on an empty list, so back below never runs without elements.
  if (stageLogics.empty()) return getStageAt(1);
  for (const auto& s : stageLogics)
    if (!s->isCompleted()) return s;
  return stageLogics.back();
}

bool MissionLogicImpl::duringShowPeriod(time::AppTime now) const {
  return within(missionValues.show_start_time, missionValues.show_end_time, now);
}

bool MissionLogicImpl::duringEnablePeriod(time::AppTime now) const {
  return within(missionValues.enable_start_time, missionValues.enable_end_time, now);
}

std::vector<std::shared_ptr<MissionStageLogicImpl>> MissionLogicImpl::buildStages(
    const std::vector<std::pair<lang::Int, MissionRewardValues>>& rows,
    const std::shared_ptr<const MissionNameTemplate>& missionNameTemplate) {
  std::vector<std::shared_ptr<MissionStageLogicImpl>> built;
  std::vector<std::shared_ptr<MissionStageLogic>> all;
  // shared_from_this needs a shared pointer that already owns the mission, so buildStages can't be
  // called from a constructor.
  const std::weak_ptr<const MissionLogic> self = std::static_pointer_cast<const MissionLogic>(shared_from_this());
  for (const auto& [stage, row] : rows) {
    auto s = std::make_shared<MissionStageLogicImpl>(self, progress, stage, row, missionNameTemplate);
    built.push_back(s);
    all.push_back(s);
  }
  keepSorted(std::move(all));
  return built;
}

void MissionLogicImpl::keepSorted(std::vector<std::shared_ptr<MissionStageLogic>> tableOrder) {
  // Stable, so stages with equal numbers keep their table order.
  std::stable_sort(tableOrder.begin(), tableOrder.end(), [](const auto& a, const auto& b) {
    return a->getMissionStageId() < b->getMissionStageId();
  });
  stageLogics = std::move(tableOrder);
}

}  // namespace vavuzav::common::data::mission::common
