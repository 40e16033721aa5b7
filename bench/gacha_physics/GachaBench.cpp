// The gacha ball's engine, each figure against an anchor measured in the
// same run:
//   Table   - the example field "gacha/table" (a ball, two flippers, walls,
//             pegs and bumpers under its input script; its sectors and hit
//             predictions left out, which Box2D cannot play), 3,000 steps,
//             in this engine and in Box2D 2.4;
//   Stress  - a closed box of 100 or 500 circles thrown about, 500 steps,
//             in this engine with each of its three broad phases and in
//             Box2D;
//   Predict - one flipper hit prediction on the whole example field (both
//             flippers swinging up from rest at frame 170, where the ball
//             is about to be struck), against one step of the same field.
// After the runs the binary prints the ratios of the median times (this
// engine over Box2D; prediction over step) and the steps per second.
// Building a scene is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Box2DField.hpp"
#include "FieldJson.hpp"
#include "GachaFieldScene.hpp"
#include "vavuzav/StaticInit.hpp"

namespace {

using fieldsim::FieldDesc;
using BroadPhaseType = physics::collision::broadphase::BroadPhaseType;

constexpr int kTableSteps = 3000;
constexpr int kStressSteps = 500;
constexpr int kPredictFrame = 170;

const FieldDesc& table() {
  static const FieldDesc whole = fieldsim::readFieldFile(std::string(VZ_FIELDS_DIR) + "/gacha/table.json");
  return whole;
}

// The table without what Box2D cannot play.
const FieldDesc& comparableTable() {
  static const FieldDesc f = [] {
    FieldDesc d = table();
    for (fieldsim::BodyDesc& b : d.bodies) {
      std::erase_if(b.shapes, [](const fieldsim::ShapeDesc& s) { return s.kind == fieldsim::ShapeKind::Sector; });
    }
    std::erase_if(d.bodies, [](const fieldsim::BodyDesc& b) { return b.shapes.empty(); });
    std::erase_if(d.input, [](const fieldsim::InputEvent& e) { return e.action == fieldsim::InputAction::Predict; });
    return d;
  }();
  return f;
}

// A box 600 units wide with `balls` circles of radius 5 on a grid, each
// thrown at its own velocity.
FieldDesc stressBox(int balls, BroadPhaseType broadPhase) {
  FieldDesc f;
  f.name = "stress";
  f.broadPhase = broadPhase;
  fieldsim::BodyDesc walls;
  const double corners[5][2] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    fieldsim::ShapeDesc s;
    s.kind = fieldsim::ShapeKind::Line;
    s.x1 = corners[i][0];
    s.y1 = corners[i][1];
    s.x2 = corners[i + 1][0];
    s.y2 = corners[i + 1][1];
    walls.shapes.push_back(s);
  }
  f.bodies.push_back(walls);
  for (int i = 0; i < balls; ++i) {
    fieldsim::BodyDesc b;
    b.type = physics::dynamics::BodyType::Dynamic;
    b.x = 15 + 22 * (i % 26);
    b.y = 15 + 22 * (i / 26);
    b.vx = -3 + (i * 7 % 13) * 0.5;
    b.vy = -3 + (i * 5 % 11) * 0.6;
    b.maxLinearVelocity = 40;
    fieldsim::ShapeDesc c;
    c.kind = fieldsim::ShapeKind::Circle;
    c.radius = 5;
    c.restitution = 0.5;
    b.shapes.push_back(c);
    f.bodies.push_back(b);
  }
  return f;
}

template <class Scene>
void runSteps(benchmark::State& state, const FieldDesc& f, int steps) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(f);
    state.ResumeTiming();
    for (int i = 0; i < steps; ++i) scene->step();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * steps);
}

const BroadPhaseType kBroadPhases[] = {BroadPhaseType::BruteForce, BroadPhaseType::SelectiveSweep,
                                       BroadPhaseType::DynamicTree};

void BM_Table_Gacha(benchmark::State& s) { runSteps<fieldsim::GachaFieldScene>(s, comparableTable(), kTableSteps); }
void BM_Table_Box2D(benchmark::State& s) { runSteps<fieldbench::Box2DField>(s, comparableTable(), kTableSteps); }
void BM_Stress_Gacha(benchmark::State& s) {
  const FieldDesc f = stressBox(static_cast<int>(s.range(0)), kBroadPhases[s.range(1)]);
  runSteps<fieldsim::GachaFieldScene>(s, f, kStressSteps);
}
void BM_Stress_Box2D(benchmark::State& s) {
  const FieldDesc f = stressBox(static_cast<int>(s.range(0)), BroadPhaseType::SelectiveSweep);
  runSteps<fieldbench::Box2DField>(s, f, kStressSteps);
}

// The whole table run up to the prediction's frame.
std::unique_ptr<fieldsim::GachaFieldScene> tableAtPredictFrame() {
  FieldDesc f = table();
  f.input.clear();
  auto scene = std::make_unique<fieldsim::GachaFieldScene>(f);
  for (int i = 0; i < kPredictFrame; ++i) scene->step();
  return scene;
}

void BM_Predict_Step(benchmark::State& state) {
  auto scene = tableAtPredictFrame();
  for (auto _ : state) {
    state.PauseTiming();
    scene = tableAtPredictFrame();
    state.ResumeTiming();
    scene->step();
  }
}

void BM_Predict_Collision(benchmark::State& state) {
  auto scene = tableAtPredictFrame();
  const std::vector<gacha_physics::vavuzav::Flipper*>& flippers = scene->flippers();
  gacha_physics::dynamics::Body& ball = *scene->bodies().back();
  bool hit = false;
  for (auto _ : state) {
    const gacha_physics::vavuzav::PredictionResult r =
        gacha_physics::vavuzav::Flipper::predictCollision(flippers, 0.05, ball);
    hit = r.willCollide;
    benchmark::DoNotOptimize(r.xs.data());
  }
  state.counters["hit"] = hit ? 1 : 0;
}

void registerCases() {
  auto add = [](const std::string& name, void (*f)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name.c_str(), f)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  };
  add("BM_Table_Gacha", &BM_Table_Gacha);
  add("BM_Table_Box2D", &BM_Table_Box2D);
  for (int balls : {100, 500}) {
    for (int bp = 0; bp < 3; ++bp) add("BM_Stress_Gacha", &BM_Stress_Gacha)->Args({balls, bp});
    add("BM_Stress_Box2D", &BM_Stress_Box2D)->Args({balls, 0});
  }
  add("BM_Predict_Step", &BM_Predict_Step)->Unit(benchmark::kMicrosecond);
  add("BM_Predict_Collision", &BM_Predict_Collision)->Unit(benchmark::kMicrosecond);
}

// The console report, then the ratios of the median times.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
      seconds_[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedCPUTime();
    }
  }
  void printRatios() const {
    auto ratio = [this](const std::string& a, const std::string& b, const char* label) {
      const auto x = seconds_.find(a);
      const auto y = seconds_.find(b);
      if (x == seconds_.end() || y == seconds_.end() || y->second <= 0) return;
      std::printf("%-44s %.2f\n", label, x->second / y->second);
    };
    ratio("BM_Table_Gacha/", "BM_Table_Box2D/", "table, gacha / Box2D:");
    const char* names[] = {"brute force", "selective sweep", "dynamic tree"};
    for (int balls : {100, 500}) {
      for (int bp = 0; bp < 3; ++bp) {
        const std::string label = std::to_string(balls) + " circles, gacha (" + names[bp] + ") / Box2D:";
        ratio("BM_Stress_Gacha/" + std::to_string(balls) + "/" + std::to_string(bp),
              "BM_Stress_Box2D/" + std::to_string(balls) + "/0", label.c_str());
      }
    }
    ratio("BM_Predict_Collision/", "BM_Predict_Step/", "prediction / one step:");
  }

 private:
  // Median time per iteration by "name/args", in the benchmark's unit.
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  vavuzav::runStaticInit();
  registerCases();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  return 0;
}
