// The costs of reading parts animations, each against an anchor of the
// same work done plainly, with the ratios printed at the end:
// - expanding a synthetic graphic of 64 segments over 1,200 frames (half of
//   them tweened, an eighth nested graphics) into shared, interned chains,
//   against a loop that computes the same per-frame matrices and alphas
//   into a flat array (goal: at most 2); the counters give the states made
//   per frame step and the hit rate of the two interning tables;
// - MatrixHashTable::get of present matrices against
//   std::unordered_map::find on the same six-integer keys (goal: at most
//   0.7);
// - the ratio of a three-segment custom tween over 10,000 values of x
//   against reading a 1,024-entry table of the same curve (goal: at most 30),
//   asked for all at once (the goal's) and one value at a time (beside it);
// - 1,000 playheads advancing 600 frames over a timeline with a control
//   code and a sound on every tenth frame (a player that only counts)
//   against the two plain per-frame reads on arrays of the same size
//   (goal: at most 1.5): new playheads, all on frame 1, and playheads
//   spread over the timeline (whose codes and sounds no longer come in
//   step).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/MinimumRatioReporter.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/AnimationStaticInit.hpp"
#include "velmiro/animation/parts/CustomTweenRecord.hpp"
#include "velmiro/animation/parts/GraphicsLoopKindTools.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"
#include "velmiro/animation/parts/TweenRatio.hpp"
#include "velmiro/animation/parts/ir/DurationValues.hpp"
#include "velmiro/animation/parts/ir/FrameAndGraphicsLoopKind.hpp"
#include "velmiro/animation/parts/ir/FrameAndPartStateKind.hpp"
#include "velmiro/timeline/ISoundPlayer.hpp"
#include "velmiro/timeline/Playhead.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace {

namespace parts = velmiro::animation::parts;
using lang::Int;
using parts::CustomTweenRecord;
using parts::GraphicsSource;
using parts::IntMatrix;
using parts::MatrixHashTable;
using parts::Ref;
using vavuzav::registry::ValueTree;

constexpr Int kFrames = 1200;
constexpr Int kSegments = 64;
constexpr Int kMatrices = 256;
constexpr Int kNestedFrames = 24;

// The three-segment curve of the tweened keys that are not classic eases.
const std::vector<Int> kCurve{100000, 300000, 200000, 500000, 300000, 600000, 400000, 700000,
                              600000, 600000, 700000, 650000, 800000, 700000, 900000, 900000};

struct Layout {
  parts::MatrixTable matrices;
  parts::CustomTweenTable tweens;
  ValueTree segments;  // the root graphic's `s`
  ValueTree graphics;  // the layout's `g`: the root, then a nested graphic
};

ValueTree keyOf(Int t, Int m, std::optional<Int> r = std::nullopt) {
  ValueTree::Object members{{"t", ValueTree::integer(t)}, {"m", ValueTree::integer(m)}};
  if (r) members.emplace_back("r", ValueTree::integer(*r));
  return ValueTree::object(std::move(members));
}

Int mOf(Int matrix, Int alpha, Int blend = 0) { return (matrix << 12) | (blend << 8) | alpha; }

const Layout& layout() {
  static const Layout l = [] {
    Layout out;
    for (Int k = 0; k < kMatrices; ++k) {
      out.matrices.push_back(
          MatrixHashTable::get(4096 + k * 37, k * 11, -k * 13, 4096 - k * 29, k * 4096 * 3, -k * 4096 * 2));
    }
    out.tweens.emplace_back(kCurve);
    ValueTree::Array segments;
    using parts::ir::DurationKind;
    using parts::ir::DurationValues;
    for (Int i = 0; i < kSegments; ++i) {
      ValueTree::Array keys;
      Int kind = parts::PartStateKind::Image.value;
      if (i % 8 == 7) {
        // A nested graphic, looping from a new frame every 40 frames.
        kind = parts::PartStateKind::Graphics.value;
        for (Int k = 0; k < kFrames / 40; ++k) {
          keys.push_back(
              keyOf(DurationValues::_new(40, DurationKind::None, 0), mOf((i + k) % kMatrices, 255),
                    parts::ir::FrameAndGraphicsLoopKind::_new(k % kNestedFrames, parts::GraphicsLoopKind::LOOP)));
        }
      } else if (i % 2 == 0) {
        // Tweened every 20 frames, by a classic ease or by the curve, ending
        // on a held key.
        const Int count = kFrames / 20;
        for (Int k = 0; k < count; ++k) {
          const Int m = mOf((i * 3 + k) % kMatrices, (k * 40) % 256);
          if (k + 1 == count) {
            keys.push_back(keyOf(DurationValues::_new(20, DurationKind::None, 0), m));
          } else if (i % 4 == 0) {
            keys.push_back(keyOf(DurationValues::_new(20, DurationKind::Tween, (k * 30) % 163 - 63), m));
          } else {
            keys.push_back(keyOf(DurationValues::_new(20, DurationKind::Custom, 0), m));
          }
        }
      } else {
        // Held, changing every 60 frames.
        for (Int k = 0; k < kFrames / 60; ++k) {
          keys.push_back(keyOf(DurationValues::_new(60, DurationKind::None, 0), mOf((i + k * 5) % kMatrices, 255)));
        }
      }
      segments.push_back(ValueTree::object(
          {{"s", ValueTree::integer(parts::ir::FrameAndPartStateKind::_new(0, parts::PartStateKind{kind}))},
           {"i", ValueTree::integer(i % 8 == 7 ? 1 : i)},
           {"l", ValueTree::array(std::move(keys))}}));
    }
    out.segments = ValueTree::array(std::move(segments));
    out.graphics =
        ValueTree::array({ValueTree::object({{"s", out.segments}, {"t", ValueTree::integer(kFrames)}}),
                          ValueTree::object({{"s", ValueTree::array()}, {"t", ValueTree::integer(kNestedFrames)}})});
    return out;
  }();
  return l;
}

GraphicsSource expand() {
  const Layout& l = layout();
  const parts::LayoutWhere graphics = parts::LayoutWhere::root("bench/synthetic.parts", "g");
  const parts::LayoutWhere where = graphics.element(0);
  return GraphicsSource(l.segments, kFrames, l.matrices, l.tweens, l.graphics, where);
}

void BM_Expansion(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(expand());
  // Once more outside the timing, for the counters.
  const parts::InternCounts m0 = MatrixHashTable::counts();
  const parts::InternCounts p0 = parts::PartStateParametersHashTable::counts();
  const GraphicsSource g = expand();
  const parts::InternCounts m1 = MatrixHashTable::counts();
  const parts::InternCounts p1 = parts::PartStateParametersHashTable::counts();
  std::unordered_set<const parts::PartState*> states;
  for (const auto& head : g.frames()) {
    for (const parts::PartState* s = head.get(); s != nullptr && states.insert(s).second; s = s->next().get()) {
    }
  }
  const double lookups = static_cast<double>((m1.lookups - m0.lookups) + (p1.lookups - p0.lookups));
  const double hits = static_cast<double>((m1.hits - m0.hits) + (p1.hits - p0.hits));
  state.counters["states_per_step"] = static_cast<double>(states.size()) / (kSegments * kFrames);
  state.counters["intern_hit_rate"] = lookups > 0 ? hits / lookups : 0;
}

// The same per-frame matrices and alphas, computed into a flat array with
// no interning and no sharing.
struct Placed {
  std::array<Int, 6> m;
  Int alphaAndBlendMode;
  Int nested;
};

void plainExpansion(std::vector<Placed>& out) {
  const Layout& l = layout();
  const auto& segments = l.segments.asArray();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const ValueTree& seg = segments[i];
    const Int s = static_cast<Int>(seg.member("s")->asInt());
    const bool graphics = parts::ir::FrameAndPartStateKind::get_kind(s) == parts::PartStateKind::Graphics;
    const auto& keys = seg.member("l")->asArray();
    Placed* row = out.data() + i * kFrames;
    Int offset = parts::ir::FrameAndPartStateKind::get_referencingFrame(s);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const Int t = static_cast<Int>(keys[k].member("t")->asInt());
      const Int m = static_cast<Int>(keys[k].member("m")->asInt());
      const Int d = parts::ir::DurationValues::get_duration(t);
      const auto kind = parts::ir::DurationValues::get_kind(t);
      const IntMatrix& m0 = *l.matrices[static_cast<std::uint32_t>(m) >> 12];
      const Placed own{{m0.intA, m0.intB, m0.intC, m0.intD, m0.intTx, m0.intTy}, m & 0xFFF, 0};
      if (kind == parts::ir::DurationKind::None) {
        Int start = 0;
        parts::GraphicsLoopKind loop = parts::GraphicsLoopKind::SINGLE_FRAME;
        if (graphics) {
          const Int r = static_cast<Int>(keys[k].member("r")->asInt());
          start = parts::ir::FrameAndGraphicsLoopKind::get_referencingFrame(r);
          loop = parts::ir::FrameAndGraphicsLoopKind::get_kind(r);
        }
        for (Int j = 0; j < d; ++j) {
          row[offset + j] = own;
          if (graphics)
            row[offset + j].nested = parts::GraphicsLoopKindTools::getFutureFrame(loop, start, j, kNestedFrames);
        }
      } else {
        row[offset] = own;
        const Int nm = static_cast<Int>(keys[k + 1].member("m")->asInt());
        const IntMatrix& m1 = *l.matrices[static_cast<std::uint32_t>(nm) >> 12];
        const Int easing = parts::ir::DurationValues::get_easingValue(t);
        const double a0 = (m & 0xFF) / 255.0;
        const double a1 = (nm & 0xFF) / 255.0;
        for (Int j = 1; j < d; ++j) {
          const double x = j / static_cast<double>(d);
          const double r = kind == parts::ir::DurationKind::Tween ? parts::TweenRatio::classicEase(x, easing)
                                                                  : l.tweens[easing].getTweenRatio(x);
          const double keep = 1 - r;
          Placed& p = row[offset + j];
          p.m = {IntMatrix::floatToInt(m0.get_a() * keep + m1.get_a() * r),
                 IntMatrix::floatToInt(m0.get_b() * keep + m1.get_b() * r),
                 IntMatrix::floatToInt(m0.get_c() * keep + m1.get_c() * r),
                 IntMatrix::floatToInt(m0.get_d() * keep + m1.get_d() * r),
                 IntMatrix::floatToInt(m0.get_tx() * keep + m1.get_tx() * r),
                 IntMatrix::floatToInt(m0.get_ty() * keep + m1.get_ty() * r)};
          const double alpha = a0 * keep + a1 * r;
          const double byte = alpha * 255;
          p.alphaAndBlendMode = (m & 0xF00) | (byte <= 0 ? 0 : byte >= 255 ? 255 : static_cast<Int>(byte + 1e-10));
          p.nested = 0;
        }
      }
      offset += d;
    }
  }
}

void BM_ExpansionAnchor(benchmark::State& state) {
  std::vector<Placed> out(static_cast<std::size_t>(kSegments) * kFrames);
  for (auto _ : state) {
    plainExpansion(out);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

// 1,024 matrices present in the table, none displacing another.
struct Six {
  std::array<Int, 6> v;
  bool operator==(const Six&) const = default;
};
struct SixHash {
  std::size_t operator()(const Six& s) const noexcept {
    return static_cast<std::uint32_t>(MatrixHashTable::_calcurateHash(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]));
  }
};

const std::vector<Six>& presentKeys() {
  static const std::vector<Six> keys = [] {
    std::vector<Six> out;
    std::unordered_set<Int> slots;
    for (Int k = 0; out.size() < 1024; ++k) {
      const Six s{{4096 - k, k * 3, -k, 4096 + k * 2, k * 4096, 100 - k}};
      if (!slots
               .insert(MatrixHashTable::slotOf(
                   MatrixHashTable::_calcurateHash(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5])))
               .second) {
        continue;
      }
      out.push_back(s);
    }
    return out;
  }();
  return keys;
}

void BM_MatrixTableGet(benchmark::State& state) {
  const auto& keys = presentKeys();
  std::vector<Ref<IntMatrix>> held;
  for (const Six& s : keys) held.push_back(MatrixHashTable::get(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]));
  for (auto _ : state) {
    for (const Six& s : keys) {
      benchmark::DoNotOptimize(MatrixHashTable::get(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]).get());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

void BM_UnorderedMapFindAnchor(benchmark::State& state) {
  const auto& keys = presentKeys();
  std::unordered_map<Six, Ref<IntMatrix>, SixHash> map;
  for (const Six& s : keys) map.emplace(s, MatrixHashTable::get(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]));
  for (auto _ : state) {
    for (const Six& s : keys) benchmark::DoNotOptimize(map.find(s)->second.get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

constexpr int kRatioSamples = 10000;

const std::vector<double>& xs() {
  static const std::vector<double> values = [] {
    std::vector<double> out;
    // Spread over (0, 1), out of order, as the keys of a layout ask.
    for (int i = 0; i < kRatioSamples; ++i) out.push_back(((i * 7919) % kRatioSamples + 0.5) / kRatioSamples);
    return out;
  }();
  return values;
}

// The ratios asked for all at once, as the key walk asks for a tween's
// in-between frames.
void BM_CustomTweenRatio(benchmark::State& state) {
  const CustomTweenRecord curve(kCurve);
  std::vector<double> ratios(kRatioSamples);
  for (auto _ : state) {
    curve.getTweenRatios(xs(), ratios);
    double sum = 0;
    for (const double r : ratios) sum += r;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRatioSamples);
}

// One value at a time.
void BM_CustomTweenRatioOneByOne(benchmark::State& state) {
  const CustomTweenRecord curve(kCurve);
  for (auto _ : state) {
    double sum = 0;
    for (const double x : xs()) sum += curve.getTweenRatio(x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRatioSamples);
}

void BM_RatioTableAnchor(benchmark::State& state) {
  const CustomTweenRecord curve(kCurve);
  std::array<double, 1024> table{};
  for (int i = 0; i < 1024; ++i) table[i] = curve.getTweenRatio(i / 1023.0);
  for (auto _ : state) {
    double sum = 0;
    for (const double x : xs()) sum += table[static_cast<int>(x * 1023)];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRatioSamples);
}

// Sixty sequences of ten frames, each going on to the next (the last to
// the first) from its end, and a one-shot sound on the fifth frame of each.
constexpr Int kPlayheads = 1000;
constexpr Int kAdvances = 600;
constexpr Int kSequences = 60;

std::shared_ptr<velmiro::timeline::PlayheadTimeline> benchTimeline() {
  ValueTree::Array sequences;
  ValueTree::Array sounds;
  for (Int k = 0; k < kSequences; ++k) {
    const std::string next = "s" + std::to_string((k + 1) % kSequences);
    sequences.push_back(ValueTree::object({{"name", ValueTree::text("s" + std::to_string(k))},
                                           {"kind", ValueTree::text("goto")},
                                           {"begin", ValueTree::integer(10 * k + 1)},
                                           {"end", ValueTree::integer(10 * k + 10)},
                                           {"target", ValueTree::text(next)}}));
    sounds.push_back(ValueTree::object({{"path", ValueTree::text("se/" + std::to_string(k))},
                                        {"begin", ValueTree::integer(10 * k + 5)},
                                        {"end", ValueTree::integer(-1)},
                                        {"loop", ValueTree::integer(0)},
                                        {"volume", ValueTree::integer(-1)}}));
  }
  const ValueTree data = ValueTree::object(
      {{"sequences", ValueTree::array(std::move(sequences))}, {"sounds", ValueTree::array(std::move(sounds))}});
  return std::make_shared<velmiro::timeline::PlayheadTimeline>(data, "bench/playheads.timeline");
}

class CountingPlayer final : public velmiro::timeline::ISoundPlayer {
 public:
  Handle playSoundEffectWithRepeat(const std::string&, Int, double) override {
    ++played;
    return nullptr;
  }
  void stopSoundEffect(const Handle&) override { ++stopped; }
  std::int64_t played = 0;
  std::int64_t stopped = 0;
};

// Where each playhead starts; a new playhead stands on frame 1.
Int startFrame(Int k, bool spread) { return spread ? 1 + (k * 7) % (kSequences * 10) : 1; }

void BM_PlayheadAdvance(benchmark::State& state) {
  const bool spread = state.range(0) != 0;
  const auto timeline = benchTimeline();
  const auto player = std::make_shared<CountingPlayer>();
  std::vector<velmiro::timeline::Playhead> playheads;
  playheads.reserve(kPlayheads);
  for (Int k = 0; k < kPlayheads; ++k) {
    playheads.emplace_back(timeline);
    playheads.back().setSoundPlayer(player);
  }
  for (auto _ : state) {
    for (Int k = 0; k < kPlayheads; ++k) playheads[static_cast<std::size_t>(k)].currentFrame = startFrame(k, spread);
    for (Int f = 0; f < kAdvances; ++f) {
      for (auto& p : playheads) p.advanceFrame();
    }
    benchmark::DoNotOptimize(player->played);
  }
  state.SetItemsProcessed(state.iterations() * kPlayheads * kAdvances);
  state.counters["sounds_per_advance"] =
      static_cast<double>(player->played) / static_cast<double>(state.iterations() * kPlayheads * kAdvances);
}

// The same steps on plain arrays: the frame's code (0 for none, else the
// frame to go to) and the number of sounds beginning on it.
void BM_PlayheadArraysAnchor(benchmark::State& state) {
  const bool spread = state.range(0) != 0;
  const Int frames = kSequences * 10 + 1;
  std::vector<Int> codes(static_cast<std::size_t>(frames), 0);
  std::vector<Int> sounds(static_cast<std::size_t>(frames), 0);
  for (Int k = 0; k < kSequences; ++k) {
    codes[static_cast<std::size_t>(10 * k + 10)] = 10 * ((k + 1) % kSequences) + 1;
    sounds[static_cast<std::size_t>(10 * k + 5)] = 1;
  }
  std::vector<Int> at(static_cast<std::size_t>(kPlayheads));
  std::int64_t played = 0;
  for (auto _ : state) {
    for (Int k = 0; k < kPlayheads; ++k) at[static_cast<std::size_t>(k)] = startFrame(k, spread);
    for (Int f = 0; f < kAdvances; ++f) {
      for (Int& frame : at) {
        const Int code = codes[static_cast<std::size_t>(frame)];
        frame = code == 0 ? frame + 1 : code;
        played += sounds[static_cast<std::size_t>(frame)];
      }
    }
    benchmark::DoNotOptimize(played);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPlayheads * kAdvances);
}

// Every benchmark and its anchor run in repetitions, interleaved in random
// order (see main), and a ratio is taken between their fastest ones: a
// neighbour's load during one stretch of the run then weighs on both alike
// instead of deciding the ratio.
constexpr int kRepetitions = 9;

BENCHMARK(BM_Expansion)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_ExpansionAnchor)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_MatrixTableGet)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_UnorderedMapFindAnchor)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_CustomTweenRatio)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_CustomTweenRatioOneByOne)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_RatioTableAnchor)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(BM_PlayheadAdvance)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(BM_PlayheadArraysAnchor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);


}  // namespace

int main(int argc, char** argv) {
  // A flag given on the command line comes later and wins.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave.data());
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  velmiro::animation::initAnimationStatic();
  bench::MinimumRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatio("expansion into shared chains against the plain per-frame loop", "BM_Expansion",
                      "BM_ExpansionAnchor", 2.0);
  reporter.printRatio("MatrixHashTable.get against std::unordered_map::find", "BM_MatrixTableGet",
                      "BM_UnorderedMapFindAnchor", 0.7);
  reporter.printRatio("custom tween ratio against a 1,024-entry table", "BM_CustomTweenRatio", "BM_RatioTableAnchor",
                      30.0);
  reporter.printRatio("the same, one value at a time", "BM_CustomTweenRatioOneByOne", "BM_RatioTableAnchor", 30.0);
  reporter.printRatio("new playheads advancing against the two per-frame array reads", "BM_PlayheadAdvance/0",
                      "BM_PlayheadArraysAnchor/0", 1.5);
  reporter.printRatio("playheads spread over the timeline, the same", "BM_PlayheadAdvance/1",
                      "BM_PlayheadArraysAnchor/1", 1.5);
  benchmark::Shutdown();
  return 0;
}
