#pragma once
// One schedule of a boss-battle pickup event: the stage node it features
// (chapter x 1000 + node), when (both ends inclusive at whole seconds;
// 2044 on first use when the end lies before the start), the time left in
// it, the additional reward group it adds and its header image.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleAdditionalScoreRewardValues.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventSchedulePeek.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventScheduleValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::bossBattle {

class BossBattleMultiPickupEventScheduleLogic : public BossBattleMultiPickupEventSchedulePeek {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.bossBattle.BossBattleMultiPickupEventScheduleLogic";

  BossBattleMultiPickupEventScheduleLogic(lang::Int eventId, lang::Int scheduleId,
                                          BossBattleMultiPickupEventScheduleValues values);

  const time::TimeRange& getPeriod() const override;
  lang::Int get_bossBattleStageNodeCompositeId() const override;
  lang::Option<BossBattleAdditionalScoreRewardValues> get_bossBattleAdditionalScoreReward() const {
    return values.boss_battle_additional_score_reward;
  }
  const std::string& get_headerBackgroundImage() const noexcept { return values.background_image; }
  lang::Int getFlashFrameReference() const noexcept { return values.flash_frame_reference; }
  // The milliseconds from now (as given) to the pickup's end second; always
  // some, negative once the pickup is over.
  lang::Option<double> getDisplayRemainingPlayableTime(time::AppTime now) const;

  const lang::Int eventId;
  const lang::Int scheduleId;
  const BossBattleMultiPickupEventScheduleValues values;

 private:
  mutable lang::Option<time::TimeRange> period_;
};

}  // namespace vavuzav::common::data::bossBattle
