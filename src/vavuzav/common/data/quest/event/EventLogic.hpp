#pragma once
// What every event kind answers: its periods and their tests, unlock,
// name and images, the time-left text, its banner, its identity, its box
// gacha and its auto-play quest. Times are compared at whole seconds and
// both ends of a period belong to it.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/event/EventLogicKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::banner {
class BannerImageLogic;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
}
namespace vavuzav::common::data::quest::common {
class QuestLogic;
}

namespace vavuzav::common::data::quest::event {

class EventLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.EventLogic";
  virtual ~EventLogic() = default;

  virtual EventLogicKind toDetail() = 0;
  virtual bool isWithinPeriod(time::AppTime time) const = 0;
  virtual bool isWithinExchangeablePeriod(time::AppTime time) const = 0;
  virtual bool isWithinBrowsablePeriod(time::AppTime time) const = 0;
  virtual bool isUnlocked() const = 0;
  virtual time::AppTime get_startTime() const = 0;
  virtual lang::Option<time::AppTime> get_playableEndTime() const = 0;
  virtual std::string get_name() const = 0;
  virtual lang::Option<std::string> get_logoImage() const = 0;
  virtual lang::Option<lang::Int> get_howToPlayContentId() const = 0;
  virtual std::string get_headerBackgroundImage() const = 0;
  virtual lang::Option<time::AppTime> get_exchangeableEndTime() const = 0;
  // 0 for every kind but the ranking event.
  virtual lang::Int get_availablePlayKind() const = 0;
  virtual lang::Option<std::string> getRemainingTimeLabel(time::AppTime now, bool exchangeable) const = 0;
  virtual lang::Option<time::TimeRange> getPlayableTimeRange() const = 0;
  virtual std::string getGameSystemUnlockId() const = 0;
  // The frame the event screens start their animation at.
  virtual lang::Option<lang::Int> getFlashFrameReference() const = 0;
  virtual EventIdKind getEventId() const = 0;
  // Milliseconds, neither end cut to seconds.
  virtual lang::Option<double> getDisplayRemainingExchangeableTime(time::AppTime now) const = 0;
  virtual lang::Option<lang::Int> getBoxGachaId() const = 0;
  virtual const banner::BannerImageLogic& getBannerImageLogic() const = 0;
  virtual lang::Option<std::shared_ptr<common::QuestLogic>> getAutoPlayQuest(const player::PlayerLogic& player) = 0;
};

}  // namespace vavuzav::common::data::quest::event
