/*
 * Drives a dispatcher through a headless display: each test initializes the gear, sets the display
 * context, adds handlers and then fires the frame-enter event by hand. The handlers write to local
 * variables, from which the expectations read the order and number of calls.
 */
#include "jp/tenu/util/GlobalDispatcher.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/DisplayContainer.hpp"

namespace {

using jp::tenu::util::Delay;
using jp::tenu::util::GlobalDispatcher;
using platform::display::HeadlessDisplayContainer;
using ::testing::ElementsAre;

TEST(GlobalDispatcher, CallsItsHandlersOnEveryFrameEnterUntilDisposed) {
  auto display = std::make_shared<HeadlessDisplayContainer>();
  auto hub = std::make_shared<GlobalDispatcher>();
  hub->gearOutside().initializeTop();
  hub->setDisplayContext(display);
  std::vector<std::string> calls;
  bool added = false;
  hub->addFrameHandler([&] {
    calls.push_back("first");
    // Added while the frame is being dispatched, yet expected to run in that same frame, after
    // "second". The flag keeps later frames from adding another.
    if (!added) hub->addFrameHandler([&] { calls.push_back("added"); });
    added = true;
  });
  auto second = hub->addFrameHandler([&] { calls.push_back("second"); });
  display->dispatchEnterFrame();
  EXPECT_THAT(calls, ElementsAre("first", "second", "added"));
  calls.clear();
  hub->removeFrameHandler(second);
  display->dispatchEnterFrame();
  EXPECT_THAT(calls, ElementsAre("first", "added"));

  // Disposal must take the listener off the display and clear the current dispatcher, so the next
  // frame reaches no handler.
  hub->gearOutside().disposeTop();
  EXPECT_EQ(display->listenerCount(), 0u);
  EXPECT_EQ(hub->current(), nullptr);
  calls.clear();
  display->dispatchEnterFrame();
  EXPECT_TRUE(calls.empty());
}

TEST(GlobalDispatcher, WorkDeferredByZeroFromTheFrameLoopEndsTheSameFrame) {
  // The bookings are static and outlive a test, so they are reset at both ends.
  Delay::resetForTesting();
  auto display = std::make_shared<HeadlessDisplayContainer>();
  auto hub = std::make_shared<GlobalDispatcher>();
  hub->gearOutside().initializeTop();
  hub->setDisplayContext(display);
  std::vector<std::string> calls;
  hub->addFrameHandler([&] {
    calls.push_back("enter");
    Delay::delay([&] { calls.push_back("deferred"); }, 0);
  });
  // One displayed frame: frame-enter, then the scheduler's frame-exit step.
  display->dispatchEnterFrame();
  Delay::step();
  EXPECT_THAT(calls, ElementsAre("enter", "deferred"));
  Delay::resetForTesting();
}

TEST(GlobalDispatcher, AHubDroppedWithoutDisposalIsNotCalled) {
  auto display = std::make_shared<HeadlessDisplayContainer>();
  int calls = 0;
  {
    auto hub = std::make_shared<GlobalDispatcher>();
    hub->gearOutside().initializeTop();
    hub->setDisplayContext(display);
    hub->addFrameHandler([&] { ++calls; });
  }
  // The block's shared_ptr is gone without disposeTop, while the display lives on and still fires.
  display->dispatchEnterFrame();
  EXPECT_EQ(calls, 0);
}

}  // namespace
