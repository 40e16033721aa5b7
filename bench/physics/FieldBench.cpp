// The example field "flippers" (one ball as a bullet, walls of lines and
// boxes, two flippers under the same input script, a spinning bar) stepped
// 10,000 times in this engine and in Box2D 2.4. Building the field is not
// timed. After the runs the binary prints the time ratio of the two.
//
// The two engines do not do the same work per step: this one runs three
// solver passes of `iterations` each with continuous collision for every
// body and six-decimal cuts; Box2D runs `iterations` velocity and position
// iterations with continuous collision for the bullet. The ratio says what
// the field costs in each, not which solver is better.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Box2DField.hpp"
#include "FieldJson.hpp"
#include "FieldScene.hpp"
#include "jp/tenu/util/Note.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/StaticInit.hpp"

namespace {

constexpr int kSteps = 10000;

const fieldsim::FieldDesc& field() {
  static const fieldsim::FieldDesc f = fieldsim::readFieldFile(std::string(VZ_FIELDS_DIR) + "/flippers.json");
  return f;
}

template <class Scene>
void run(benchmark::State& state) {
  double y = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(field());
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) scene->step();
    state.PauseTiming();
    if constexpr (std::is_same_v<Scene, fieldsim::FieldScene>) {
      y = scene->bodies()[2]->y;
    } else {
      y = scene->ballY(2);
    }
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
  // Where the ball ended, as a sanity check that both fields played (it
  // also keeps the steps from being optimised away).
  state.counters["ballY"] = y;
}

void BM_Field_Engine(benchmark::State& state) { run<fieldsim::FieldScene>(state); }
void BM_Field_Box2D(benchmark::State& state) { run<fieldbench::Box2DField>(state); }

BENCHMARK(BM_Field_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Field_Box2D)->Unit(benchmark::kMillisecond);

// The console report, then the ratio of the two runs' time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        seconds_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
  }
  void printRatio() const {
    const auto a = seconds_.find("BM_Field_Engine");
    const auto b = seconds_.find("BM_Field_Box2D");
    if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) return;
    std::printf("time ratio engine / Box2D over %d steps: %.2f\n", kSteps, a->second / b->second);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  vavuzav::runStaticInit();
  jp::tenu::util::Note::setTags({}, {vavuzav::NoteTag::FlipperAjust});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatio();
  benchmark::Shutdown();
  return 0;
}
