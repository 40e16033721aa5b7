/*
 * Implements the shared event behaviour over the common columns and a browsable end fixed at
 * construction. The three period tests go through isWithin and the three range getters through
 * rangeTo, so the periods differ only in the end they pass. Remaining time is the chosen end minus
 * now in milliseconds, given as a number or formatted with strings from the logic assets.
 */
#include "vavuzav/common/data/quest/event/EventLogicBase.hpp"

#include <utility>

#include "vavuzav/common/tools/DateUtil.hpp"
#include "vavuzav/common/tools/UiStringProvider.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

using time::AppTime;
using time::TimeRange;

// The banner's parent period: to the later of the exchangeable and
// browsable ends, the exchangeable one on a tie.
lang::Option<TimeRange> bannerRange(const EventCommonValues& values, const lang::Option<AppTime>& browsableEnd) {
  const auto& exchangeableEnd = values.exchangeable_end_time;
  lang::Option<AppTime> end;
  if (exchangeableEnd.isSome() && browsableEnd.isSome()) {
    // The comparison is strict, which gives a tie to the exchangeable end. With an exchangeable
    // end on the 10th and a browsable one on the 12th, the banner runs to the 12th.
    end = AppTime::getTime(browsableEnd.get()) > AppTime::getTime(exchangeableEnd.get()) ? browsableEnd
                                                                                          : exchangeableEnd;
  } else if (exchangeableEnd.isSome()) {
    end = exchangeableEnd;
  } else {
    end = browsableEnd;
  }
  // Reached with no end only when both are absent; the banner then gets no parent period.
  if (end.isNone()) return lang::None;
  return lang::Some(TimeRange(values.start_time, end.get()));
}

// Lets the date formatter read UI strings from the asset container. It keeps only a reference, so
// the container must outlive it.
class AssetStrings final : public tools::UiStringProvider {
 public:
  explicit AssetStrings(const master::runtime::ILogicAssetContainer& assets) : assets_(assets) {}
  std::string getUiStringWithContext(std::string_view key, const tools::UiStringContext& context) override {
    return assets_.getUiStringWithContext(key, context);
  }

 private:
  const master::runtime::ILogicAssetContainer& assets_;
};

}  // namespace

// values is copied, not moved, because its playable_end_time is read in the same call; a move
// could empty it first.
EventLogicBase::EventLogicBase(EventCommonValues values, std::shared_ptr<repository::QuestRepository> questRepository,
                               std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventLogicBase(values, std::move(questRepository), std::move(globalLogic), values.playable_end_time) {}

// banner_ is built from the three members before it, not from the moved-from parameters, so it
// must stay declared after them.
EventLogicBase::EventLogicBase(EventCommonValues values, std::shared_ptr<repository::QuestRepository> questRepository,
                               std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic,
                               lang::Option<time::AppTime> browsableEndTime)
    : values_(std::move(values)),
      questRepository_(std::move(questRepository)),
      globalLogic_(std::move(globalLogic)),
      browsableEndTime_(std::move(browsableEndTime)),
      banner_(values_.banner_image_id, bannerRange(values_, browsableEndTime_), globalLogic_) {}

// Without an end, both sides are still brought to whole seconds: a start at 10:00:00.400 already
// admits 10:00:00.200.
bool EventLogicBase::isWithin(const lang::Option<time::AppTime>& end, time::AppTime time) const {
  if (end.isNone()) {
    return AppTime::getTime(AppTime::toSecondsAccuracy(values_.start_time)) <=
           AppTime::getTime(AppTime::toSecondsAccuracy(time));
  }
  return TimeRange(values_.start_time, end.get()).isWithin(time);
}

// None means open-ended, not closed: isWithin still accepts times from the start on.
lang::Option<time::TimeRange> EventLogicBase::rangeTo(const lang::Option<time::AppTime>& end) const {
  if (end.isNone()) return lang::None;
  return lang::Some(TimeRange(values_.start_time, end.get()));
}

bool EventLogicBase::isWithinPeriod(time::AppTime time) const { return isWithin(values_.playable_end_time, time); }

bool EventLogicBase::isWithinExchangeablePeriod(time::AppTime time) const {
  return isWithin(values_.exchangeable_end_time, time);
}

bool EventLogicBase::isWithinBrowsablePeriod(time::AppTime time) const { return isWithin(browsableEndTime_, time); }

// The id comes from a virtual call, so a kind changes the unlock test by overriding
// getGameSystemUnlockId alone.
bool EventLogicBase::isUnlocked() const { return globalLogic_->isGameSystemUnlocked(getGameSystemUnlockId()); }

lang::Option<time::TimeRange> EventLogicBase::getPlayableTimeRange() const {
  return rangeTo(values_.playable_end_time);
}

lang::Option<time::TimeRange> EventLogicBase::getExchangeableTimeRange() const {
  return rangeTo(values_.exchangeable_end_time);
}

lang::Option<time::TimeRange> EventLogicBase::getBrowsableTimeRange() const { return rangeTo(browsableEndTime_); }

// The local assets pointer stays in scope while strings refers to its container.
std::string EventLogicBase::formatRemaining(double spanMs) const {
  const auto assets = globalLogic_->getLogicAssets();
  AssetStrings strings(*assets);
  return tools::DateUtil::formatRemainingTime(strings, spanMs);
}

// An end at 10:00:00 and now at 09:59:30 give a span of 30000. The span is not clamped, so it is
// negative once the end has passed.
lang::Option<std::string> EventLogicBase::getRemainingTimeLabel(time::AppTime now, bool exchangeable) const {
  const auto range = exchangeable ? getExchangeableTimeRange() : getPlayableTimeRange();
  if (range.isNone()) return lang::None;
  return lang::Some(formatRemaining(AppTime::getTime(range.get().endTime()) - AppTime::getTime(now)));
}

// Negative after the end, so callers must expect values below zero.
lang::Option<double> EventLogicBase::getDisplayRemainingExchangeableTime(time::AppTime now) const {
  if (values_.exchangeable_end_time.isNone()) return lang::None;
  return lang::Some(AppTime::getTime(values_.exchangeable_end_time.get()) - AppTime::getTime(now));
}

lang::Option<std::shared_ptr<common::QuestLogic>> EventLogicBase::getAutoPlayQuest(const player::PlayerLogic&) {
  return lang::None;
}

}  // namespace vavuzav::common::data::quest::event
