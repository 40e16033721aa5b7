/*
 * Holds the timing arithmetic of a battle condition: how many frames it has left, and when its
 * icon starts to blink. The constructor and later updates share one counter, which stays empty
 * until the remaining time is short enough.
 */
#include "vavuzav/common/data/character/condition/Condition.hpp"

#include <utility>

#include "vavuzav/scene/battle/battle/BattleConstants.hpp"

namespace vavuzav::common::data::character::condition {

Condition::Condition(lang::Int originalTimeLimit, lang::Int addedTime, lang::Int timeLimit,
                     lang::Int ballFlipLimitThreshold, lang::Int numAccumulation, lang::Int maxAccumulation,
                     ConditionChangeContent content, bool cancelable, std::string statsBattleId,
                     lang::Int originMemberIndex, bool shouldCountForMission)
    : _originalTimeLimit(originalTimeLimit),
      addedTime(addedTime),
      timeLimit(timeLimit),
      ballFlipLimitThreshold(ballFlipLimitThreshold),
      numAccumulation(numAccumulation),
      maxAccumulation(maxAccumulation),
      content(std::move(content)),
      cancelable(cancelable),
      statsBattleId(std::move(statsBattleId)),
      originMemberIndex(originMemberIndex),
      shouldCountForMission(shouldCountForMission) {
  // Runs after the initializers because it reads addedTime and timeLimit. A condition added with a
  // short enough limit thus starts at blink frame 0.
  updateBlinkFrameCount(addedTime);
}

// Added at 100 with limit 60: 60 left at 100, 0 at 160 (still in force), -1 at 161.
lang::Int Condition::getRemainingTime(lang::Int now) const {
  return lang::wrapSub(lang::wrapAdd(addedTime, timeLimit), now);
}

void Condition::updateBlinkFrameCount(lang::Int now) {
  // Tested first, so extending the time later does not stop or restart a running counter.
  if (blinkFrameCount.isSome()) {
    blinkFrameCount = lang::Some(lang::wrapAdd(blinkFrameCount.get(), 1));
  } else if (lang::wrapSub(getRemainingTime(now), 1) <
             scene::battle::battle::BattleConstants::HUD_CONDITION_ICON_BLINKING_TIME) {
    blinkFrameCount = lang::Some(0);
  }
}

}  // namespace vavuzav::common::data::character::condition
