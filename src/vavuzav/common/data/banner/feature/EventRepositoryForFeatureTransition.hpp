#pragma once
// What the feature transitions ask of the event repository: the periods of
// the linked events and campaigns, an event's own banner image, and whether
// a special exchange campaign's scene is open. Every id unknown to the
// repository fails there.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/banner/BannerImageLogic.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::banner::feature {

class EventRepositoryForFeatureTransition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.banner.feature.EventRepositoryForFeatureTransition";
  virtual ~EventRepositoryForFeatureTransition() = default;

  virtual time::TimeRange getMultiPickupEventPeriod(lang::Int multiPickupEventId) const = 0;
  virtual time::TimeRange getCollectItemEventPeriod(lang::Int collectItemEventId) const = 0;
  // From the event's start to its playable end; none without such an end.
  virtual lang::Option<time::TimeRange> getPlayableTimeRange(const quest::event::EventIdKind& event) const = 0;
  // The event's banner image, whose parent range is the event's period.
  virtual BannerImageLogic getBannerImageLogic(const quest::event::EventIdKind& event) const = 0;
  virtual bool isSpecialExchangeCampaignAvailableScene(lang::Int campaignId, time::AppTime now) const = 0;

 protected:
  EventRepositoryForFeatureTransition() = default;
};

}  // namespace vavuzav::common::data::banner::feature
