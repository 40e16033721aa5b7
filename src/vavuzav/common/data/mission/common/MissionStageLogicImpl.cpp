/*
 * Answers for one stage from the mission's progress and the row's target, both set at
 * construction, and gathers the row's rewards into one list. Only the name is worked out later,
 * through the mission and the name template.
 */
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"

#include <algorithm>
#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/mission/common/MissionLogic.hpp"
#include "vavuzav/common/data/mission/common/MissionNameTemplate.hpp"

namespace vavuzav::common::data::mission::common {

MissionStageLogicImpl::MissionStageLogicImpl(std::weak_ptr<const MissionLogic> missionLogic, double progress,
                                             lang::Int stageId, MissionRewardValues row,
                                             std::shared_ptr<const MissionNameTemplate> missionNameTemplate)
    : missionLogic(std::move(missionLogic)),
      progress(progress),
      stageId(stageId),
      values(std::move(row)),
      missionNameTemplate(std::move(missionNameTemplate)) {
  rewardKinds.push_back(values.reward1_kind);
  // An empty second reward leaves no gap: a third one then moves up to second place.
  if (values.reward2_kind.isSome()) rewardKinds.push_back(values.reward2_kind.get());
  if (values.reward3_kind.isSome()) rewardKinds.push_back(values.reward3_kind.get());
}

bool MissionStageLogicImpl::isCompleted() const { return values.target_progress <= progress; }

bool MissionStageLogicImpl::hasRewardCharacter() const {
  return std::any_of(rewardKinds.begin(), rewardKinds.end(),
                     [](const MissionRewardKind& k) { return k.is<MissionRewardKind::Character>(); });
}

double MissionStageLogicImpl::getProgressRate() const {
  const double target = values.target_progress;
  // Tested before the division, since 0 / 0 would give NaN.
  if (target == 0) return 1.0;
  // For a target of 40, progress 30 gives 0.75, 50 gives 1 and a negative value gives 0.
  return std::max(std::min(progress / target, 1.0), 0.0);
}

// Capped at the target but not at zero, so a negative progress shows as it is.
double MissionStageLogicImpl::getDisplayProgress() const { return std::min(progress, values.target_progress); }

std::string MissionStageLogicImpl::getMissionName() {
  if (missionName.isNone()) {
    const auto mission = missionLogic.lock();
    if (!mission) throw lang::TextError("the mission of this stage is no longer held");
    // Stored only after execute returns, so a failed expansion is tried again on the next call.
    missionName = lang::Some(missionNameTemplate->execute(*mission, *this));
  }
  return missionName.get();
}

}  // namespace vavuzav::common::data::mission::common
