// The view asset container's lookups across 20 current caches against one
// find in a std::unordered_map: a name the newest cache holds (goal: at
// most 3x the find) and one only the oldest holds (reported). And an image
// served from the pool against a new image of the same texture (goal: at
// most 0.5x). Printed at the end: the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/view/ViewAssetCache.hpp"
#include "vavuzav/asset/view/ViewAssetContainer.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace {

using vavuzav::asset::AssetGroupKind;
using vavuzav::asset::view::ViewAssetCache;
using vavuzav::asset::view::ViewAssetContainer;

// The highest index, kCaches - 1, is the newest cache. The texts printed in main spell out the 20,
// so change them together.
constexpr int kCaches = 20;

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

// The cache number is part of the name, so no two caches share a name: nameOf(19, 7) is
// "scene/group19/image_7".
std::string nameOf(int cache, int texture) {
  return "scene/group" + std::to_string(cache) + "/image_" + std::to_string(texture);
}

// 20 current caches of town groups, each holding 16 textures of its own.
std::shared_ptr<ViewAssetContainer> container() {
  // Delay is reached through static calls and shared by the benchmarks, so it is reset before each
  // container is built.
  jp::tenu::util::Delay::resetForTesting();
  // Static, so that it outlives each container returned from here, whether or not a cache holds on
  // to the reference.
  static NoTables tables;
  auto clock = std::make_shared<lang::VirtualClock>();
  auto c = std::make_shared<ViewAssetContainer>(clock);
  // Caches are added in rising order, which makes cache 0 the oldest and cache 19 the newest. The
  // benchmarks below pick their names by this order.
  for (int i = 0; i < kCaches; ++i) {
    auto cache = ViewAssetCache::create(nullptr, {}, {}, tables, clock);
    for (int t = 0; t < 16; ++t) cache->addTexture(nameOf(i, t), platform::display::Texture::empty(8, 8));
    AssetGroupKind::Town town{};
    // A different value for each cache keeps the 20 groups distinct.
    town.value.value = i;
    c->addCache(AssetGroupKind{town}, cache);
  }
  return c;
}

void BM_GetTextureNewest(benchmark::State& state) {
  auto c = container();
  // The name is built before the loop, so string building is not timed.
  const std::string name = nameOf(kCaches - 1, 7);
  for (auto _ : state) benchmark::DoNotOptimize(c->getTexture(name));
}

void BM_GetTextureOldest(benchmark::State& state) {
  auto c = container();
  // No newer cache holds this name, so the answer has to come from cache 0.
  const std::string name = nameOf(0, 7);
  for (auto _ : state) benchmark::DoNotOptimize(c->getTexture(name));
}

void BM_UnorderedMapFind(benchmark::State& state) {
  std::unordered_map<std::string, std::shared_ptr<platform::display::Texture>> map;
  // Holds just the newest cache's 16 names, not all 320. The key looked up is the same as in
  // BM_GetTextureNewest, so both hash or compare the same text.
  for (int t = 0; t < 16; ++t) map[nameOf(kCaches - 1, t)] = platform::display::Texture::empty(8, 8);
  const std::string name = nameOf(kCaches - 1, 7);
  for (auto _ : state) benchmark::DoNotOptimize(map.find(name));
}

void BM_GetImageFromPool(benchmark::State& state) {
  auto c = container();
  const std::string name = nameOf(kCaches - 1, 7);
  // Puts one image into the pool first, so that the first timed getImage already finds one there.
  c->poolImage(name, c->getImage(name));
  for (auto _ : state) {
    auto image = c->getImage(name);
    benchmark::DoNotOptimize(image.get());
    // Giving the image back keeps the pool filled for the next iteration; without it, later rounds
    // would measure new images. The ratio therefore covers taking and returning together. The
    // pointer is read above, before the move empties it.
    c->poolImage(name, std::move(image));
  }
}

// Images are never given back, so the pool stays empty and each getImage makes a new one.
// Releasing it at the end of the iteration is timed as well.
void BM_GetImageNew(benchmark::State& state) {
  auto c = container();
  const std::string name = nameOf(kCaches - 1, 7);
  for (auto _ : state) {
    auto image = c->getImage(name);
    benchmark::DoNotOptimize(image.get());
  }
}

// No unit is set, so these times are in the library's default, nanoseconds. The names are the keys
// main looks up.
BENCHMARK(BM_GetTextureNewest);
BENCHMARK(BM_GetTextureOldest);
BENCHMARK(BM_UnorderedMapFind);
BENCHMARK(BM_GetImageFromPool);
BENCHMARK(BM_GetImageNew);

class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Keeps single runs that succeeded, not aggregates; a later repetition replaces an earlier
      // one.
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) seconds_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
  }
  double seconds(const char* name) const {
    const auto it = seconds_.find(name);
    // Zero stands for a benchmark that did not run or failed. Main tests its divisors against it,
    // while a missing numerator shows up as a ratio of 0.00.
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
  const double find = reporter.seconds("BM_UnorderedMapFind");
  const double fresh = reporter.seconds("BM_GetImageNew");
  // With 20 ns for the find and 50 ns for the newest cache, the first line prints 2.50, within the
  // goal.
  if (find > 0) {
    std::printf("getTexture of the newest of 20 caches against one unordered_map find: %.2f (goal: at most 3)\n",
                reporter.seconds("BM_GetTextureNewest") / find);
    std::printf("getTexture of the oldest of 20 caches against one unordered_map find: %.2f\n",
                reporter.seconds("BM_GetTextureOldest") / find);
  }
  if (fresh > 0) {
    std::printf("getImage from the pool against a new image: %.2f (goal: at most 0.5)\n",
                reporter.seconds("BM_GetImageFromPool") / fresh);
  }
  benchmark::Shutdown();
  return 0;
}
