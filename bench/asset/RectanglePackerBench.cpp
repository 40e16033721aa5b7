// The maximal-rectangles packer on 100, 200, 500 and 2,000 requests of
// seeded sizes 8 to 256 into a 4,096 × 4,096 bin, against stb's skyline
// packer on the same requests. Printed at the end: both times, both
// occupancies (the share of the bin that placed rectangles cover), the
// 200-request time against one 60 Hz frame (goal: at most 1), and a digest
// of every placement, which a faster packer must leave unchanged.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "packing/core/MaxRectsPacker.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace {

using packing::core::MaxRectsPacker;

constexpr int kBin = 4096;
constexpr double kFrameMs = 1000.0 / 60.0;

struct Request {
  std::string name;
  int w;
  int h;
};

std::vector<Request> requests(int n) {
  // A fixed linear congruential sequence: the same sizes on every machine.
  std::uint32_t s = 0x2545F491u;
  const auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    return 8 + static_cast<int>((s >> 8) % 249u);
  };
  std::vector<Request> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int w = next();
    const int h = next();
    out.push_back({"img_" + std::to_string(i), w, h});
  }
  return out;
}

// Packs every request that fits; a failing one is dropped and the rest go on.
MaxRectsPacker packAll(const std::vector<Request>& reqs) {
  MaxRectsPacker packer(kBin, kBin, 1);
  for (const auto& r : reqs) packer.addRectangle(r.name, r.w, r.h);
  while (!packer.pendingRectangles().empty()) {
    try {
      packer.pack();
    } catch (const lang::TextError&) {
    }
  }
  return packer;
}

struct Outcome {
  double occupancy = 0;
  std::uint64_t digest = 0;
  int placed = 0;
};

Outcome ours(int n) {
  const auto reqs = requests(n);
  const MaxRectsPacker packer = packAll(reqs);
  Outcome o;
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  };
  double area = 0;
  // The names come sorted: the digest does not depend on the record map.
  for (const auto& name : packer.getPackedNames()) {
    const auto* r = packer.getPackedRectangle(name);
    for (char c : name) mix(static_cast<unsigned char>(c));
    mix(static_cast<std::uint32_t>(r->x));
    mix(static_cast<std::uint32_t>(r->y));
    mix(static_cast<std::uint32_t>(r->width));
    mix(static_cast<std::uint32_t>(r->height));
    mix(r->rotated ? 1 : 0);
    area += static_cast<double>(r->width) * r->height;
    ++o.placed;
  }
  o.digest = h;
  o.occupancy = area / (static_cast<double>(kBin) * kBin);
  return o;
}

Outcome stb(int n) {
  const auto reqs = requests(n);
  std::vector<stbrp_node> nodes(kBin);
  std::vector<stbrp_rect> rects(reqs.size());
  for (std::size_t i = 0; i < reqs.size(); ++i) {
    // The same margin to the right and below.
    rects[i].id = static_cast<int>(i);
    rects[i].w = reqs[i].w + 1;
    rects[i].h = reqs[i].h + 1;
  }
  stbrp_context ctx;
  stbrp_init_target(&ctx, kBin, kBin, nodes.data(), static_cast<int>(nodes.size()));
  stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
  Outcome o;
  double area = 0;
  for (const auto& r : rects) {
    if (!r.was_packed) continue;
    area += static_cast<double>(r.w - 1) * (r.h - 1);
    ++o.placed;
  }
  o.occupancy = area / (static_cast<double>(kBin) * kBin);
  return o;
}

void BM_MaxRects(benchmark::State& state) {
  const auto reqs = requests(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto packer = packAll(reqs);
    benchmark::DoNotOptimize(packer.freeRectangles().data());
  }
}

void BM_StbSkyline(benchmark::State& state) {
  const auto reqs = requests(static_cast<int>(state.range(0)));
  std::vector<stbrp_node> nodes(kBin);
  std::vector<stbrp_rect> rects(reqs.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < reqs.size(); ++i) {
      rects[i] = stbrp_rect{};
      rects[i].w = reqs[i].w + 1;
      rects[i].h = reqs[i].h + 1;
    }
    stbrp_context ctx;
    stbrp_init_target(&ctx, kBin, kBin, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
    benchmark::DoNotOptimize(rects.data());
  }
}

BENCHMARK(BM_MaxRects)->Arg(100)->Arg(200)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StbSkyline)->Arg(100)->Arg(200)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) ms_[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
  }
  double ms(const std::string& name) const {
    const auto it = ms_.find(name);
    return it == ms_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const int n : {100, 200, 500, 2000}) {
    const Outcome a = ours(n);
    const Outcome b = stb(n);
    std::printf("%5d requests: maxrects %.3f ms, %d placed, occupancy %.3f, digest %016llx; stb %.3f ms, %d placed, "
                "occupancy %.3f\n",
                n, reporter.ms("BM_MaxRects/" + std::to_string(n)), a.placed, a.occupancy,
                static_cast<unsigned long long>(a.digest), reporter.ms("BM_StbSkyline/" + std::to_string(n)), b.placed,
                b.occupancy);
  }
  const double t200 = reporter.ms("BM_MaxRects/200");
  if (t200 > 0) std::printf("200 requests against one 60 Hz frame: %.3f (goal: at most 1)\n", t200 / kFrameMs);
  benchmark::Shutdown();
  return 0;
}
