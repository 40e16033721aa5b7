/*
 * Pins down which tasks one call runs: a pump takes just the tasks queued before it began, a
 * throwing task ends its pump but leaves the later ones queued, and drain stops at the limit it is
 * given.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/EventQueue.hpp"

namespace {

TEST(EventQueue, TasksPostedDuringAPumpWaitForTheNext) {
  platform::EventQueue q;
  std::string log;
  q.post([&] {
    log += "a";
    q.post([&] { log += "c"; });
  });
  q.post([&] { log += "b"; });
  EXPECT_EQ(q.pump(), 2u);
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(q.pump(), 1u);
  EXPECT_EQ(log, "abc");
  EXPECT_TRUE(q.empty());
}

TEST(EventQueue, AThrowingTaskLeavesTheRestQueued) {
  platform::EventQueue q;
  std::string log;
  q.post([&] { log += "a"; });
  q.post([] { throw std::runtime_error("boom"); });
  q.post([&] { log += "c"; });
  EXPECT_THROW(q.pump(), std::runtime_error);
  EXPECT_EQ(log, "a");
  // The task that threw is not retried: c alone is left, hence 1.
  EXPECT_EQ(q.pump(), 1u);
  EXPECT_EQ(log, "ac");
}

TEST(EventQueue, DrainStopsATaskThatKeepsRepostingItself) {
  platform::EventQueue q;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    q.post(again);
  };
  q.post(again);
  EXPECT_EQ(q.drain(5), 5u);
  EXPECT_EQ(runs, 5);
}

}  // namespace
