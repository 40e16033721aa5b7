// Digest of bodies integrating and posing their shapes (circles, rings,
// lines, rectangles, sectors, flippers), of support points and of the pair
// orders of the three broad phases; the clang and g++ builds must write
// identical files.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "physics/collision/broadphase/BroadPhaseBruteForce.hpp"
#include "physics/collision/broadphase/Pair.hpp"
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "physics/dynamics/Body.hpp"
#include "support/Digest.hpp"

namespace {

using physics::collision::broadphase::BroadPhase;
using physics::collision::broadphase::Pair;
using physics::collision::shape::Shape;
using physics::dynamics::Body;
using physics::dynamics::BodyType;

// Writes each reported pair into the digest as two shape numbers. Pointers would differ from run
// to run; numbers do not. The order of the pairs, and of the shapes within a pair, counts.
struct Recorder : physics::collision::broadphase::IContactManager {
  void addNewPair(Pair& p) override {
    digest->add(static_cast<std::int32_t>(index->at(p.shape1)));
    digest->add(static_cast<std::int32_t>(index->at(p.shape2)));
  }
  // Both pointers must be set before a phase detects pairs, because addNewPair uses them
  // unchecked.
  support::Digest* digest = nullptr;
  const std::map<const Shape*, int>* index = nullptr;
};

TEST(Determinism, PhysicsBodiesAndShapes) {
  support::Digest d("physics_bodies_shapes");
  std::uint64_t x = 0x2545F4914F6CDD1Dull;
  // A xorshift generator, whose state must never be zero or it would stay there. The top 53 bits,
  // times 2^-53, give an exact double in [0, 1).
  auto next = [&] {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return static_cast<double>(x >> 11) * 0x1p-53;
  };
  // Declared before the bodies and the phases, so the shapes are destroyed after everything that
  // refers to them.
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<std::unique_ptr<Body>> bodies;
  // Used for lookups only; walking a map keyed by pointers would follow addresses and spoil the
  // digest.
  std::map<const Shape*, int> index;
  for (int i = 0; i < 48; ++i) {
    // Arguments are drawn one by one: their evaluation order in a call is
    // not fixed.
    const double p1 = next();
    // Drawn even for the circle and the flipper, which leave it unused, so each kind takes two
    // numbers here.
    const double p2 = next();
    std::unique_ptr<Shape> s;
    switch (i % 6) {
      case 0: s = std::make_unique<physics::collision::shape::ShapeCircle>(0.5 + p1 * 3); break;
      case 1: s = std::make_unique<physics::collision::shape::ShapeDonut>(2 + p1, 0.5 + p2); break;
      case 2: s = std::make_unique<physics::collision::shape::ShapeLine>(0, 0, 5 + p1 * 5, p2 * 3); break;
      case 3: s = std::make_unique<physics::collision::shape::ShapeRect>(1 + p1 * 4, 1 + p2 * 3); break;
      case 4: s = std::make_unique<physics::collision::shape::ShapeSector>(3 + p1 * 5, 0.3 + p2 * 2.5); break;
      default: s = std::make_unique<physics::collision::shape::ShapeFlipper>(6, 2, 40, nullptr, p1); break;
    }
    s->xLocal = i % 6 == 5 ? 0 : next() - 0.5;
    // The flipper test comes first: shape 35 is a multiple of 7 but also a flipper (35 % 6 is 5),
    // so it is kinematic and not static.
    const BodyType type = i % 6 == 5 ? BodyType::Kinematic : (i % 7 == 0 ? BodyType::Static : BodyType::Dynamic);
    const double bx = next() * 200;
    const double by = next() * 200;
    auto b = std::make_unique<Body>(bx, by, s.get(), type);
    b->linearVelocityX = next() * 6 - 3;
    b->linearVelocityY = next() * 6 - 3;
    b->angularVelocity = next() * 0.4 - 0.2;
    b->linearDamping = next() * 0.1;
    b->angularDamping = next() * 0.1;
    b->limitMaxLinearVelocity = i % 3 == 0;
    b->maxLinearVelocity = 2;
    b->limitMaxAngularVelocity = i % 4 == 0;
    b->maxAngularVelocity = 0.1;
    // Must precede the move below, after which s is null. The body's raw pointer stays good, since
    // moving a unique_ptr leaves the shape where it is.
    index[s.get()] = i;
    shapes.push_back(std::move(s));
    bodies.push_back(std::move(b));
  }
  Recorder r1, r2, r3;
  for (Recorder* r : {&r1, &r2, &r3}) {
    r->digest = &d;
    r->index = &index;
  }
  // Three copies would be needed for three broad phases at once; each phase
  // takes its turn holding the boxes instead.
  physics::collision::broadphase::BroadPhaseBruteForce brute(r1);
  physics::collision::broadphase::selectivesweep::BroadPhaseSelectiveSweep sweep(r2);
  physics::collision::broadphase::dynamictree::BroadPhaseDynamicTree tree(r3);
  BroadPhase* phases[] = {&brute, &sweep, &tree};
  for (auto& b : bodies) b->syncShapes();
  physics::develop::gjk::GJKVertex v;
  for (int step = 0; step < 300; ++step) {
    // Steps 0 to 99 use brute force, 100 to 199 the sweep, 200 to 299 the tree.
    BroadPhase* bp = phases[(step / 100) % 3];
    if (step % 100 == 0) {
      // The boxes leave the previous phase before entering the next: at step 100 they go from
      // phases[0] to phases[1]. Step 0 has no previous phase, and the index would be -1.
      if (step > 0) {
        for (auto& s : shapes) phases[(step / 100 - 1) % 3]->removeAABB(s->aabb);
      }
      for (auto& s : shapes) bp->addAABB(s->aabb);
    }
    bp->detectNewPairs();
    for (auto& b : bodies) {
      b->updateRotationMatrix();
      // Dynamic bodies advance by their own step ratio; the others take the full step.
      b->integrate(b->type == BodyType::Dynamic ? b->maxStepRatio : 1);
      b->syncShapes();
      // At steps 0, 37, 74 and so on to 296 each body turns back horizontally, with a small random
      // change.
      if (step % 37 == 0) b->linearVelocityX = -b->linearVelocityX + next() * 0.01;
    }
    // A separate loop, so every body has finished moving before the second detection of the step.
    for (auto& b : bodies) b->syncShapesCCD();
    bp->detectNewPairs();
    // shapes[i] belongs to bodies[i], as both vectors were filled together.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      const Shape& s = *shapes[i];
      const Body& b = *bodies[i];
      for (double val : {b.x, b.y, b.angle, b.linearVelocityX, b.linearVelocityY, b.angularVelocity, s.x, s.y,
                         s.aabb.x1, s.aabb.x2, s.aabb.y1, s.aabb.y2, b.rotMatrix00, b.rotMatrix10}) {
        d.add(val);
      }
      if (s.type == physics::collision::shape::ShapeType::Rect ||
          s.type == physics::collision::shape::ShapeType::Sector ||
          s.type == physics::collision::shape::ShapeType::Flipper) {
        // Separate declarators are evaluated in order, unlike call arguments, so dx reliably gets
        // the earlier number. The direction is not normalised.
        const double dx = next() * 2 - 1, dy = next() * 2 - 1;
        s.getSupportingVertex(dx, dy, v);
        d.add(v.x);
        d.add(v.y);
        s.getSupportingVertexForCCD(dx, dy, v);
        d.add(v.x);
        d.add(v.y);
      }
    }
  }
  d.write();
}

}  // namespace
