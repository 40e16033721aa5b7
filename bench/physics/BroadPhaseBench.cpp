// The broad phases on fields of 1,000 and 10,000 moving boxes, each against
// brute force in the same run:
//   Update  - every box moves one step (its box is set; the dynamic tree
//             re-inserts the boxes that leave their enlarged boxes);
//   Step    - the same move followed by the pair query (detectNewPairs).
// The query's own cost is Step - Update. Counter `pairs` is the number of
// pairs reported per query; `height` that of the dynamic tree's root.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "physics/collision/broadphase/BroadPhaseBruteForce.hpp"
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/dynamics/Body.hpp"
#include "vavuzav/StaticInit.hpp"

namespace {

using physics::collision::broadphase::BroadPhase;
using physics::collision::broadphase::Pair;
using physics::collision::shape::Shape;
using physics::dynamics::Body;

class CountingContactManager : public physics::collision::broadphase::IContactManager {
 public:
  void addNewPair(Pair&) override { ++pairs; }
  std::int64_t pairs = 0;
};

// Boxes 2 to 6 wide drifting at up to one unit per step in a square field
// sized for about one overlap per box, bouncing off its sides.
class Field {
 public:
  Field(int n, BroadPhase& bp) : side_(9.0 * sqrtOf(n)) {
    std::uint64_t seed = 0x9E3779B97F4A7C15ull;
    auto next = [&seed] {
      seed ^= seed << 13;
      seed ^= seed >> 7;
      seed ^= seed << 17;
      return static_cast<double>(seed >> 11) * 0x1p-53;
    };
    for (int i = 0; i < n; ++i) {
      auto s = std::make_unique<physics::collision::shape::ShapeCircle>(1);
      auto b = std::make_unique<Body>(0, 0, s.get());
      Item it;
      it.x = next() * side_;
      it.y = next() * side_;
      it.w = 2 + next() * 4;
      it.h = 2 + next() * 4;
      b->linearVelocityX = next() * 2 - 1;
      b->linearVelocityY = next() * 2 - 1;
      s->aabb.set(it.x, it.x + it.w, it.y, it.y + it.h);
      items_.push_back(it);
      shapes_.push_back(std::move(s));
      bodies_.push_back(std::move(b));
    }
    for (auto& s : shapes_) bp.addAABB(s->aabb);
  }

  void move() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      Item& it = items_[i];
      Body& b = *bodies_[i];
      it.x += b.linearVelocityX;
      it.y += b.linearVelocityY;
      if (it.x < 0 || it.x + it.w > side_) b.linearVelocityX = -b.linearVelocityX;
      if (it.y < 0 || it.y + it.h > side_) b.linearVelocityY = -b.linearVelocityY;
      shapes_[i]->aabb.set(it.x, it.x + it.w, it.y, it.y + it.h);
    }
  }

 private:
  struct Item {
    double x, y, w, h;
  };
  static double sqrtOf(int n) {
    double r = 1;
    while (r * r < n) r += 1;
    return r;
  }

  double side_;
  std::vector<Item> items_;
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<Body>> bodies_;  // destroyed before the shapes
};

template <class BP>
void BM_Update(benchmark::State& state) {
  CountingContactManager cm;
  BP bp(cm);
  Field field(static_cast<int>(state.range(0)), bp);
  bp.detectNewPairs();
  for (auto _ : state) {
    field.move();
    benchmark::ClobberMemory();
  }
}

template <class BP>
void BM_Step(benchmark::State& state) {
  CountingContactManager cm;
  BP bp(cm);
  Field field(static_cast<int>(state.range(0)), bp);
  for (int warm = 0; warm < 5; ++warm) {
    field.move();
    bp.detectNewPairs();
  }
  cm.pairs = 0;
  std::int64_t queries = 0;
  for (auto _ : state) {
    field.move();
    bp.detectNewPairs();
    ++queries;
  }
  state.counters["pairs"] = static_cast<double>(cm.pairs) / static_cast<double>(queries);
  if constexpr (std::is_same_v<BP, physics::collision::broadphase::dynamictree::BroadPhaseDynamicTree>) {
    state.counters["height"] = bp.tree.root->height;
  }
}

using Brute = physics::collision::broadphase::BroadPhaseBruteForce;
using Sweep = physics::collision::broadphase::selectivesweep::BroadPhaseSelectiveSweep;
using Tree = physics::collision::broadphase::dynamictree::BroadPhaseDynamicTree;

BENCHMARK(BM_Update<Brute>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Update<Sweep>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Update<Tree>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<Brute>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<Sweep>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step<Tree>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  vavuzav::runStaticInit();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
