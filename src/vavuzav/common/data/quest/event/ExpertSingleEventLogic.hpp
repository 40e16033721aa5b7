#pragma once
// An expert single event: its quests in one folder per boss, paced by a
// daily challenge point counter of its own, whose total it shows where
// other events show the time left. While one of the counter's campaigns
// runs, the first campaign row of the event naming it replaces the logos
// and names an animation frame. The current time is the global logic's,
// read at each call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointCampaignLogic.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointLogic.hpp"
#include "vavuzav/common/data/quest/event/EventLogicBase.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventCampaignLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventQuestFolderLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::repository {
class EventRepositoryPeek;
}

namespace vavuzav::common::data::quest::event {

class ExpertSingleEventLogic final : public EventLogicBase,
                                     public std::enable_shared_from_this<ExpertSingleEventLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.ExpertSingleEventLogic";
  // ClientError: the kind has no header background image.
  static constexpr lang::Int NOT_SUPPORTED = 2705;

  // 8601 without the event's row or its counter's row.
  ExpertSingleEventLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                         std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  // Made in a shared pointer: the detail carries the logic itself.
  EventLogicKind toDetail() override;
  EventIdKind getEventId() const override { return EventIdKind::ExpertSingleEvent{{id}}; }
  std::string getGameSystemUnlockId() const override { return "expert_single"; }
  // Always present: the current campaign's logo, else the row's.
  lang::Option<std::string> get_logoImage() const override;
  std::string get_folderLogoImage() const;
  lang::Option<lang::Int> getFlashFrameReference() const override;
  // ClientError 2705: the kind has none.
  std::string get_headerBackgroundImage() const override;
  lang::Option<std::string> get_bgmPath() const { return values.bgm; }
  std::string get_backgroundAnimation() const { return values.background_animation; }
  lang::Int get_availablePlayKind() const override { return 0; }
  lang::Option<lang::Int> getBoxGachaId() const override { return lang::None; }
  // None when asked for the exchangeable form; otherwise the counter's
  // total now as "expert_single_remaining_number" (the given time is not
  // read).
  lang::Option<std::string> getRemainingTimeLabel(time::AppTime now, bool exchangeable) const override;

  // The folder keys of the event in table order (8601 for an event without
  // folders).
  std::vector<lang::Int> getQuestFolderIds() const;
  std::vector<std::shared_ptr<ExpertSingleEventQuestFolderLogic>> getQuestFolders(
      const std::shared_ptr<repository::EventRepositoryPeek>& events) const;
  std::shared_ptr<ExpertSingleEventQuestFolderLogic> getQuestFolder(
      lang::Int folderId, const std::shared_ptr<repository::EventRepositoryPeek>& events) const;
  // The folders some quest of which the player can see at the time, in
  // folder order.
  std::vector<std::shared_ptr<ExpertSingleEventQuestFolderLogic>> getViewableQuestFolders(
      const std::shared_ptr<repository::EventRepositoryPeek>& events, const player::PlayerPeek& player,
      time::AppTime time) const;

  // The first campaign row, in table order, of this event naming the
  // counter's running campaign; every row is built before it is compared.
  lang::Option<ExpertSingleEventCampaignLogic> getExpertSingleEventCampaign() const;
  bool isWithinCampaign() const { return getExpertSingleEventCampaign().isSome(); }
  lang::Option<challengePoint::DailyChallengePointCampaignLogic> getCampaign() const;
  lang::Int getDailyChallengePoint() const;
  lang::Int getDailyChallengePointId() const { return challengePoint.id; }
  lang::Int getMaxChallengePoint() const { return challengePoint.get_maxChallengePoint(); }
  lang::Int getMaxDisplayChallengePoint() const { return challengePoint.get_maxDisplayChallengePoint(); }

  const lang::Int id;
  const ExpertSingleEventValues values;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const challengePoint::DailyChallengePointLogic challengePoint;

 private:
  ExpertSingleEventLogic(ExpertSingleEventValues row, lang::Int id,
                         std::shared_ptr<repository::QuestRepository> questRepository,
                         std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);
  time::AppTime now() const;
};

}  // namespace vavuzav::common::data::quest::event
