// Cost of the component tree and of handler lists, which run at every scene
// change and every frame: building, preparing and disposing a tree of
// 10,000 holders with injected fields (reported per holder), and one
// execution of a list of 1,000 handlers (reported per handler). The
// per_holder and per_handler counters are seconds per item.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "vavuzav/StaticInit.hpp"

namespace {

using jp::tenu::kabo::core::Absorb;
using jp::tenu::kabo::core::GearHolderImpl;
using jp::tenu::kabo::core::GearPreparationTool;

struct Settings {
  static constexpr std::string_view kTypeName = "bench.Settings";
  int value = 1;
};

struct Counter {
  static constexpr std::string_view kTypeName = "bench.Counter";
  long long prepared = 0;
};

// A leaf as most sections' children are: two injected services, a
// preparation handler, a run handler and a dispose task.
class Leaf final : public GearHolderImpl {
 public:
  Leaf() {
    gear.addPreparationHandler([this](GearPreparationTool&) { counter->prepared += settings->value; });
    gear.addRunHandler([this] { ++runs; });
    gear.disposeTask([this] { --runs; });
  }

 private:
  Absorb<Settings> settings{gear};
  Absorb<Counter> counter{gear};
  int runs = 0;
};

// A section: injected like a leaf, registers a service of its own for its
// leaves and books them.
class Section final : public GearHolderImpl {
 public:
  explicit Section(int leaves) {
    gear.addPreparationHandler([leaves](GearPreparationTool& tool) {
      tool.diffuse(std::make_shared<Settings>());
      for (int i = 0; i < leaves; ++i) tool.bookChild(std::make_shared<Leaf>());
    });
    gear.addRunHandler([this] { ++runs; });
    gear.disposeTask([this] { --runs; });
  }

 private:
  Absorb<Settings> settings{gear};
  Absorb<Counter> counter{gear};
  int runs = 0;
};

class Root final : public GearHolderImpl {
 public:
  Root(int sections, int leaves) {
    gear.addPreparationHandler([this, sections, leaves](GearPreparationTool& tool) {
      tool.diffuse(std::make_shared<Settings>());
      tool.diffuse(counter_);
      for (int i = 0; i < sections; ++i) tool.bookChild(std::make_shared<Section>(leaves));
    });
  }
  void initialize() { gear.initializeTop(); }
  void dispose() { gear.disposeTop(); }

 private:
  std::shared_ptr<Counter> counter_ = std::make_shared<Counter>();
};

// 1 root + 100 sections + 100 x 99 leaves = 10,001 holders.
constexpr int kSections = 100;
constexpr int kLeaves = 99;
constexpr double kHolders = 1 + kSections + kSections * kLeaves;

void perHolder(benchmark::State& state) {
  state.counters["per_holder"] =
      benchmark::Counter(kHolders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The booked holders are made in the preparation handlers, so this covers
// making, injecting, preparing, running and disposing every holder.
void BM_TreeLifeCycle(benchmark::State& state) {
  vavuzav::runStaticInit();
  for (auto _ : state) {
    auto root = std::make_shared<Root>(kSections, kLeaves);
    root->initialize();
    root->dispose();
    benchmark::DoNotOptimize(root);
  }
  perHolder(state);
}
BENCHMARK(BM_TreeLifeCycle)->Unit(benchmark::kMillisecond);

// Disposal alone (the tree is built outside the timing).
void BM_TreeDispose(benchmark::State& state) {
  vavuzav::runStaticInit();
  for (auto _ : state) {
    state.PauseTiming();
    auto root = std::make_shared<Root>(kSections, kLeaves);
    root->initialize();
    state.ResumeTiming();
    root->dispose();
    state.PauseTiming();
    root.reset();  // freeing the memory is not part of disposal
    state.ResumeTiming();
  }
  perHolder(state);
}
BENCHMARK(BM_TreeDispose)->Unit(benchmark::kMillisecond);

constexpr int kHandlers = 1000;

void perHandler(benchmark::State& state) {
  state.counters["per_handler"] =
      benchmark::Counter(kHandlers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Dispatch(benchmark::State& state) {
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> list;
  long long sum = 0;
  for (int i = 0; i < kHandlers; ++i) list.add([&sum, i] { sum += i; });
  for (auto _ : state) {
    list.execute();
    benchmark::DoNotOptimize(sum);
  }
  perHandler(state);
}
BENCHMARK(BM_Dispatch)->Unit(benchmark::kMicrosecond);

void BM_DispatchWithArgument(benchmark::State& state) {
  jp::tenu::kabo::core::handler::GenericGearDispatcher<double> list;
  double sum = 0;
  for (int i = 0; i < kHandlers; ++i) list.add([&sum](double r) { sum += r; });
  for (auto _ : state) {
    list.execute(0.5);
    benchmark::DoNotOptimize(sum);
  }
  perHandler(state);
}
BENCHMARK(BM_DispatchWithArgument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
