// Cost of one idle frame of the booted client on the headless runtime: all
// sections live, no input, one logic step per frame at 60 Hz on virtual
// time. The per_step counter is seconds per logic step (the target is at
// most 0.2 ms). The anchor is the frame loop alone over sections that do
// nothing, so the ratio shows what the live sections and the record/replay
// phases add.
#include <benchmark/benchmark.h>

#include <memory>

#include "jp/tenu/util/Delay.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "vavuzav/Boot.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/VavuzavClientMain.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/top/FrameLoop.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"

namespace {

void IdleFrameOfTheBootedClient(benchmark::State& state) {
  vavuzav::runStaticInit();
  jp::tenu::util::Delay::resetForTesting();
  platform::runtime::HeadlessRuntime runtime;
  vavuzav::Boot boot(runtime);
  runtime.runFrames(5);
  const auto& top = vavuzav::VavuzavClientMain::top();
  if (!top) {
    state.SkipWithError("the client did not start");
    return;
  }
  const auto stepsBefore = top->logic().steps();
  for (auto _ : state) runtime.runFrame();
  const auto steps = top->logic().steps() - stepsBefore;
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  vavuzav::VavuzavClientMain::shutdown();
}

struct NullHost final : vavuzav::context::top::FrameLoopHost {
  double now = 0;
  std::shared_ptr<vavuzav::view::empty::EmptyView> emptyView = std::make_shared<vavuzav::view::empty::EmptyView>();
  bool isApplicationActive() override { return true; }
  vavuzav::view::View& view() override { return *emptyView; }
  void perFrameUpdates() override {}
  double timerMs() override { return now; }
  double speedRate() override { return 1; }
  void startOutFramePhase() override {}
  void startInFramePhase() override {}
  void endPhase() override {}
  void reproduceUpdate() override {}
  bool checkCanProgress() override { return true; }
  void hookAsyncUpdate() override {}
  void logicUpdate() override {}
  void soundUpdate() override {}
  void countSteps(lang::Int) override {}
  void checkUserOperations(bool) override {}
};

// The anchor.
void FrameLoopOverNullSections(benchmark::State& state) {
  NullHost host;
  vavuzav::context::top::FrameLoop loop(host);
  for (auto _ : state) {
    host.now += 1000.0 / 60;
    loop.frame();
  }
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(FrameLoopOverNullSections);
BENCHMARK(IdleFrameOfTheBootedClient);
BENCHMARK_MAIN();
