// A kept prefix lookup of the view asset cache against one find in a
// std::unordered_map of the same answers: the cache answers a prefix it
// has seen from its kept answers until an atlas arrives. Printed at the
// end: the ratio (the goal is at most 2).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "vavuzav/asset/group/ViewAssetPaths.hpp"
#include "vavuzav/asset/view/ViewAssetCache.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace {

using vavuzav::asset::view::ViewAssetCache;

// No trimmed-image table.
class NoTables final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass&) const override {
    return nullptr;
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTableMaybe(
      const vavuzav::master::runtime::MasterTableClass&) const override {
    return nullptr;
  }
};

// The strings are built once, so the timed loops do not pay for them. The ".gen" after the number
// keeps the prefixes apart: "battle/effect/e1.gen/frame_" does not match the names under e10 to
// e19, which a bare "battle/effect/e1" would.
const std::vector<std::string>& prefixes() {
  static const std::vector<std::string> p = [] {
    std::vector<std::string> out;
    for (int i = 0; i < 64; ++i) out.push_back("battle/effect/e" + std::to_string(i) + ".gen/frame_");
    return out;
  }();
  return p;
}

// One cache whose atlas "battle/effect/e0" ... holds 8 frames of each prefix;
// every prefix is looked up once so that its answer is kept.
std::shared_ptr<ViewAssetCache> cache() {
  jp::tenu::util::Delay::resetForTesting();
  // Static, so the reference given to the cache stays good after this function returns.
  static NoTables tables;
  auto c = ViewAssetCache::create(nullptr, {}, {}, tables, std::make_shared<lang::VirtualClock>());
  for (int i = 0; i < 64; ++i) {
    // The texture is 64 wide and 8 high, exactly eight 8 × 8 frames side by side.
    auto atlas = std::make_shared<platform::display::TextureAtlas>(platform::display::Texture::empty(64, 8));
    for (int f = 0; f < 8; ++f) {
      // Prefix 5 with frame 3 gives the region "battle/effect/e5.gen/frame_3" at x = 24; the last
      // frame covers x from 56 to 64.
      atlas->addRegion(prefixes()[static_cast<std::size_t>(i)] + std::to_string(f),
                       platform::display::Bounds{f * 8.0, 0, 8, 8});
    }
    c->addTextureAtlas("battle/effect/e" + std::to_string(i), atlas);
  }
  // This pass has to follow the last addTextureAtlas, because an arriving atlas ends the kept
  // answers. Run earlier, it would leave the first timed pass to work them out again.
  for (const std::string& p : prefixes()) benchmark::DoNotOptimize(c->getTextureContents(p));
  return c;
}

void BM_KeptPrefixLookup(benchmark::State& state) {
  // The cache comes back with its answers already kept, and no atlas is added during the loop, so
  // the timed calls are repeat lookups.
  auto c = cache();
  for (auto _ : state) {
    for (const std::string& p : prefixes()) benchmark::DoNotOptimize(c->getTextureContents(p));
  }
  // One iteration is a pass over all 64 prefixes. The printed time is for the whole pass, and the
  // item rate is per lookup.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(prefixes().size()));
}

void BM_UnorderedMapFind(benchmark::State& state) {
  auto c = cache();
  std::unordered_map<std::string, std::shared_ptr<const ViewAssetCache::TextureContents>> map;
  // Filled from the cache's own answers under the same keys, so both benchmarks look up the same
  // 64 strings in the same order.
  for (const std::string& p : prefixes()) map[p] = c->getTextureContents(p);
  for (auto _ : state) {
    // find yields an iterator, so the anchor copies no shared_ptr.
    for (const std::string& p : prefixes()) benchmark::DoNotOptimize(map.find(p));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(prefixes().size()));
}

// Both benchmarks need the same unit, as main divides their stored times directly.
BENCHMARK(BM_KeptPrefixLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnorderedMapFind)->Unit(benchmark::kMicrosecond);

class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // The key is the bare function name, and the value is CPU time per iteration in
      // microseconds, the unit registered above. Failed runs and aggregates are left out.
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) seconds_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
  }
  double seconds(const char* name) const {
    const auto it = seconds_.find(name);
    // A name without a stored time gives 0, which main takes as no result for the divisor.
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
  const double anchor = reporter.seconds("BM_UnorderedMapFind");
  const double kept = reporter.seconds("BM_KeptPrefixLookup");
  // Both times cover 64 lookups, so the ratio of the passes is also the ratio per lookup: 3 us
  // against 2 us prints 1.50. Nothing is printed when the anchor was filtered out.
  if (anchor > 0) std::printf("kept prefix lookup against one unordered_map find: %.2f (goal: at most 2)\n", kept / anchor);
  benchmark::Shutdown();
  return 0;
}
