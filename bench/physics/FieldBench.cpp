// The example field "flippers" (one ball as a bullet, walls of lines and
// boxes, two flippers under the same input script, a spinning bar) stepped
// in this engine and in Box2D 2.4, as it stands and with 10 and 100 balls:
// 10,000 steps nine times over for 1 and 10 balls; 1,000 steps three times
// over for 100 (Box2D's bullets among each other cost it tens of seconds
// for 10,000), the repetitions of all of them interleaved in random order.
// Building a field is not timed. After the runs the binary
// prints, per field, the ratio of the two engines' median times and each
// engine's time per ball and step.
//
// The two engines do not do the same work per step: this one runs three
// solver passes of `iterations` each with continuous collision for every
// body and six-decimal cuts; Box2D runs `iterations` velocity and position
// iterations with continuous collision for the bullets. Box2D is set up to
// play the same field (see Box2DField.hpp): nothing sleeps, restitution is
// mixed alike and the balls keep the engine's speed cap. The counters
// "pairs" and "touching" (per step, from one untimed replay) show where the
// two runs stop doing comparable work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Box2DField.hpp"
#include "FieldJson.hpp"
#include "FieldScene.hpp"
#include "jp/tenu/util/Note.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/StaticInit.hpp"

namespace {

// Balls, steps, repetitions.
struct Case {
  int balls;
  int steps;
  int repetitions;
};
constexpr Case kCases[] = {{1, 10000, 9}, {10, 10000, 9}, {100, 1000, 3}};

// The field with `balls` balls: its own ball first, then copies of it on a
// grid of 28 by 22 units in the open upper part (clear of the walls, the
// boxes and the first ball), each starting with its own velocity.
fieldsim::FieldDesc withBalls(const fieldsim::FieldDesc& base, int balls) {
  fieldsim::FieldDesc f = base;
  const fieldsim::BodyDesc* first = nullptr;
  for (const fieldsim::BodyDesc& b : base.bodies) {
    if (b.type == physics::dynamics::BodyType::Dynamic) {
      first = &b;
      break;
    }
  }
  if (first == nullptr) return f;
  int added = 1;
  for (int row = 0; row < 9 && added < balls; ++row) {
    for (int column = 0; column < 12 && added < balls; ++column) {
      const double x = 46 + 28 * column;
      const double y = 35 + 22 * row;
      const double dx = x - first->x;
      const double dy = y - first->y;
      if (dx * dx + dy * dy < 25 * 25) continue;
      fieldsim::BodyDesc b = *first;
      b.x = x;
      b.y = y;
      b.vx = -2 + (added % 5);
      b.vy = (added % 3) - 1;
      f.bodies.push_back(b);
      ++added;
    }
  }
  return f;
}

const fieldsim::FieldDesc& field(int balls) {
  static const fieldsim::FieldDesc base = fieldsim::readFieldFile(std::string(VZ_FIELDS_DIR) + "/flippers.json");
  static std::map<int, fieldsim::FieldDesc> fields;
  auto it = fields.find(balls);
  if (it == fields.end()) it = fields.emplace(balls, balls == 1 ? base : withBalls(base, balls)).first;
  return it->second;
}

struct Contacts {
  long pairs = 0;
  long touching = 0;
};

Contacts contactsOf(fieldsim::FieldScene& scene) {
  Contacts c;
  for (const auto* k = scene.world().contactManager.contacts; k != nullptr; k = k->next) {
    ++c.pairs;
    if (k->numContactPoints > 0) ++c.touching;
  }
  return c;
}

Contacts contactsOf(fieldbench::Box2DField& scene) {
  const fieldbench::Box2DField::Contacts k = scene.contacts();
  return {k.pairs, k.touching};
}

double firstBallY(fieldsim::FieldScene& scene) { return scene.bodies()[2]->y; }
double firstBallY(fieldbench::Box2DField& scene) { return scene.ballY(2); }

template <class Scene>
void run(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  const int steps = static_cast<int>(state.range(1));
  const fieldsim::FieldDesc& f = field(balls);
  double y = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(f);
    state.ResumeTiming();
    for (int i = 0; i < steps; ++i) scene->step();
    state.PauseTiming();
    y = firstBallY(*scene);
    scene.reset();
    state.ResumeTiming();
  }
  // Contacts per step, counted on a replay outside the timing.
  Contacts total;
  {
    Scene scene(f);
    for (int i = 0; i < steps; ++i) {
      scene.step();
      const Contacts c = contactsOf(scene);
      total.pairs += c.pairs;
      total.touching += c.touching;
    }
  }
  state.SetItemsProcessed(state.iterations() * steps);
  state.counters["pairs"] = static_cast<double>(total.pairs) / steps;
  state.counters["touching"] = static_cast<double>(total.touching) / steps;
  // Where the first ball ended, as a sanity check that both fields played
  // (it also keeps the steps from being optimised away).
  state.counters["ballY"] = y;
}

void BM_Field_Engine(benchmark::State& state) { run<fieldsim::FieldScene>(state); }
void BM_Field_Box2D(benchmark::State& state) { run<fieldbench::Box2DField>(state); }

void registerCases() {
  for (const Case& c : kCases) {
    for (auto [name, f] : {std::pair{"BM_Field_Engine", &BM_Field_Engine}, std::pair{"BM_Field_Box2D", &BM_Field_Box2D}}) {
      benchmark::RegisterBenchmark(name, f)
          ->Args({c.balls, c.steps})
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(c.repetitions)
          ->ReportAggregatesOnly(true);
    }
  }
}

// The console report, then per field the ratio of the two engines' median
// times and each one's median time per ball and step.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      // The median where the runs were repeated, the one run otherwise.
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (median || (r.run_type == Run::RT_Iteration && r.repetitions <= 1)) {
        seconds_[{r.run_name.function_name, std::stoi(r.run_name.args)}] = r.GetAdjustedCPUTime() / 1e3;
      }
    }
  }
  void printRatios() const {
    for (const Case& c : kCases) {
      const auto a = seconds_.find({"BM_Field_Engine", c.balls});
      const auto b = seconds_.find({"BM_Field_Box2D", c.balls});
      if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) continue;
      const double perStep = 1e9 / (static_cast<double>(c.steps) * c.balls);
      std::printf("%3d ball(s), %5d steps: time ratio engine / Box2D %.2f; per ball and step %.0f ns / %.0f ns\n",
                  c.balls, c.steps, a->second / b->second, a->second * perStep, b->second * perStep);
    }
  }

 private:
  // Seconds per iteration by (benchmark, balls).
  std::map<std::pair<std::string, int>, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  vavuzav::runStaticInit();
  jp::tenu::util::Note::setTags({}, {vavuzav::NoteTag::FlipperAjust});
  registerCases();
  // The two engines' repetitions run interleaved in random order, so that a
  // change of the machine's load during the run weighs on both medians alike
  // rather than on whichever engine ran then. A flag given on the command
  // line comes later and wins.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave.data());
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
