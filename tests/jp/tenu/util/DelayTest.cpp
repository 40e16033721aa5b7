#include "jp/tenu/util/Delay.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using jp::tenu::util::Delay;
using ::testing::ElementsAre;

class DelayTest : public ::testing::Test {
 protected:
  void SetUp() override { Delay::resetForTesting(); }
  void TearDown() override { Delay::resetForTesting(); }

  // Steps `n` times, noting the step number before each step's calls.
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      log.push_back("step" + std::to_string(Delay::currentFrame() + 1));
      Delay::step();
    }
  }
  std::function<void()> note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  std::vector<std::string> log;
};

TEST_F(DelayTest, ACountOfNRunsAtTheNPlusFirstStep) {
  Delay::delay(note("n0"), 0);
  Delay::delay(note("n2"), 2);
  Delay::delay([this] {
    log.push_back("n1");
    // Booked inside a step: a count of 0 waits for the next step.
    Delay::delay(note("inner0"), 0);
  }, 1);
  steps(4);
  EXPECT_THAT(log, ElementsAre("step1", "n0", "step2", "n1", "step3", "n2", "inner0", "step4"));
  EXPECT_EQ(Delay::pendingCount(), 0u);
}

TEST_F(DelayTest, EntriesBookedDuringAStepStandBeforeLaterOnes) {
  Delay::delay(note("a"), 0);
  Delay::delay([this] {
    log.push_back("b");
    Delay::delay(note("booked by b"), 0);
  }, 0);
  Delay::delay(note("c"), 1);  // reached by step 1 after b's booking
  Delay::delay(note("d"), 1);
  steps(2);
  EXPECT_THAT(log, ElementsAre("step1", "a", "b", "step2", "booked by b", "c", "d"));
}

TEST_F(DelayTest, StoppedEntriesNeverRun) {
  // Both due at step 1; the first stops the second from inside the step.
  std::shared_ptr<Delay> victim;
  Delay::delay([&] {
    log.push_back("first");
    victim->stop();
  }, 0);
  victim = Delay::delay(note("victim"), 0);
  std::shared_ptr<Delay> before = Delay::delay(note("stopped before"), 3);
  before->stop();
  EXPECT_TRUE(before->stopped());
  EXPECT_EQ(Delay::pendingCount(), 2u);
  steps(4);
  EXPECT_THAT(log, ElementsAre("step1", "first", "step2", "step3", "step4"));
  EXPECT_EQ(Delay::pendingCount(), 0u);
}

TEST_F(DelayTest, AThrowingEntryLeavesTheOthersBookedExactlyOnce) {
  Delay::delay(note("a"), 0);
  Delay::delay([] { throw std::runtime_error("boom"); }, 0);
  Delay::delay(note("b"), 0);
  Delay::delay(note("c"), 2);
  log.push_back("step1");
  EXPECT_THROW(Delay::step(), std::runtime_error);
  EXPECT_EQ(Delay::pendingCount(), 2u);
  steps(3);
  // b was due at the interrupted step: it runs at the next one, once.
  EXPECT_THAT(log, ElementsAre("step1", "a", "step2", "b", "step3", "c", "step4"));
  EXPECT_EQ(Delay::pendingCount(), 0u);
}

TEST_F(DelayTest, ANegativeCountRunsAtTheNextStepInsteadOfWaitingForEver) {
  Delay::delay(note("negative"), -5);
  steps(2);
  EXPECT_THAT(log, ElementsAre("step1", "negative", "step2"));
}

}  // namespace
