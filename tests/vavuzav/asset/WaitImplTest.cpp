/*
 * Checks how a wait holds completion callbacks until it completes and then runs them once, newest
 * first in WaitImpl and in order of adding in WaitInOrderImpl. The wait counts as completed from
 * the start of that run, so a callback added from then on runs at once. A second executeComplete
 * raises 8501, while executeCompleteIfNotYet then does nothing. Once disposed, a wait refuses new
 * callbacks with 8500.
 */
#include "vavuzav/asset/WaitImpl.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::asset::WaitImpl;
using vavuzav::asset::WaitInOrderImpl;
using vavuzav::error::ClientError;
using ::testing::ElementsAre;

TEST(WaitImpl, PendingCallbacksRunNewestFirstOrInOrder) {
  WaitImpl newestFirst;
  WaitInOrderImpl inOrder;
  // Both run through the base pointer, so the order belongs to the object and not to the pointer's
  // type. The cast gives the braced list a single element type.
  for (WaitImpl* w : {&newestFirst, static_cast<WaitImpl*>(&inOrder)}) {
    std::vector<std::string> calls;
    for (const char* name : {"a", "b", "c"}) w->addCompleteHandler([&calls, name] { calls.push_back(name); });
    EXPECT_TRUE(calls.empty());
    w->executeComplete();
    if (w == &newestFirst) EXPECT_THAT(calls, ElementsAre("c", "b", "a"));
    else EXPECT_THAT(calls, ElementsAre("a", "b", "c"));
  }
}

TEST(WaitImpl, CallbacksAfterCompletionRunAtOnceEvenFromInsideTheRun) {
  WaitImpl w;
  std::vector<std::string> calls;
  w.addCompleteHandler([&] { calls.push_back("first added"); });
  w.addCompleteHandler([&] {
    calls.push_back("second added");
    w.addCompleteHandler([&] { calls.push_back("nested"); });
    auto again = vztest::raised<ClientError>([&] { w.executeComplete(); });
    EXPECT_TRUE(again && again->code() == 8501);
    w.executeCompleteIfNotYet();
  });
  w.executeComplete();
  // The callback added last runs first, its nested one runs inside it, and only then does the
  // older one get its turn.
  EXPECT_THAT(calls, ElementsAre("second added", "nested", "first added"));
  calls.clear();
  w.addCompleteHandler([&] { calls.push_back("late"); });
  EXPECT_THAT(calls, ElementsAre("late"));
}

TEST(WaitImpl, CompletingTwice) {
  WaitImpl w;
  int runs = 0;
  w.addCompleteHandler([&] { ++runs; });
  w.executeCompleteIfNotYet();
  w.executeCompleteIfNotYet();
  EXPECT_EQ(runs, 1);
  auto e = vztest::raised<ClientError>([&] { w.executeComplete(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8501);
  EXPECT_EQ(e->messageText(), "已完成");
  EXPECT_EQ(runs, 1);
}

TEST(WaitImpl, ADisposedWaitRunsNothingAndRefusesCallbacks) {
  WaitImpl w;
  int runs = 0;
  w.addCompleteHandler([&] { ++runs; });
  w.dispose();
  auto before = vztest::raised<ClientError>([&] { w.addCompleteHandler([&] { ++runs; }); });
  ASSERT_TRUE(before);
  EXPECT_EQ(before->code(), 8500);
  EXPECT_EQ(before->messageText(), "已作废。");
  // Disposing is not completing: the first completion is still accepted but runs nothing. Adding
  // keeps failing with 8500 afterwards, so disposal outweighs completion.
  w.executeComplete();
  EXPECT_TRUE(w.completed());
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(vztest::raised<ClientError>([&] { w.addCompleteHandler([] {}); })->code(), 8500);
  EXPECT_EQ(vztest::raised<ClientError>([&] { w.executeComplete(); })->code(), 8501);
}

TEST(WaitImpl, ACallbackDisposingTheWaitDoesNotStopTheRun) {
  WaitInOrderImpl w;
  std::vector<int> calls;
  w.addCompleteHandler([&] {
    calls.push_back(1);
    // Disposal in mid-run bars new callbacks but not those already waiting, so 2 still follows 1.
    w.dispose();
  });
  w.addCompleteHandler([&] { calls.push_back(2); });
  w.executeComplete();
  EXPECT_THAT(calls, ElementsAre(1, 2));
  EXPECT_THROW(w.addCompleteHandler([] {}), ClientError);
}

TEST(WaitImpl, AThrowingCallbackEndsTheRunForGood) {
  WaitInOrderImpl w;
  std::vector<int> calls;
  w.addCompleteHandler([&] { calls.push_back(1); });
  w.addCompleteHandler([] { throw std::runtime_error("boom"); });
  w.addCompleteHandler([&] { calls.push_back(3); });
  EXPECT_THROW(w.executeComplete(), std::runtime_error);
  EXPECT_TRUE(w.completed());
  // The throw left the wait completed, so this call neither resumes the run nor repeats it, and 3
  // is never recorded.
  w.executeCompleteIfNotYet();
  EXPECT_THAT(calls, ElementsAre(1));
}

}  // namespace
