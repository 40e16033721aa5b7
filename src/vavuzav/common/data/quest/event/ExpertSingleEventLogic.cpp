/*
 * Answers for an expert single event from a copy of its row, from the campaign table and from a
 * challenge point counter. The row is copied once at construction, while the campaign table is
 * searched again at each call that depends on a campaign. The logos fall back to the row when no
 * campaign matches, and the animation frame falls back to None. Quest folders are built on request
 * and not kept, so two calls give distinct objects.
 */
#include "vavuzav/common/data/quest/event/ExpertSingleEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/event/ExpertSingleEventTables.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

// Returned by reference; the copy is made when the private constructor takes the row by value.
const ExpertSingleEventValues& rowOf(const context::global::GlobalLogicForDataLogic& global, lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<ExpertSingleEventTable>()->get_data().get(id);
}

challengePoint::DailyChallengePointLogic counterOf(
    lang::Int counterId, const std::shared_ptr<context::global::GlobalLogicForDataLogic>& global) {
  // The callback captures the shared pointer by value, so it can still reach the global logic
  // after this function returns, and it fetches the list when called, not here. Its return type is
  // spelled out because a deduced one would drop the reference and copy the vector.
  return challengePoint::DailyChallengePointLogic(
      counterId, global->getLogicAssets(),
      [global]() -> const std::vector<challengePoint::DailyChallengePointData>& {
        return global->getDailyChallengePointList();
      });
}

}  // namespace

// globalLogic is passed on as a copy because rowOf reads it in the same argument list, whose
// evaluation order is not fixed.
ExpertSingleEventLogic::ExpertSingleEventLogic(lang::Int id_,
                                               std::shared_ptr<repository::QuestRepository> questRepository,
                                               std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : ExpertSingleEventLogic(rowOf(*globalLogic, id_), id_, std::move(questRepository), globalLogic) {}

// The base is initialised first, so EventCommonValues::of reads the row before it is moved into
// values. The counter takes its id from values and therefore needs values declared ahead of
// challengePoint.
ExpertSingleEventLogic::ExpertSingleEventLogic(ExpertSingleEventValues row, lang::Int id_,
                                               std::shared_ptr<repository::QuestRepository> questRepository,
                                               std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventLogicBase(EventCommonValues::of(row), std::move(questRepository), globalLogic),
      id(id_),
      values(std::move(row)),
      logicAssets(globalLogic->getLogicAssets()),
      challengePoint(counterOf(values.daily_challenge_point_id, globalLogic)) {}

// shared_from_this throws std::bad_weak_ptr when no shared pointer owns the logic.
EventLogicKind ExpertSingleEventLogic::toDetail() { return EventLogicKind::ExpertSingleEvent{{shared_from_this()}}; }

time::AppTime ExpertSingleEventLogic::now() const { return globalLogic()->getTime(); }

lang::Option<ExpertSingleEventCampaignLogic> ExpertSingleEventLogic::getExpertSingleEventCampaign() const {
  const auto& rows = logicAssets->getMasterTable<ExpertSingleEventCampaignTable>()->get_data();
  // For event 7 with campaign 31 running, take row 1 of event 5, row 2 of event 7 naming 30, and
  // row 3 of event 7 naming 31. Row 1 is skipped by its event, row 2 fails the comparison, and row
  // 3 is returned.
  for (const lang::Int key : rows.rawKeys()) {
    ExpertSingleEventCampaignLogic campaign(key, logicAssets);
    if (campaign.get_eventId() != id) continue;
    const auto running = challengePoint.getCampaign(now());
    if (running.isSome() && running.get().id == campaign.get_dailyChallengePointCampaignId()) {
      return lang::Some(std::move(campaign));
    }
  }
  return lang::None;
}

lang::Option<std::string> ExpertSingleEventLogic::get_logoImage() const {
  const auto campaign = getExpertSingleEventCampaign();
  return lang::Some(campaign.isSome() ? campaign.get().get_logoImage() : values.logo_image);
}

std::string ExpertSingleEventLogic::get_folderLogoImage() const {
  const auto campaign = getExpertSingleEventCampaign();
  return campaign.isSome() ? campaign.get().get_folderLogoImage() : values.folder_logo_image;
}

// The event's own row is not consulted here, unlike for the logos: without a matching campaign
// there is no frame to name.
lang::Option<lang::Int> ExpertSingleEventLogic::getFlashFrameReference() const {
  const auto campaign = getExpertSingleEventCampaign();
  if (campaign.isNone()) return lang::None;
  return lang::Some(campaign.get().get_flashFrameReference());
}

std::string ExpertSingleEventLogic::get_headerBackgroundImage() const {
  throw error::ClientError(NOT_SUPPORTED, "ExpertSingle 不支持 headerBackgroundImage ");
}

lang::Option<std::string> ExpertSingleEventLogic::getRemainingTimeLabel(time::AppTime, bool exchangeable) const {
  if (exchangeable) return lang::None;
  // The total is handed over as a double: 3 points become "current" = 3.0.
  return lang::Some(logicAssets->getUiStringWithContext(
      "expert_single_remaining_number",
      tools::UiStringContext{{"current", static_cast<double>(getDailyChallengePoint())}}));
}

lang::Option<challengePoint::DailyChallengePointCampaignLogic> ExpertSingleEventLogic::getCampaign() const {
  return challengePoint.getCampaign(now());
}

lang::Int ExpertSingleEventLogic::getDailyChallengePoint() const { return challengePoint.getTotalPoint(now()); }

// The first key level is the event, so get(id) yields the event's own map, whose keys are the
// folder ids.
std::vector<lang::Int> ExpertSingleEventLogic::getQuestFolderIds() const {
  return logicAssets->getMasterTable<ExpertSingleEventQuestFolderTable>()->get_data().get(id)->keys();
}

std::vector<std::shared_ptr<ExpertSingleEventQuestFolderLogic>> ExpertSingleEventLogic::getQuestFolders(
    const std::shared_ptr<repository::EventRepositoryPeek>& events) const {
  std::vector<std::shared_ptr<ExpertSingleEventQuestFolderLogic>> out;
  // Each folder goes through all expert quests when it is built, so 3 folders and 40 quest ids
  // mean 120 quest lookups per call.
  for (const lang::Int folderId : getQuestFolderIds()) out.push_back(getQuestFolder(folderId, events));
  return out;
}

std::shared_ptr<ExpertSingleEventQuestFolderLogic> ExpertSingleEventLogic::getQuestFolder(
    lang::Int folderId, const std::shared_ptr<repository::EventRepositoryPeek>& events) const {
  return std::make_shared<ExpertSingleEventQuestFolderLogic>(id, folderId, events, questRepository(), logicAssets);
}

std::vector<std::shared_ptr<ExpertSingleEventQuestFolderLogic>> ExpertSingleEventLogic::getViewableQuestFolders(
    const std::shared_ptr<repository::EventRepositoryPeek>& events, const player::PlayerPeek& player,
    time::AppTime time) const {
  std::vector<std::shared_ptr<ExpertSingleEventQuestFolderLogic>> out;
  for (auto& folder : getQuestFolders(events)) {
    // The pointers can be moved out because the vector being walked is a temporary of this loop.
    // Visibility is judged at the caller's time, not at now().
    if (folder->isViewable(player, time)) out.push_back(std::move(folder));
  }
  return out;
}

}  // namespace vavuzav::common::data::quest::event
