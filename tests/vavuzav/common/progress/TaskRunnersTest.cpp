/*
 * Checks the two runners that start asynchronous tasks and report through a progress manager:
 * MultiTask starts many at once within limits per frame, SerialTask starts the next when the one
 * before completes. A task receives a completion function, which the fixture stores in done so
 * that a test decides when the task finishes. Time comes from a virtual clock, and Delay::step
 * plays the next frame, in which a MultiTask continues starting what it left over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/progress/MultiTask.hpp"
#include "vavuzav/common/progress/SerialTask.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using jp::tenu::util::Delay;
using vavuzav::common::progress::MultiTask;
using vavuzav::common::progress::ProgressManager;
using vavuzav::common::progress::SerialTask;
using vavuzav::error::ClientError;
using ::testing::DoubleEq;
using ::testing::ElementsAre;

class TaskRunners : public ::testing::Test {
 protected:
  // Delay keeps its pending calls in static state, so a continuation left by one test would
  // otherwise run in the next.
  void SetUp() override { Delay::resetForTesting(); }
  void TearDown() override { Delay::resetForTesting(); }

  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  // Completion functions of the tasks started so far, in start order.
  std::vector<std::function<void()>> done;
  // A task that takes `ms` of the clock to start and completes later.
  MultiTask::Task task(double ms = 0) {
    // The clock advances inside the start itself, so the runner sees the time that starting a task
    // costs.
    return [this, ms](std::function<void()> d) {
      clock->advance(ms);
      done.push_back(std::move(d));
    };
  }
};

TEST_F(TaskRunners, AnEmptyBatchIsCompleteWhenRunReturns) {
  auto pm = MultiTask::create(clock)->run();
  EXPECT_TRUE(pm->get_completed());
  auto chain = SerialTask::create()->run();
  EXPECT_TRUE(chain->get_completed());
}

// The budget is checked after a start and has to be exceeded: 8 ms lets a third task start, 12 ms
// stops the frame. Each step gets a new budget, hence 3 + 3 + 2 = 8 starts.
TEST_F(TaskRunners, StartsStopForTheFrameOnceTenMillisecondsHavePassed) {
  auto batch = MultiTask::create(clock);
  for (int i = 0; i < 8; ++i) batch->add(task(4));
  batch->run();
  EXPECT_EQ(done.size(), 3u);  // 4, 8, then 12 ms > 10
  Delay::step();
  EXPECT_EQ(done.size(), 6u);
  Delay::step();
  EXPECT_EQ(done.size(), 8u);
  EXPECT_EQ(Delay::pendingCount(), 0u);
}

TEST_F(TaskRunners, MoreThanThirtyOpenTasksWaitForTheNextStep) {
  auto batch = MultiTask::create(clock);
  for (int i = 0; i < 100; ++i) batch->add(task());
  batch->run();
  EXPECT_EQ(done.size(), 31u);
  // The limit is also checked after a start, so a step starts one more task even with 31 or more
  // open.
  Delay::step();
  EXPECT_EQ(done.size(), 32u);
  Delay::step();
  EXPECT_EQ(done.size(), 33u);
  // Completions make room: the next continuation starts until 31 are open.
  for (int i = 0; i < 10; ++i) done[static_cast<std::size_t>(i)]();
  // 33 started less 10 completed leaves 23 open; the next step starts 8 more, which gives 31 open
  // and 41 started.
  EXPECT_EQ(batch->onProgressCount(), 23);
  Delay::step();
  EXPECT_EQ(done.size(), 41u);
  EXPECT_EQ(batch->onProgressCount(), 31);
}

TEST_F(TaskRunners, BatchProgressAndItsRefusals) {
  auto batch = MultiTask::create(clock);
  for (int i = 0; i < 4; ++i) batch->add(task());
  // One task completes while it is being started.
  batch->add([](std::function<void()> d) { d(); });
  auto pm = batch->run();
  std::vector<double> rates;
  pm->addProgressHandler([&](double r) { rates.push_back(r); });
  // One of five tasks completed during run, before the handler was added, so the rate is 1/5 and
  // rates has no entry for 0.2.
  EXPECT_DOUBLE_EQ(pm->rate(), 0.2);
  EXPECT_EQ(batch->onProgressCount(), 4);
  auto added = vztest::raised<ClientError>([&] { batch->add(task()); });
  ASSERT_TRUE(added);
  EXPECT_EQ(added->code(), 8520);
  EXPECT_EQ(added->messageText(), "MultiTask已开始");
  EXPECT_EQ(vztest::raised<ClientError>([&] { batch->run(); })->code(), 8520);
  for (auto& d : done) d();
  EXPECT_TRUE(pm->get_completed());
  EXPECT_THAT(rates, ElementsAre(DoubleEq(0.4), DoubleEq(0.6), DoubleEq(0.8), DoubleEq(1)));
  // Calling done[0] again is a sixth completion for five tasks. The runner counts calls and
  // refuses the surplus one.
  auto extra = vztest::raised<ClientError>([&] { done[0](); });
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->code(), 8521);
  EXPECT_EQ(extra->messageText(), "完成处理程序调用数量多于任务数量");
}

TEST_F(TaskRunners, SerialTasksStartOneAfterAnother) {
  auto chain = SerialTask::create();
  std::vector<std::string> log;
  for (int i = 1; i <= 3; ++i) {
    chain->add([&, i](std::function<void()> d) {
      log.push_back("start" + std::to_string(i));
      done.push_back(std::move(d));
    });
  }
  auto pm = chain->run();
  std::vector<double> rates;
  pm->addProgressHandler([&](double r) { rates.push_back(r); });
  EXPECT_THAT(log, ElementsAre("start1"));
  done[0]();
  EXPECT_THAT(log, ElementsAre("start1", "start2"));
  done[1]();
  EXPECT_FALSE(pm->get_completed());
  done[2]();
  EXPECT_TRUE(pm->get_completed());
  // The three tasks weigh the same, so each completion adds a third.
  EXPECT_THAT(rates, ElementsAre(DoubleEq(1.0 / 3), DoubleEq(2.0 / 3), DoubleEq(1)));
  auto extra = vztest::raised<ClientError>([&] { done[2](); });
  ASSERT_TRUE(extra);
  // The message equals that of MultiTask; the code tells the two runners apart, 8523 here and 8521
  // there.
  EXPECT_EQ(extra->code(), 8523);
  EXPECT_EQ(extra->messageText(), "完成处理程序调用数量多于任务数量");
  auto added = vztest::raised<ClientError>([&] { chain->add([](std::function<void()>) {}); });
  ASSERT_TRUE(added);
  EXPECT_EQ(added->code(), 8522);
  EXPECT_EQ(added->messageText(), "SerialTask已开始");
  EXPECT_EQ(vztest::raised<ClientError>([&] { chain->run(); })->code(), 8522);
}

TEST_F(TaskRunners, ARunnerLivesUntilItsTasksAreDone) {
  std::shared_ptr<ProgressManager> pm;
  {
    auto batch = MultiTask::create(clock);
    batch->add(task());
    batch->add(task());
    pm = batch->run();
  }
  // The local batch is gone by now, yet the stored completion functions must still reach their
  // runner and complete pm.
  std::weak_ptr<ProgressManager> weak = pm;
  for (auto& d : done) d();
  EXPECT_TRUE(pm->get_completed());
  // Once the completion functions and pm are dropped, nothing may still refer to the manager,
  // neither a cycle nor a waiting continuation.
  done.clear();
  pm.reset();
  EXPECT_TRUE(weak.expired());
}

}  // namespace
