#pragma once
// One schedule of a boss-battle pickup event: the stage node it features
// (chapter x 1000 + node), when (both ends inclusive at whole seconds;
// 2044 on first use when the end lies before the start) and the score
// reward group it adds.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleAdditionalScoreRewardValues.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventScheduleValues.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::bossBattle {

class BossBattleMultiPickupEventScheduleLogic {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.bossBattle.BossBattleMultiPickupEventScheduleLogic";

  BossBattleMultiPickupEventScheduleLogic(lang::Int eventId, lang::Int scheduleId,
                                          BossBattleMultiPickupEventScheduleValues values);

  const time::TimeRange& getPeriod() const;
  lang::Int get_bossBattleStageNodeCompositeId() const;
  lang::Option<BossBattleAdditionalScoreRewardValues> get_bossBattleAdditionalScoreReward() const {
    return values.bossBattleAdditionalScoreReward;
  }

  const lang::Int eventId;
  const lang::Int scheduleId;
  const BossBattleMultiPickupEventScheduleValues values;

 private:
  mutable lang::Option<time::TimeRange> period_;
};

}  // namespace vavuzav::common::data::bossBattle
