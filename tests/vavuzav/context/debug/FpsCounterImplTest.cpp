// The frame-rate run over a virtual clock: samples every 60 counted frames,
// the spike counts, the discarded sample (and the interval that starts at
// it), the averages, the summary as the tool server receives it and a
// failed upload's report to the logic.
#include "vavuzav/context/debug/fpsCounter/FpsCounterImpl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "platform/http/UrlVariables.hpp"
#include "vavuzav/context/support/SectionTree.hpp"

namespace vavuzav::context::debug::fpsCounter {
namespace {

using platform::http::ScriptedReply;

struct Sampled {
  platform::http::ScriptedTransport net;
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>(0, 0);
  std::shared_ptr<FpsCounterImpl> counter;
  std::unique_ptr<vztest::SectionTree> tree;

  Sampled() {
    jp::tenu::util::Delay::resetForTesting();
    net.respondWith([](const platform::http::HttpRequest&) { return ScriptedReply::ok("{}"); });
    counter = std::make_shared<FpsCounterImpl>(
        "town", nullptr, MisclogChannel{&net, clock, std::make_shared<remote::NoDeviceHeaderSource>()});
    tree = std::make_unique<vztest::SectionTree>(counter);
    tree->start();
    counter->startCount();
  }
  ~Sampled() { jp::tenu::util::Delay::resetForTesting(); }
  // 60 counted frames taking `ms` in all, `steps` logic steps in each.
  void sample(double ms, lang::Int steps = 1) {
    for (int i = 0; i < 60; ++i) {
      clock->advance(ms / 60);
      counter->updateCount(steps);
    }
  }
  // The uploaded fields bigint_0 ... bigint_15, in order.
  std::vector<std::string> stop() {
    counter->stopCount();
    net.poll();
    std::vector<std::string> out;
    if (net.requests().empty()) return out;
    for (const auto& [name, value] : platform::http::decodeUrlVariables(net.requests().back().data))
      if (name.starts_with("bigint_")) out.push_back(value);
    return out;
  }
};

using Fields = std::vector<std::string>;

// The fields: min, average, max of the frame rate, the same of the logic
// step rate, the frame-rate spikes at 50 40 30 20 10, the logic ones.
TEST(FpsRun, SpikesCountEachDropThroughAThresholdOnce) {
  struct Row {
    const char* name;
    std::vector<double> intervals;  // ms per 60 frames
    Fields expected;
  };
  const double at25 = 2400, at45 = 4000.0 / 3, at60 = 1000;
  const std::vector<Row> rows = {
      {"a first 45 counts a spike at 50 only", {at45},
       {"45", "45", "45", "45", "45", "45", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0"}},
      {"60 to 25 counts 50, 40 and 30; staying at 25 nothing more", {at60, at25, at25},
       {"25", "31", "60", "25", "31", "60", "1", "1", "1", "0", "0", "1", "1", "1", "0", "0"}},
      {"a rise above 50 and a new drop counts them again", {at25, at60, at25},
       {"25", "31", "60", "25", "31", "60", "2", "2", "2", "0", "0", "2", "2", "2", "0", "0"}},
  };
  for (const Row& row : rows) {
    Sampled run;
    for (const double ms : row.intervals) run.sample(ms);
    EXPECT_EQ(run.stop(), row.expected) << row.name;
  }
}

TEST(FpsRun, AFrameWithoutLogicStepsCountsForTheFrameRateOnly) {
  Sampled run;
  run.sample(1000, 0);
  run.sample(1000, 2);
  EXPECT_EQ(run.stop(),
            (Fields{"60", "60", "60", "0", "60", "120", "0", "0", "0", "0", "0", "1", "1", "1", "1", "1"}));
}

TEST(FpsRun, ARunStoppedBeforeItsFirstSampleUploadsTheStartValuesAndItsAverages) {
  Sampled run;
  for (int i = 0; i < 30; ++i) {
    run.clock->advance(20);
    run.counter->updateCount(2);
  }
  EXPECT_EQ(run.stop(),
            (Fields{"1000", "50", "0", "1000", "100", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  const auto form = platform::http::decodeUrlVariables(run.net.requests().back().data);
  EXPECT_EQ(form.front(), (std::pair<std::string, std::string>{"category", "town"}));
}

TEST(FpsRun, ARunStoppedInItsStartMillisecondUploadsAveragesOfZero) {
  Sampled run;
  run.counter->updateCount(1);
  const Fields got = run.stop();
  ASSERT_EQ(got.size(), 16u);
  EXPECT_EQ(got[1], "0");
  EXPECT_EQ(got[4], "0");
}

// A pause of 70 s in one sample discards it; the next sample measures from
// it (it would otherwise span the pause and be discarded too).
TEST(FpsRun, ADiscardedSampleRestartsTheInterval) {
  Sampled run;
  run.sample(70000);
  run.sample(1000);
  run.sample(1000);
  const Fields got = run.stop();
  ASSERT_EQ(got.size(), 16u);
  EXPECT_EQ(got[0], "60");  // min
  EXPECT_EQ(got[2], "60");  // max
  EXPECT_EQ(got[1], "2");   // 180 frames in 72 s
  EXPECT_EQ(got[6], "0");   // no spike: the discarded sample is no drop
}

TEST(FpsRun, AFailedUploadGoesToTheLogicAsAServerError) {
  Sampled run;
  run.net.respondWith([](const platform::http::HttpRequest&) { return ScriptedReply::withStatus(500); });
  // The counter reports through the hook it was made with.
  auto hook = std::make_shared<vztest::SectionTree::Hook>(run.tree->sent);
  auto counter = std::make_shared<FpsCounterImpl>(
      "x", hook, MisclogChannel{&run.net, run.clock, std::make_shared<remote::NoDeviceHeaderSource>()});
  vztest::SectionTree tree(counter);
  tree.start();
  counter->startCount();
  counter->stopCount();
  run.net.poll();
  ASSERT_EQ(run.tree->sent.size(), 1u);
  EXPECT_NE(run.tree->sent[0].find("RemoteCommon(Error("), std::string::npos) << run.tree->sent[0];
  EXPECT_NE(run.tree->sent[0].find("H500"), std::string::npos) << run.tree->sent[0];
}

}  // namespace
}  // namespace vavuzav::context::debug::fpsCounter
