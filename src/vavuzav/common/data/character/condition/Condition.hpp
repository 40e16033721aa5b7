#pragma once
// One condition held in battle: what it changes, its timing in battle
// frames (60 a second), its stacking, flip limit and origin, and the blink
// counter of its HUD icon. The battle owns it in a holder's condition slot
// and changes its fields by its own rules.
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/condition/ConditionChangeContent.hpp"

namespace vavuzav::common::data::character::condition {

class Condition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.condition.Condition";

  // Stores the fields and starts the blink counter at once when at most
  // the blinking time is left at `addedTime`.
  Condition(lang::Int originalTimeLimit, lang::Int addedTime, lang::Int timeLimit, lang::Int ballFlipLimitThreshold,
            lang::Int numAccumulation, lang::Int maxAccumulation, ConditionChangeContent content, bool cancelable,
            std::string statsBattleId, lang::Int originMemberIndex, bool shouldCountForMission);

  // addedTime + timeLimit - now, in 32-bit arithmetic: the frames left, 0
  // on the last frame in force.
  lang::Int getRemainingTime(lang::Int now) const;
  // From the frame after the last one in force.
  bool hasExpired(lang::Int now) const { return getRemainingTime(now) < 0; }
  // Once started the counter counts every update, whatever the time left;
  // it starts at 0 on the first update with at most the blinking time
  // (HUD_CONDITION_ICON_BLINKING_TIME) left.
  void updateBlinkFrameCount(lang::Int now);

  lang::Int _originalTimeLimit;
  lang::Int addedTime;
  lang::Int timeLimit;
  lang::Int ballFlipLimitThreshold;
  lang::Int numAccumulation;
  lang::Int maxAccumulation;
  ConditionChangeContent content;
  bool cancelable;
  std::string statsBattleId;
  lang::Int originMemberIndex;
  bool shouldCountForMission;
  lang::Option<lang::Int> blinkFrameCount;
};

}  // namespace vavuzav::common::data::character::condition
