// The measuring runs through the top object: the logic's state table with
// the shell call each row makes, the frame-counter slot fed by the active
// frames only, the statistics display taking the slot over, and the
// battery inputs without the developer overlay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "platform/http/UrlVariables.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommand_/BatteryMeasuring.hpp"
#include "vavuzav/context/SectionCommand_/FpsMeasuring.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/debug/batteryCounter/BatteryCounter.hpp"
#include "vavuzav/context/debug/fpsCounter/ExtraStatsDisplay.hpp"
#include "vavuzav/context/debug/fpsCounter/FpsCounterImpl.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context {
namespace {

using debug::batteryCounter::BatteryMeasuringInput;
using debug::batteryCounter::BatteryMeasuringState;
using debug::fpsCounter::FpsMeasuringInput;
using debug::fpsCounter::FpsMeasuringState;
using platform::http::ScriptedReply;
// One measuring input, by its constructor's header.
using Input = std::variant<SectionCommand_::FpsMeasuring, SectionCommand_::BatteryMeasuring>;

struct Client {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  platform::runtime::HeadlessApplicationEvents application;
  platform::http::ScriptedTransport net;
  lang::VirtualClock clock{1.7e12, 0};
  // Milliseconds, read by Top through the timer callback. It is separate from clock, so frame
  // moves both by the same amount to keep them in step.
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<Top> top;

  explicit Client(bool overlay = false) {
    // The Delay scheduler is shared by the whole process; without the reset, a delay left by an
    // earlier test could run inside this client's frames.
    jp::tenu::util::Delay::resetForTesting();
    // Must be set before Top is built. With the overlay Top has a battery counter; without it
    // batteryCounter() is null.
    if (overlay) config->operation = config::kind::OperationKind::Enabled{};
    net.respondWith([](const platform::http::HttpRequest&) { return ScriptedReply::ok("{}"); });
    TopPlatform p{root, [this] { return now; }, &events};
    p.http = &net;
    p.clock = &clock;
    p.application = &application;
    top = std::make_shared<Top>(p, config, nullptr);
    top->initialize();
    frame();
  }
  ~Client() {
    // Top goes first, while everything it points to still exists; the reset after it drops
    // whatever is still scheduled.
    top->dispose();
    jp::tenu::util::Delay::resetForTesting();
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // Both times move before the frame is dispatched, so its handlers read the new time. The
      // network is polled last, so a request made earlier in the same pass can get its answer in
      // that pass. Sixty passes make 1,000 ms.
      now += 1000.0 / 60;
      clock.advance(1000.0 / 60);
      root->dispatchEnterFrame();
      jp::tenu::util::Delay::step();
      events.pump();
      net.poll();
    }
  }
  void send(Input input) {
    // The visit unwraps the variant, since the dispatcher takes the concrete section command. The
    // frame that follows is part of every send, so a Start also costs one frame, which counts
    // towards its own run.
    std::visit([this](auto payload) { input::RootSend::instant(*top->hook().dispatcher(), std::move(payload)); },
               std::move(input));
    frame();
  }
  reproduce::LogicStatus& status() { return *top->logic().logicStatus(); }
  std::vector<platform::http::UrlVariables> uploads() const {
    std::vector<platform::http::UrlVariables> out;
    // Read from the transport's record of requests, so an upload counts once it is sent, whatever
    // its answer.
    for (const auto& r : net.requests())
      if (r.url.ends_with("/entry/regist")) out.push_back(platform::http::decodeUrlVariables(r.data));
    return out;
  }
};

Input fps(FpsMeasuringInput in) { return SectionCommand_::FpsMeasuring{std::move(in)}; }
Input battery(BatteryMeasuringInput in) { return SectionCommand_::BatteryMeasuring{std::move(in)}; }

// Each row: the inputs in order, the two states after them and the counts
// of runs begun and uploaded, as the shell made them.
TEST(MeasuringStates, OneTableOfInputsStatesAndShellCalls) {
  const Input fpsStart = fps(FpsMeasuringInput::Start{"c"});
  const Input fpsStop = fps(FpsMeasuringInput::Stop{});
  const Input batStart = battery(BatteryMeasuringInput::Start{"t", 0.5});
  const Input batStop = battery(BatteryMeasuringInput::Stop{});
  struct Row {
    const char* name;
    std::vector<Input> inputs;
    FpsMeasuringState fpsAfter;
    BatteryMeasuringState batteryAfter;
    bool counting;     // a frame-rate run in the slot
    bool batteryRun;   // the battery counter holds its handler
    // The total over the whole row, not only those of the last input.
    std::size_t uploads;
  };
  using F = FpsMeasuringState;
  using B = BatteryMeasuringState;
  // The two tables differ after a stop. Frame-rate measuring stays Finished, so a later start
  // changes nothing, while battery measuring goes from Finished back to Measuring. The row with
  // two battery runs therefore ends Measuring with 1 upload, that of its first run.
  const std::vector<Row> rows = {
      {"frame-rate start", {fpsStart}, F::Measuring, B::None, true, false, 0},
      {"a second start while measuring", {fpsStart, fpsStart}, F::Measuring, B::None, true, false, 0},
      {"stop", {fpsStart, fpsStop}, F::Finished, B::None, false, false, 1},
      {"a start after the stop does nothing", {fpsStart, fpsStop, fpsStart}, F::Finished, B::None, false, false, 1},
      {"a stop before any start does nothing", {fpsStop}, F::None, B::None, false, false, 0},
      {"battery start", {batStart}, F::None, B::Measuring, false, true, 0},
      {"a second battery start while measuring", {batStart, batStart}, F::None, B::Measuring, false, true, 0},
      {"battery stop", {batStart, batStop}, F::None, B::Finished, false, false, 1},
      {"a stop after the stop does nothing", {batStart, batStop, batStop}, F::None, B::Finished, false, false, 1},
      {"battery runs follow one another", {batStart, batStop, batStart}, F::None, B::Measuring, false, true, 1},
      {"a battery stop before any start", {batStop}, F::None, B::None, false, false, 0},
  };
  for (const Row& row : rows) {
    // A fresh client for each row, because the states live in the logic status and would carry
    // over. The overlay is on so that the battery rows have a counter to start.
    Client c(true);
    for (const auto& in : row.inputs) c.send(in);
    EXPECT_EQ(c.status().fpsMeasuringState, row.fpsAfter) << row.name;
    EXPECT_EQ(c.status().batteryMeasuringState, row.batteryAfter) << row.name;
    EXPECT_EQ(c.top->measuringFps(), row.counting) << row.name;
    // An assertion that ends the test, since the next check dereferences the counter.
    ASSERT_NE(c.top->batteryCounter(), nullptr);
    EXPECT_EQ(c.top->batteryCounter()->measuring(), row.batteryRun) << row.name;
    EXPECT_EQ(c.uploads().size(), row.uploads) << row.name;
  }
}

TEST(MeasuringStates, InactiveFramesAreNotCountedButTheirTimePasses) {
  Client c;
  c.send(fps(FpsMeasuringInput::Start{"town"}));
  c.frame(59);  // with the start's frame: 60 counted frames, one sample
  c.application.deactivate();
  // One second passes on both times while the application is inactive; none of these 60 frames may
  // be counted.
  c.frame(60);
  c.application.activate();
  c.frame(1);
  c.send(fps(FpsMeasuringInput::Stop{}));
  const auto uploads = c.uploads();
  ASSERT_EQ(uploads.size(), 1u);
  // Gives the first pair of that name. A missing number field gives "<absent>", on which std::stoi
  // throws, so the test still fails.
  const auto value = [&](const std::string& name) {
    for (const auto& [n, v] : uploads[0])
      if (n == name) return v;
    return std::string("<absent>");
  };
  EXPECT_EQ(value("category"), "town");
  // About 61 counted frames in the time of about 122 (2 s): an average
  // near 30, not the 60 of counting every frame or of skipping the time.
  const int average = std::stoi(value("bigint_1"));
  // Worked through: 61 counted frames over 121 frame times, about 2,017 ms, give 30.2 a second.
  // The range leaves room for a frame more or less at either end.
  EXPECT_GE(average, 28);
  EXPECT_LE(average, 31);
  const int sampled = std::stoi(value("bigint_2"));  // the one sample, before the pause
  // The sample was complete before the pause. Had the paused second been mixed into it, 60 frames
  // over two seconds would give about 30, well below this range.
  EXPECT_GE(sampled, 55);
  EXPECT_LE(sampled, 61);
}

// Top has one frame-counter slot. Showing the statistics replaces the measuring counter there, so
// the later Stop finds the display instead: it empties the slot and detaches the layer, and there
// is no run left to upload.
TEST(MeasuringStates, TheStatisticsDisplayTakesOverTheSlotAndTheRunUploadsNothing) {
  Client c;
  c.send(fps(FpsMeasuringInput::Start{"town"}));
  ASSERT_NE(dynamic_cast<debug::fpsCounter::FpsCounterImpl*>(c.top->fpsCounter().get()), nullptr);
  c.top->showStats();
  auto* display = dynamic_cast<debug::fpsCounter::ExtraStatsDisplay*>(c.top->fpsCounter().get());
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(c.top->statsPanelShown());
  // Taken now because the Stop below releases the slot's hold on the display. After that the raw
  // display pointer must not be used, and the detachment is read through this layer.
  const auto layer = display->layer();
  EXPECT_EQ(layer->parent(), c.root.get());
  EXPECT_EQ(layer->y.get(), 32 * Top::kStatsScale);
  EXPECT_EQ(layer->scaleX.get(), Top::kStatsScale);
  // A full second of frames, so that the display has had time to fill in its value.
  c.frame(60);
  EXPECT_NE(display->valueText().text(), "");  // the logic step rate
  c.send(fps(FpsMeasuringInput::Stop{}));
  EXPECT_EQ(c.top->fpsCounter(), nullptr);
  EXPECT_EQ(layer->parent(), nullptr);
  EXPECT_TRUE(c.uploads().empty());
  c.top->hideStats();
  EXPECT_FALSE(c.top->statsPanelShown());
}

// The logic keeps its state table whether or not the shell has a counter. The battery state
// therefore still runs through to Finished, although nothing was measured and nothing is uploaded.
TEST(MeasuringStates, WithoutTheOverlayBatteryInputsOnlyWarn) {
  Client c;
  EXPECT_EQ(c.top->batteryCounter(), nullptr);
  c.send(battery(BatteryMeasuringInput::Start{"t", 0.1}));
  c.send(battery(BatteryMeasuringInput::Stop{}));
  EXPECT_EQ(c.status().batteryMeasuringState, BatteryMeasuringState::Finished);
  EXPECT_TRUE(c.uploads().empty());
}

}  // namespace
}  // namespace vavuzav::context
