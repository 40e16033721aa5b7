/*
 * Drives a worker's event loop by hand: runOnce performs one turn of due timers and posted jobs,
 * and runUntil keeps turning until a condition holds or a limit passes. The timer test supplies a
 * virtual clock, so time moves only through advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/worker/MessageChannel.hpp"
#include "platform/worker/WorkerLoop.hpp"

namespace {

using platform::worker::MessageChannel;
using platform::worker::WorkerLoop;

TEST(WorkerLoop, TimersRunInDueOrderNeverInsideTheCallAndCanBeCleared) {
  auto clock = std::make_shared<lang::VirtualClock>();
  WorkerLoop loop(clock);
  std::vector<std::string> ran;
  loop.setTimeout(20, [&] { ran.push_back("b"); });
  loop.setTimeout(10, [&] { ran.push_back("a"); });
  auto cleared = loop.setTimeout(15, [&] { ran.push_back("cleared"); });
  loop.setTimeout(0, [&] {
    ran.push_back("now");
    // Due at once, yet it waits for the next runOnce; a timer that keeps setting itself with 0
    // thus cannot hold up a turn forever.
    loop.setTimeout(0, [&] { ran.push_back("next turn"); });
  });
  loop.clearTimeout(cleared);
  loop.runOnce();
  EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
  // Makes both remaining timers due in one turn; they run by due time, 10 before 20, not in the
  // order they were set.
  clock->advance(20);
  loop.runOnce();
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "next turn", "a", "b"}));
  EXPECT_EQ(loop.pendingTimers(), 0u);
}

TEST(WorkerLoop, AFailureGoesToTheHandlerAndTheLoopGoesOn) {
  WorkerLoop loop;
  std::vector<std::string> seen;
  loop.setErrorHandler([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      seen.push_back(x.what());
    }
  });
  loop.events()->post([] { throw std::runtime_error("first"); });
  loop.events()->post([&] { seen.push_back("second ran"); });
  loop.runOnce();
  loop.runOnce();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second ran"}));
}

TEST(WorkerLoop, MessagesFromAnotherThreadWakeTheLoopAndRaiseOneNoticeEach) {
  WorkerLoop loop;
  auto channel = MessageChannel::create();
  int notices = 0;
  loop.listen(channel, [&] {
    ++notices;
    // One message is taken per notice, so after three notices the channel is empty.
    channel->receive();
  });
  std::thread sender([&] {
    for (int i = 0; i < 3; ++i) channel->send(std::string("m"));
  });
  EXPECT_TRUE(loop.runUntil([&] { return notices == 3; }, 5000));
  sender.join();
  EXPECT_FALSE(channel->messageAvailable());
}

}  // namespace
