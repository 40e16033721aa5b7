/*
 * Turns a mission identity and a progress value into a newly built mission of the matching kind.
 * getMission tests the alternatives of the identity one after another and hands the plain id to
 * that kind's create, together with the name template and logic assets held here. Collect-item
 * event missions can also be asked for directly, through the same code.
 */
#include "vavuzav/common/data/mission/repository/MissionRepository.hpp"

#include <utility>

#include "vavuzav/common/data/mission/daily/DailyMissionLogic.hpp"
#include "vavuzav/common/data/mission/degree/DegreeMissionLogic.hpp"
#include "vavuzav/common/data/mission/event/EventMissionLogic.hpp"
#include "vavuzav/common/data/mission/regular/RegularMissionLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"

namespace vavuzav::common::data::mission::repository {

// globalLogic is used only to fetch the container and is not kept.
MissionRepository::MissionRepository(std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
                                     context::global::GlobalLogicForSection& globalLogic)
    : MissionRepository(std::move(missionNameTemplate), globalLogic.getLogicAssets()) {}

MissionRepository::MissionRepository(std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : missionNameTemplate(std::move(missionNameTemplate)), logicAssets(std::move(logicAssets)) {}

std::shared_ptr<common::MissionLogic> MissionRepository::getMission(const id::MissionIdKind& kind,
                                                                    double progress) const {
  // The create functions take the container by reference, so logicAssets must not be null by the
  // time a mission is asked for.
  const auto& assets = *logicAssets;
  if (const auto* m = kind.getIf<id::MissionIdKind::Regular>())
    return regular::RegularMissionLogic::create(m->value.value, progress, missionNameTemplate, assets);
  if (const auto* m = kind.getIf<id::MissionIdKind::Daily>())
    return daily::DailyMissionLogic::create(m->value.value, progress, missionNameTemplate, assets);
  if (const auto* m = kind.getIf<id::MissionIdKind::Event>())
    return event::EventMissionLogic::create(m->value.value, progress, missionNameTemplate, assets);
  // Goes through the public method, so both ways of asking build the mission alike; the result
  // converts to the base pointer.
  if (const auto* m = kind.getIf<id::MissionIdKind::CollectItemEvent>())
    return getCollectItemEventMission(m->value.value, progress);
  // Degree is what remains after the four tests. A kind added to MissionIdKind without a branch
  // above would also arrive here and be read as a Degree.
  return degree::DegreeMissionLogic::create(kind.as<id::MissionIdKind::Degree>().value.value, progress,
                                            missionNameTemplate, assets);
}

// Keeps the concrete type for callers that already know the id belongs to a collect-item event.
std::shared_ptr<collectItemEvent::CollectItemEventMissionLogic> MissionRepository::getCollectItemEventMission(
    lang::Int id, double progress) const {
  return collectItemEvent::CollectItemEventMissionLogic::create(id, progress, missionNameTemplate, *logicAssets);
}

}  // namespace vavuzav::common::data::mission::repository
