#pragma once
// A boss-battle multi pickup event over its row and its schedules (8601
// without either): its texts, images and reward rate for the boss-battle
// screens, its period (both ends inclusive at whole seconds; 2044 on first
// use when the end lies before the start), the time left to play and the
// schedules running at a time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventPeek.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventScheduleLogic.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::bossBattle {

class BossBattleMultiPickupEventLogic : public BossBattleMultiPickupEventPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bossBattle.BossBattleMultiPickupEventLogic";

  BossBattleMultiPickupEventLogic(lang::Int id, const master::runtime::ILogicAssetContainer& logicAssets);

  const std::string& get_stringId() const noexcept { return values.string_id; }
  const std::string& get_richText() const noexcept { return values.rich_text; }
  const std::string& get_bossBattleTopBackgroundImage() const noexcept {
    return values.boss_battle_top_background_image;
  }
  double get_rewardIncreaseRate() const noexcept override { return values.reward_increase_rate; }
  lang::Int getFlashFrameReference() const noexcept { return values.flash_frame_reference; }
  const time::TimeRange& getPeriod() const override;
  // The milliseconds from now (as given) to the period's end second; always
  // some, negative once the period is over.
  lang::Option<double> getDisplayRemainingPlayableTime(time::AppTime now) const;
  // Every schedule, by ascending schedule id.
  std::vector<BossBattleMultiPickupEventScheduleLogic> getAllEventSchedules() const { return schedules; }
  // By ascending schedule id, those whose own period holds the time.
  std::vector<BossBattleMultiPickupEventScheduleLogic> getWithinPeriodEventSchedules(time::AppTime time) const;

  const lang::Int id;
  const BossBattleMultiPickupEventValues values;
  // Every schedule, by ascending id.
  const std::vector<BossBattleMultiPickupEventScheduleLogic> schedules;

 private:
  mutable lang::Option<time::TimeRange> period_;
};

}  // namespace vavuzav::common::data::bossBattle
