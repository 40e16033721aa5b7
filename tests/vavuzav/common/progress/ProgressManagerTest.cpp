/*
 * Checks how a manager turns the progress of weighted keys into one rate and tells its listeners
 * about it. Most cases create a manager from pairs of key and weight, drive it through progress,
 * complete or an attached child, then compare rate and get_completed. Rate handlers and completion
 * handlers are checked separately, because a rate of 1 and completion are different states. The
 * last two cases cover handlers that call back into the manager or drop the last reference to it.
 */
#include "vavuzav/common/progress/ProgressManager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "jp/tenu/util/TenuError.hpp"
#include "support/Raised.hpp"

namespace {

using vavuzav::common::progress::IProgressManager;
using vavuzav::common::progress::ProgressManager;
using ::testing::DoubleEq;
using ::testing::ElementsAre;

// Both handlers capture this, so a Watch must stay at its address and outlive the last
// notification it can receive.
struct Watch {
  explicit Watch(const std::shared_ptr<ProgressManager>& pm) {
    pm->addProgressHandler([this](double r) { rates.push_back(r); });
    pm->waitCompleteImpl().addCompleteHandler([this] { ++completions; });
  }
  std::vector<double> rates;
  int completions = 0;
};

TEST(ProgressManager, WeightedPartsMakeOneRisingRate) {
  auto pm = ProgressManager::create({{0, 0.9}, {1, 0.1}});
  Watch w(pm);
  EXPECT_EQ(pm->rate(), 0);
  // The rate is the weighted sum of the parts: 0.5 * 0.9 = 0.45, and completing key 1 then adds
  // its whole 0.1.
  pm->progress(0, 0.5);
  EXPECT_DOUBLE_EQ(pm->rate(), 0.45);
  pm->complete(1);
  EXPECT_DOUBLE_EQ(pm->rate(), 0.55);
  pm->progress(0, 0.3);  // a decrease is not counted
  pm->complete(1);       // nor a second completion
  EXPECT_DOUBLE_EQ(pm->rate(), 0.55);
  EXPECT_FALSE(pm->get_completed());
  EXPECT_EQ(w.completions, 0);
  pm->complete(0);
  EXPECT_EQ(pm->rate(), 1);
  EXPECT_TRUE(pm->get_completed());
  EXPECT_EQ(w.completions, 1);
  // Three entries for five calls: the refused decrease and the repeated completion notified
  // nobody.
  EXPECT_THAT(w.rates, ElementsAre(DoubleEq(0.45), DoubleEq(0.55), DoubleEq(1)));
}

TEST(ProgressManager, SmallStepsAddUpBeforeTheyCount) {
  auto pm = ProgressManager::create({{7, 1}});
  Watch w(pm);
  // A step counts once it lies more than 0.005 above the last counted value. 0.004 is too small;
  // 0.008 is measured from 0, not from 0.004, and so counts.
  pm->progress(7, 0.004);
  EXPECT_EQ(pm->rate(), 0);
  pm->progress(7, 0.008);
  EXPECT_DOUBLE_EQ(pm->rate(), 0.008);
  pm->progress(7, 0.013);  // exactly the threshold above the last counted value
  EXPECT_DOUBLE_EQ(pm->rate(), 0.008);
  pm->progress(99, 0.5);  // no such key
  EXPECT_THAT(w.rates, ElementsAre(DoubleEq(0.008)));
}

TEST(ProgressManager, AManagerWithoutKeysIsCompleteAtOnce) {
  auto pm = ProgressManager::createEmpty();
  EXPECT_TRUE(pm->get_completed());
  EXPECT_EQ(pm->rate(), 1);
  int runs = 0;
  // The handler is added after completion and must run at once, since no later event would trigger
  // it.
  pm->waitCompleteImpl().addCompleteHandler([&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

TEST(ProgressManager, ReducingAWeightNeverLowersTheRate) {
  auto pm = ProgressManager::create({{0, 1}, {1, 1}});
  pm->complete(0);
  EXPECT_DOUBLE_EQ(pm->rate(), 0.5);
  pm->reduceWeight(0, 0.5);  // recomputed: 1/3, below the announced rate
  EXPECT_DOUBLE_EQ(pm->rate(), 0.5);
  EXPECT_DOUBLE_EQ(pm->totalWeight(), 1.5);
  pm->reduceWeight(1, 0);  // the pending part no longer counts: rate 1
  EXPECT_EQ(pm->rate(), 1);
  // Completion follows the keys, not the rate: key 1 weighs 0 now but is still open.
  EXPECT_FALSE(pm->get_completed());
  pm->complete(1);
  EXPECT_TRUE(pm->get_completed());
}

TEST(ProgressManager, ChildrenDriveTheirKey) {
  auto parent = ProgressManager::create({{0, 0.5}, {1, 0.5}});
  Watch w(parent);
  auto child = ProgressManager::create({{0, 1}});
  child->progress(0, 0.5);
  parent->attachChild(0, child);  // the child's current rate counts at once
  EXPECT_DOUBLE_EQ(parent->rate(), 0.25);
  child->progress(0, 0.8);
  EXPECT_DOUBLE_EQ(parent->rate(), 0.4);
  child->complete(0);
  EXPECT_DOUBLE_EQ(parent->rate(), 0.5);
  // An empty child completes key 1 during the attach, so the parent goes from 0.5 to 1 and
  // completes once.
  parent->attachChild(1, ProgressManager::createEmpty());  // complete already
  EXPECT_EQ(parent->rate(), 1);
  EXPECT_EQ(w.completions, 1);
}

TEST(ProgressManager, IgnoringMinorProgressCountsOnlyCompletions) {
  auto parent = ProgressManager::create({{0, 1}, {1, 1}});
  parent->setIgnoreMinorProgress(true);
  auto child = ProgressManager::create({{0, 1}});
  parent->attachChild(0, child);
  EXPECT_TRUE(child->ignoreMinorProgress());
  child->complete(0);  // the child's own rate still rises, the parent's only by completion
  EXPECT_DOUBLE_EQ(parent->rate(), 0.5);
  parent->progress(1, 0.9);
  EXPECT_DOUBLE_EQ(parent->rate(), 0.5);
}

TEST(ProgressManager, ARiseFromInsideAListenerIsRefused) {
  auto pm = ProgressManager::create({{0, 1}});
  std::optional<jp::tenu::util::TenuError> e;
  // The guard on r keeps the handler from calling progress again should a rate of 0.9 or more be
  // announced.
  pm->addProgressHandler([&](double r) {
    if (r < 0.9) e = vztest::raised<jp::tenu::util::TenuError>([&] { pm->progress(0, 0.95); });
  });
  pm->progress(0, 0.5);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 1002);
}

TEST(ProgressManager, TheLastReferenceMayGoInACompletionHandler) {
  auto holder = std::make_shared<std::shared_ptr<ProgressManager>>(ProgressManager::create({{0, 1}}));
  std::weak_ptr<ProgressManager> weak = *holder;
  (*holder)->waitCompleteImpl().addCompleteHandler([holder] { holder->reset(); });
  // The plain pointer holds no reference, so the handler's reset drops the last one while complete
  // is still running.
  ProgressManager* raw = holder->get();
  raw->complete(0);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
