// Random moving scenes run through the three broad phases side by side:
// the sweep must find exactly the pairs brute force finds, in sweep order;
// the dynamic tree must report exactly the pairs its box moves made
// candidates of, in the order they were cached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "physics/collision/broadphase/BroadPhaseBruteForce.hpp"
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "physics/support/Scene.hpp"
#include "physics/support/TreeChecks.hpp"

namespace physics::collision::broadphase {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using physics::testing::RecordingContactManager;
using physics::testing::Shape;
using IndexPair = std::pair<int, int>;

struct Box {
  double x1, x2, y1, y2;
};

// One copy of the scene: the same shapes, bodies and boxes, held by one
// broad phase.
struct Copy {
  // The broad phase is built on a reference to this manager, so it is declared first and destroyed
  // last. Members die in reverse order: bodies, shapes, flippers, broad phase, manager. A shape
  // destroyed while its box is still listed leaves its broad phase, which must therefore still
  // exist.
  RecordingContactManager cm;
  std::unique_ptr<BroadPhase> bp;
  // Shapes and bodies keep raw pointers to these, so they are declared before both.
  std::vector<std::unique_ptr<vavuzav::Flipper>> flippers;
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<std::unique_ptr<Body>> bodies;  // destroyed before the shapes
  // Each copy owns different shape objects, so pairs can be compared across copies only after
  // translating addresses into indexes in the spec list.
  std::map<const Shape*, int> index;

  // Keeps the report's order and the order within each pair, since the sweep and tree checks
  // depend on both.
  std::vector<IndexPair> reported() const {
    std::vector<IndexPair> out;
    for (const auto& [a, b] : cm.pairs) out.emplace_back(index.at(a), index.at(b));
    return out;
  }
};

// What each shape is: body type, body sharing, masks, flags.
struct Spec {
  BodyType type;
  // Must be lower than the shape's own index, because build() looks the host up among the shapes
  // already made.
  int bodyOf;  // index of the shape whose body it shares, or -1
  std::uint32_t mask;
  bool selfDisabled;
  int flipperOwner;  // flipper index whose shape this is, or -1
  int lastHit;       // flipper index set as the body's last hit, or -1
};

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : g_(seed) {}
  // The top 53 bits times 2^-53 give a fraction in [0, 1): a shifted draw of 2^52 gives 0.5, so
  // uniform(0, 300) yields 150. The engine's output is fixed by the standard while the library
  // distributions' is not, so a seed draws the same numbers on every standard library.
  double uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(g_() >> 11) * 0x1p-53); }
  // Needs n above zero, since n is the divisor; the result lies in 0 to n - 1.
  int below(int n) { return static_cast<int>(g_() % static_cast<std::uint64_t>(n)); }

 private:
  std::mt19937_64 g_;
};

constexpr int kFlippers = 3;

// Runs once per copy with the same specs, so index i means the same shape in all three.
void build(Copy& c, const std::vector<Spec>& specs) {
  for (int f = 0; f < kFlippers; ++f) c.flippers.push_back(std::make_unique<vavuzav::Flipper>());
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const Spec& sp = specs[i];
    std::unique_ptr<Shape> sh;
    if (sp.flipperOwner >= 0) {
      sh = std::make_unique<shape::ShapeFlipper>(6, 2, 40, c.flippers[static_cast<std::size_t>(sp.flipperOwner)].get());
    } else {
      sh = std::make_unique<shape::ShapeCircle>(1);
    }
    sh->collisionBitMask = sp.mask;
    sh->disableSelfCollision = sp.selfDisabled;
    if (sp.bodyOf >= 0) {
      // A shape that joins another's body takes on that body's type and last hit; its own spec's
      // type and lastHit are not used.
      c.shapes[static_cast<std::size_t>(sp.bodyOf)]->parent->addShape(*sh);
    } else {
      c.bodies.push_back(std::make_unique<Body>(0, 0, sh.get(), sp.type));
      if (sp.flipperOwner >= 0) c.flippers[static_cast<std::size_t>(sp.flipperOwner)]->flipper = c.bodies.back().get();
      if (sp.lastHit >= 0) c.bodies.back()->lastHitFlipper = c.flippers[static_cast<std::size_t>(sp.lastHit)].get();
    }
    // Recorded before the move below, after which sh.get() would be null.
    c.index[sh.get()] = static_cast<int>(i);
    c.shapes.push_back(std::move(sh));
  }
}

// Folds (a, b) and (b, a) into one entry and drops repeats, so callers compare sizes as well to
// catch a pair reported twice.
std::set<IndexPair> unordered(const std::vector<IndexPair>& v) {
  std::set<IndexPair> out;
  for (auto [a, b] : v) out.emplace(std::min(a, b), std::max(a, b));
  return out;
}

// Sharing an edge counts here: [0, 5] and [5, 10] touch. Candidates are gathered with this looser
// test, and strict overlap is asked only when detection runs.
bool touches(const AABB& a, const AABB& b) {
  return a.x1 <= b.x2 && a.x2 >= b.x1 && a.y1 <= b.y2 && a.y2 >= b.y1;
}

// The sweep's order: along one axis, the later shape of each pair opened no
// earlier than the other, and the pairs come by the later shape's opening.
bool sweepOrdered(const Copy& c, bool alongX) {
  // Reads the sweep's edge values, which lie 0.01 outside the box bounds, not the bounds
  // themselves.
  auto open = [&](const Shape* s) { return alongX ? s->aabb.edgeX1.val : s->aabb.edgeY1.val; };
  double last = -1e300;
  for (const auto& [s1, s2] : c.cm.pairs) {
    // Equal openings pass both tests, since ties have no prescribed order here. An empty list
    // counts as ordered.
    if (open(s1) < open(s2) || open(s1) < last) return false;
    last = open(s1);
  }
  return true;
}

class Agreement : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Agreement, RandomMovingScenes) {
  Rng rng(GetParam());
  const int n = 160;
  std::vector<Spec> specs;
  for (int i = 0; i < n; ++i) {
    Spec sp{BodyType::Dynamic, -1, 1, false, -1, -1};
    // Of ten outcomes two give static, one kinematic and seven dynamic. The first three shapes are
    // then overridden as kinematic flippers.
    const int kind = rng.below(10);
    if (kind < 2) sp.type = BodyType::Static;
    if (kind == 2) sp.type = BodyType::Kinematic;
    if (i < kFlippers) {
      sp.type = BodyType::Kinematic;
      sp.flipperOwner = i;
    }
    // The host is an earlier shape that is not a flipper: for i = 5, below(2) + 3 gives 3 or 4.
    // The test i > kFlippers also keeps below() from being called with 0 at i = 3.
    if (i > kFlippers && rng.below(8) == 0) sp.bodyOf = rng.below(i - kFlippers) + kFlippers;
    // Masks 1 and 2 share no bit, while 3 meets both; repeating 1 keeps most shapes able to
    // collide.
    const std::uint32_t masks[] = {1, 1, 1, 2, 3};
    sp.mask = masks[rng.below(5)];
    sp.selfDisabled = rng.below(5) == 0;
    if (sp.bodyOf < 0 && sp.type == BodyType::Dynamic && rng.below(6) == 0) sp.lastHit = rng.below(kFlippers);
    specs.push_back(sp);
  }
  Copy brute, sweep, tree;
  brute.bp = std::make_unique<BroadPhaseBruteForce>(brute.cm);
  sweep.bp = std::make_unique<selectivesweep::BroadPhaseSelectiveSweep>(sweep.cm);
  auto treeOwned = std::make_unique<dynamictree::BroadPhaseDynamicTree>(tree.cm);
  // Taken before ownership moves into the copy, because the checks below need members of the
  // derived type. Moving the pointer leaves the object where it is.
  dynamictree::BroadPhaseDynamicTree& tbp = *treeOwned;
  tree.bp = std::move(treeOwned);
  for (Copy* c : {&brute, &sweep, &tree}) build(*c, specs);

  std::vector<Box> boxes(n);
  std::vector<double> vx(n), vy(n);
  std::vector<bool> held(n, false);
  for (int i = 0; i < n; ++i) {
    const double x = rng.uniform(0, 300), y = rng.uniform(0, 300);
    boxes[static_cast<std::size_t>(i)] = {x, x + rng.uniform(1, 20), y, y + rng.uniform(1, 20)};
    vx[static_cast<std::size_t>(i)] = rng.uniform(-3, 3);
    vy[static_cast<std::size_t>(i)] = rng.uniform(-3, 3);
  }

  // Tree oracle: candidate pairs (found, queried) of each insertion, in
  // insertion order; removed shapes' candidates are dropped.
  std::vector<std::vector<IndexPair>> events;
  // Must run after the box has its new bounds, as the insertion's query uses them. Index order
  // need not be the tree's order, so each event is later compared as a multiset.
  auto recordInsertion = [&](int i) {
    std::vector<IndexPair> found;
    const AABB& q = tree.shapes[static_cast<std::size_t>(i)]->aabb;
    for (int j = 0; j < n; ++j) {
      if (j != i && held[static_cast<std::size_t>(j)] &&
          touches(tree.shapes[static_cast<std::size_t>(j)]->aabb, q)) {
        found.emplace_back(j, i);
      }
    }
    events.push_back(std::move(found));
  };
  auto setBox = [&](int i) {
    const Box& b = boxes[static_cast<std::size_t>(i)];
    for (Copy* c : {&brute, &sweep, &tree}) {
      Shape& s = *c->shapes[static_cast<std::size_t>(i)];
      // Velocity goes in before the box: set() may reinsert the leaf at once, and the enlarged
      // leaf is computed from the velocity.
      s.parent->linearVelocityX = vx[static_cast<std::size_t>(i)];
      s.parent->linearVelocityY = vy[static_cast<std::size_t>(i)];
      // Copied by value, since set() may overwrite the leaf.
      const Box before{s.aabb.node.x1, s.aabb.node.x2, s.aabb.node.y1, s.aabb.node.y2};
      s.aabb.set(b.x1, b.x2, b.y1, b.y2);
      // Changed leaf bounds are the sign of a reinsertion. With box [0, 10] and velocity 3 the
      // leaf spans [-1, 14]: a move to [3, 13] stays inside and records nothing, the next to [6,
      // 16] is an insertion.
      if (c == &tree && held[static_cast<std::size_t>(i)] &&
          (before.x1 != s.aabb.node.x1 || before.x2 != s.aabb.node.x2 || before.y1 != s.aabb.node.y1 ||
           before.y2 != s.aabb.node.y2)) {
        recordInsertion(i);
      }
    }
  };
  auto add = [&](int i) {
    for (Copy* c : {&brute, &sweep, &tree}) c->bp->addAABB(c->shapes[static_cast<std::size_t>(i)]->aabb);
    held[static_cast<std::size_t>(i)] = true;
    recordInsertion(i);
  };
  auto remove = [&](int i) {
    for (Copy* c : {&brute, &sweep, &tree}) c->bp->removeAABB(c->shapes[static_cast<std::size_t>(i)]->aabb);
    held[static_cast<std::size_t>(i)] = false;
    for (auto& ev : events) {
      for (auto& pr : ev) {
        // Blanked instead of erased; the comparison skips negative indexes. The tree likewise
        // reports no cached pair of a removed shape.
        if (pr.first == i || pr.second == i) pr = {-1, -1};
      }
    }
  };

  for (int i = 0; i < n; ++i) {
    // The box is set while not yet held, so only add() records the insertion.
    setBox(i);
    add(i);
  }
  std::size_t totalPairs = 0;
  std::size_t totalTree = 0;
  for (int step = 0; step < 120; ++step) {
    for (int i = 0; i < n; ++i) {
      // Goes by the spec, not the body: a shape with a dynamic spec that joined a static body
      // still moves.
      if (specs[static_cast<std::size_t>(i)].type == BodyType::Static) continue;
      Box& b = boxes[static_cast<std::size_t>(i)];
      double dx = vx[static_cast<std::size_t>(i)], dy = vy[static_cast<std::size_t>(i)];
      if (rng.below(40) == 0) dx += rng.uniform(-30, 30);  // a jump
      // Reverses both the velocity and this step's shift at the scene's border: x2 = 319 with dx =
      // 3 would reach 322, so dx becomes -3 and x2 becomes 316.
      if (b.x1 + dx < 0 || b.x2 + dx > 320) vx[static_cast<std::size_t>(i)] = -vx[static_cast<std::size_t>(i)], dx = -dx;
      if (b.y1 + dy < 0 || b.y2 + dy > 320) vy[static_cast<std::size_t>(i)] = -vy[static_cast<std::size_t>(i)], dy = -dy;
      b = {b.x1 + dx, b.x2 + dx, b.y1 + dy, b.y2 + dy};
      setBox(i);
    }
    // Toggles one shape after the moves and before detection, so candidates cached in this very
    // step can lose their shape.
    if (step % 7 == 3) {
      const int i = rng.below(n);
      if (held[static_cast<std::size_t>(i)]) {
        remove(i);
      } else {
        add(i);
      }
    }
    // Puts every absent shape back now and then, so the scene does not thin out.
    if (step % 11 == 5) {
      for (int i = 0; i < n; ++i) {
        if (!held[static_cast<std::size_t>(i)]) add(i);
      }
    }
    for (Copy* c : {&brute, &sweep, &tree}) {
      c->cm.clear();
      c->bp->detectNewPairs();
    }
    const std::vector<IndexPair> bruteList = brute.reported();
    const std::set<IndexPair> bruteSet = unordered(bruteList);
    ASSERT_EQ(bruteSet.size(), bruteList.size()) << "step " << step;

    // The sweep: the same pairs, each once, in sweep order.
    const std::vector<IndexPair> sweepList = sweep.reported();
    ASSERT_EQ(unordered(sweepList), bruteSet) << "step " << step;
    ASSERT_EQ(sweepList.size(), bruteList.size()) << "step " << step;
    // The sweep chooses its axis anew from the overlap counts, so order along either one is
    // accepted.
    EXPECT_TRUE(sweepOrdered(sweep, true) || sweepOrdered(sweep, false)) << "step " << step;

    // The tree: per insertion, in insertion order, the candidates that still
    // pass the filter and overlap strictly.
    const std::vector<IndexPair> treeList = tree.reported();
    // Start of the current insertion's block in the tree's report.
    std::size_t k = 0;
    for (const auto& ev : events) {
      std::multiset<IndexPair> want;
      for (auto [j, i] : ev) {
        if (j < 0) continue;
        const Shape& a = *tree.shapes[static_cast<std::size_t>(j)];
        const Shape& b = *tree.shapes[static_cast<std::size_t>(i)];
        // Judged with the boxes as they stand at detection: a later move in the same step may have
        // parted a pair that touched when it was cached.
        if (tbp.doesCollide(a, b) && a.aabb.overlapsStrictly(b.aabb)) want.emplace(j, i);
      }
      // Checked before the iterators below are formed, so they cannot run past the end of the
      // list.
      ASSERT_LE(k + want.size(), treeList.size()) << "step " << step;
      const std::multiset<IndexPair> got(treeList.begin() + static_cast<std::ptrdiff_t>(k),
                                         treeList.begin() + static_cast<std::ptrdiff_t>(k + want.size()));
      ASSERT_EQ(got, want) << "step " << step;
      k += want.size();
    }
    ASSERT_EQ(k, treeList.size()) << "step " << step;
    // Only a subset is required: an overlap that arises while both boxes stay inside their
    // enlarged leaves is not found by the tree.
    for (auto [a, b] : unordered(treeList)) ASSERT_TRUE(bruteSet.count({a, b})) << "step " << step;
    // Detection empties the tree's pair cache, so the expected candidates start afresh too.
    events.clear();
    totalPairs += bruteList.size();
    totalTree += treeList.size();

    if (step % 10 == 0) {
      const auto leaves = physics::testing::checkedLeaves(tbp.tree.root);
      ASSERT_EQ(static_cast<int>(leaves.size()), tbp.numAABBs);
      for (const auto* leaf : leaves) {
        // A leaf must enclose its actual box at all times, since leaving it is what triggers
        // reinsertion.
        EXPECT_LE(leaf->x1, leaf->aabb->x1);
        EXPECT_GE(leaf->x2, leaf->aabb->x2);
        EXPECT_LE(leaf->y1, leaf->aabb->y1);
        EXPECT_GE(leaf->y2, leaf->aabb->y2);
      }
    }
  }
  // The scenes are busy enough to mean something.
  EXPECT_GT(totalPairs, 120u * 20u);
  // The bar is lower than brute force's average of 20 pairs a step, because the tree reports a
  // pair only after an insertion, not at every step it overlaps.
  EXPECT_GT(totalTree, 120u);
}

// Each seed runs as a test of its own and replays the same scene every time.
INSTANTIATE_TEST_SUITE_P(Seeds, Agreement, ::testing::Values(1u, 2u, 3u, 20240601u));

}  // namespace
}  // namespace physics::collision::broadphase
