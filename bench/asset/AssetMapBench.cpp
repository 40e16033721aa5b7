// The size-bounded asset map against the plain one: getContent over 10,000
// loaded keys (the bounded map also moves each key to the newest end), and
// one trim's walk over 10,000 loaded entries that all fit. Printed at the
// end: the lookup ratio (the goal is at most 2) and the trim's time against
// a tenth of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "vavuzav/asset/AssetLruMap.hpp"
#include "vavuzav/asset/AssetMap.hpp"

namespace {

using Content = std::shared_ptr<std::int64_t>;
constexpr int kKeys = 10'000;

const std::vector<std::string>& keys() {
  static const std::vector<std::string> k = [] {
    std::vector<std::string> out;
    for (int i = 0; i < kKeys; ++i) out.push_back("battle/effect/hit/texture_" + std::to_string(i));
    return out;
  }();
  return k;
}

template <class M>
void fill(M& map) {
  for (const std::string& k : keys()) map.add(k, std::make_shared<std::int64_t>(64 * 64));
}

std::shared_ptr<vavuzav::asset::AssetLruMap<Content>> lruMap() {
  return vavuzav::asset::AssetLruMap<Content>::create(
      1 << 30, [](const Content& c) { return *c; }, [](const std::string&, const Content&) {});
}

void BM_AssetMapGetContent(benchmark::State& state) {
  auto map = vavuzav::asset::AssetMap<Content>::create();
  fill(*map);
  for (auto _ : state) {
    for (const std::string& k : keys()) benchmark::DoNotOptimize(map->getContent(k));
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_AssetLruMapGetContent(benchmark::State& state) {
  jp::tenu::util::Delay::resetForTesting();
  auto map = lruMap();
  fill(*map);
  for (auto _ : state) {
    for (const std::string& k : keys()) benchmark::DoNotOptimize(map->getContent(k));
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_AssetLruMapTrim(benchmark::State& state) {
  jp::tenu::util::Delay::resetForTesting();
  auto map = lruMap();
  fill(*map);
  for (auto _ : state) map->trimToSize();
}

BENCHMARK(BM_AssetMapGetContent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssetLruMapGetContent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssetLruMapTrim)->Unit(benchmark::kMicrosecond);

class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) seconds_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
  }
  double seconds(const char* name) const {
    const auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double plain = reporter.seconds("BM_AssetMapGetContent");
  const double bounded = reporter.seconds("BM_AssetLruMapGetContent");
  if (plain > 0) std::printf("bounded getContent against the plain map's: %.2f (goal: at most 2)\n", bounded / plain);
  // The reporter's times are in the benchmarks' unit, microseconds.
  std::printf("one trim over %d entries: %.1f us (a tenth of a 60 Hz frame: 1666.7 us)\n", kKeys,
              reporter.seconds("BM_AssetLruMapTrim"));
  benchmark::Shutdown();
  return 0;
}
