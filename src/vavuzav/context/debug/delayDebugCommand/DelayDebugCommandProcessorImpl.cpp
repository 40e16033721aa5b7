/*
 * Hands configured commands to the battle as their delays run out. Arming copies the
 * configuration, sorts it by delay and keeps the commands for one zone; processing then walks that
 * list from the last command done. A zone change seen while processing arms it again from the
 * current frame.
 */
#include "vavuzav/context/debug/delayDebugCommand/DelayDebugCommandProcessorImpl.hpp"

#include <algorithm>

#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/debug/delayDebugCommand/DelayDebugCommandPlayingState.hpp"
#include "vavuzav/online/BattleUserCommand.hpp"
#include "vavuzav/scene/battle/battle/debug/BattleDebugOperation.hpp"

namespace vavuzav::context::debug::delayDebugCommand {

DelayDebugCommandProcessorImpl::DelayDebugCommandProcessorImpl() {
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool&) { initializeDelayDebugCommand(0, 0); });
}

void DelayDebugCommandProcessorImpl::initializeDelayDebugCommand(lang::Int baseFrame, lang::Int zoneIndex) {
  baseElapsedFrameCount_ = baseFrame;
  std::vector<DelayDebugCommand> all = devConfig->delayDebugCommand;
  // The stable sort keeps commands with equal delays in their configured order.
  std::stable_sort(all.begin(), all.end(), [](const DelayDebugCommand& a, const DelayDebugCommand& b) {
    return a.delayFrameCount < b.delayFrameCount;
  });
  sorted_.clear();
  for (auto& command : all) {
    if (command.zoneIndex.appliesIn(zoneIndex)) sorted_.push_back(std::move(command));
  }
  // -1 makes the next pass begin at index 0.
  doneDebugCommandLastIndex_ = -1;
}

void DelayDebugCommandProcessorImpl::processDelayDebugCommand(DelayDebugCommandPlayingState& playing) {
  const lang::Int zone = playing.currentQuestZoneIndex();
  if (zone != previousZoneIndex_) {
    previousZoneIndex_ = zone;
    initializeDelayDebugCommand(playing.rawFrame(), zone);
  }
  const lang::Int elapsed = lang::wrapSub(playing.rawFrame(), baseElapsedFrameCount_);
  // With a base frame of 100 and delays of 30, 60 and 90, raw frame 160 gives 60 elapsed, so the
  // first two run and the third waits.
  for (std::size_t i = static_cast<std::size_t>(doneDebugCommandLastIndex_ + 1); i < sorted_.size(); ++i) {
    // Sorted by delay: the first one not due ends the due ones.
    if (sorted_[i].delayFrameCount > elapsed) break;
    using scene::battle::battle::debug::BattleDebugOperation;
    const online::BattleUserCommand command = online::BattleUserCommand::BattleDebugOperation{
        BattleDebugOperation{BattleDebugOperation::WindowMenuItemSelected{{sorted_[i].debugCommand}}}};
    playing.distributeUserCommand(command, false);
    // Noted after each command, so no later pass repeats it.
    doneDebugCommandLastIndex_ = static_cast<lang::Int>(i);
  }
}

}  // namespace vavuzav::context::debug::delayDebugCommand
