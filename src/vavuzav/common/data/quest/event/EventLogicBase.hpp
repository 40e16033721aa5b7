#pragma once
// What the event kinds share over the common columns of their row: the
// playable, exchangeable and browsable periods (all from the start), the
// banner, the unlock test ("event" unless a kind has a system of its own)
// and the time-left texts. The kinds supply their identity and their own
// columns.
//
// The banner's parent period runs from the start to the later of the
// exchangeable and browsable ends (the only one present, or none). A kind
// whose browsable end is not the playable end (the ranking event) hands
// it to the constructor, since the banner is built there, before the
// kind's own fields exist.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/banner/BannerImageLogic.hpp"
#include "vavuzav/common/data/quest/event/EventCommonValues.hpp"
#include "vavuzav/common/data/quest/event/EventLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::context::global {
class GlobalLogicForDataLogic;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::quest::event {

class EventLogicBase : public EventLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.EventLogicBase";
  static constexpr std::string_view EVENT_UNLOCK_ID = "event";

  // ClientError 8601 when the banner image id has no rows; 2044 when the
  // banner's end lies before the start.
  EventLogicBase(EventCommonValues values, std::shared_ptr<repository::QuestRepository> questRepository,
                 std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);
  EventLogicBase(EventCommonValues values, std::shared_ptr<repository::QuestRepository> questRepository,
                 std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic,
                 lang::Option<time::AppTime> browsableEndTime);

  bool isWithinPeriod(time::AppTime time) const override;
  bool isWithinExchangeablePeriod(time::AppTime time) const override;
  bool isWithinBrowsablePeriod(time::AppTime time) const override;
  bool isUnlocked() const override;
  time::AppTime get_startTime() const override { return values_.start_time; }
  lang::Option<time::AppTime> get_playableEndTime() const override { return values_.playable_end_time; }
  std::string get_name() const override { return values_.name; }
  lang::Option<lang::Int> get_howToPlayContentId() const override { return values_.how_to_play_content_id; }
  lang::Option<time::AppTime> get_exchangeableEndTime() const override { return values_.exchangeable_end_time; }
  lang::Option<std::string> getRemainingTimeLabel(time::AppTime now, bool exchangeable) const override;
  lang::Option<time::TimeRange> getPlayableTimeRange() const override;
  std::string getGameSystemUnlockId() const override { return std::string(EVENT_UNLOCK_ID); }
  lang::Option<double> getDisplayRemainingExchangeableTime(time::AppTime now) const override;
  const banner::BannerImageLogic& getBannerImageLogic() const override { return banner_; }
  lang::Option<std::shared_ptr<common::QuestLogic>> getAutoPlayQuest(const player::PlayerLogic& player) override;

  std::string get_stringId() const { return values_.string_id; }
  lang::Option<time::TimeRange> getExchangeableTimeRange() const;
  lang::Option<time::TimeRange> getBrowsableTimeRange() const;
  lang::Option<time::AppTime> getBrowsableEndTime() const { return browsableEndTime_; }

 protected:
  const EventCommonValues& commonValues() const noexcept { return values_; }
  const std::shared_ptr<repository::QuestRepository>& questRepository() const noexcept { return questRepository_; }
  const std::shared_ptr<context::global::GlobalLogicForDataLogic>& globalLogic() const noexcept {
    return globalLogic_;
  }
  // Within the period from the start to the end; without an end, from the
  // start on.
  bool isWithin(const lang::Option<time::AppTime>& end, time::AppTime time) const;
  lang::Option<time::TimeRange> rangeTo(const lang::Option<time::AppTime>& end) const;
  // The time-left text of a span in milliseconds.
  std::string formatRemaining(double spanMs) const;

 private:
  EventCommonValues values_;
  std::shared_ptr<repository::QuestRepository> questRepository_;
  std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic_;
  lang::Option<time::AppTime> browsableEndTime_;
  banner::BannerImageLogic banner_;
};

}  // namespace vavuzav::common::data::quest::event
