#pragma once
// A ranking event over its rows: played until its playable end, then its
// ranks are counted until the aggregation end, then rewards are handed out
// until the reward-receive end, each period closed at whole seconds and
// following the other without a gap; the phase is decided by the logic's
// clock. Its quests, listed by it, show no status outside play; its ranks
// run best first and rate a player's percentage. It has no exchange
// period, no fixed header (2705) and no box gacha.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/event/ranking/RankingEventRank.hpp"
#include "vavuzav/common/data/quest/event/EventLogicBase.hpp"
#include "vavuzav/common/data/quest/event/EventQuestMaps.hpp"
#include "vavuzav/common/data/quest/event/RankingEventPeek.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRankLogic.hpp"
#include "vavuzav/common/data/quest/event/RankingEventTables.hpp"
#include "vavuzav/common/data/quest/event/RankingEventTimeKind.hpp"
#include "vavuzav/common/data/quest/event/RankingEventValues.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventPhase.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::quest::event {

class RankingEventLogic final : public EventLogicBase,
                                public RankingEventPeek,
                                public quests::RankingEventPhase,
                                public std::enable_shared_from_this<RankingEventLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.RankingEventLogic";
  // The ClientError code of an event row without a playable end.
  static constexpr lang::Int NO_PLAYABLE_END = 2703;

  // The row and the event's quests and rank rewards are read here (8601
  // without them); no playable end: NO_PLAYABLE_END; a period ending before
  // it begins: 2044.
  RankingEventLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                    std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  // Made in a shared pointer: the detail and the quests it lists carry it.
  EventLogicKind toDetail() override;
  EventIdKind getEventId() const override { return EventIdKind::RankingEvent{{id}}; }
  RankingEventTimeKind getNowRankingEventTimeKind(time::AppTime time) const override;
  // The common label while playable; the time left of the aggregation or
  // of the reward-receive period after; none outside.
  lang::Option<std::string> getRemainingTimeLabel(time::AppTime now, bool exchangeable) const override;
  bool isWithinExchangeablePeriod(time::AppTime) const override { return false; }
  lang::Option<std::string> get_logoImage() const override { return lang::Some(values.logo_image); }
  // None: ClientError 2705.
  std::string get_headerBackgroundImage() const override;
  lang::Int get_availablePlayKind() const override { return values.available_play_kind; }
  lang::Option<lang::Int> getFlashFrameReference() const override { return values.flash_frame_reference; }
  lang::Option<lang::Int> getBoxGachaId() const override { return lang::None; }

  // Composite ids in ascending quest index; one new quest per id, each
  // carrying this event.
  std::vector<lang::Int> getSingleQuestIds() const;
  std::vector<std::shared_ptr<common::QuestLogic>> getSingleQuests();
  std::shared_ptr<common::QuestLogic> getSingleQuest(lang::Int questId);
  std::vector<std::shared_ptr<common::QuestLogic>> getViewableSingleQuests(const player::PlayerPeek& player,
                                                                           time::AppTime now);

  // Best first; a new rank per call (8601 for a rank the event lacks).
  std::vector<std::shared_ptr<RankingEventRankLogic>> getRanks() const override;
  std::shared_ptr<RankingEventRankLogic> getRank(data::event::ranking::RankingEventRank rank) const;
  // The best rank whose border reaches percentage / 100, else the worst.
  data::event::ranking::RankingEventRank getRankRating(double percentage) const;

  lang::Int getReloadIntervalSeconds() const { return values.reload_interval_seconds; }
  lang::Option<std::string> getMissionDisplayTag() const { return values.mission_display_tag; }
  lang::Option<std::string> get_bgmPath() const { return values.bgm; }
  std::string get_backgroundBlurImage() const { return values.background_blur_image; }
  std::string get_backgroundAnimation() const { return values.background_animation; }
  std::string get_resultDialogBackgroundImage() const { return values.result_dialog_background_image; }

  const RankingEventValues values;
  const lang::Int id;
  const QuestMapOf<quests::RankingEventSingleQuestTable> singleQuestTable;
  const QuestMapOf<RankingEventRankingRewardTable> rewardTable;
  const time::TimeRange aggregationTimeRange;
  const time::TimeRange rewardReceiveTimeRange;

 private:
  RankingEventLogic(RankingEventValues row, lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                    std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);
};

}  // namespace vavuzav::common::data::quest::event
