#pragma once
// Answers, for the objects of a battle, which shapes overlap which, apart
// from the rigid-body simulation. The owner wraps shapes in containers,
// registers them in 32 numbered groups, declares group pairs in the setting,
// moves the containers and calls `update`; afterwards every registered
// container has the list of shapes it touches, and `hitTest` answers for
// two containers. Hits describe the state at the last update.
//
// Removing a container also takes its shape out of the pair list and out of
// every other container's hit list at once, so that nothing the owner reads
// names a shape it may already have destroyed; the container moved into the
// freed slot keeps its own hits.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "physics/collision/broadphase/PairManager.hpp"
#include "physics/collision/lib/CollisionGroup.hpp"
#include "physics/collision/lib/CollisionSetting.hpp"
#include "physics/collision/lib/ITouchTest.hpp"
#include "physics/collision/lib/ShapeContainer.hpp"

namespace physics::collision::lib {

class CollisionLib : public broadphase::PairManager {
 public:
  static constexpr std::int32_t kNumGroups = 32;
  static constexpr std::size_t kInitialLength = 128;

  // The library owns its exact test (the narrow phase).
  explicit CollisionLib(std::unique_ptr<ITouchTest> narrowPhase);

  void addShapeContainer(ShapeContainer& container, std::int32_t group);
  void removeShapeContainer(ShapeContainer& container, std::int32_t group);
  // `from` is the group the container must be in now, or -1 for any.
  void setGroupIndex(ShapeContainer& container, std::int32_t from, std::int32_t to);
  void update();
  bool hitTest(const ShapeContainer& a, const ShapeContainer& b) const noexcept;
  CollisionGroup& getCollisionGroup(std::int32_t group);

  // The search steps of `update`; called alone they append to the pair list
  // and leave the hit lists unchanged.
  void addPairsBetweenGroups(std::int32_t a, std::int32_t b);
  void query(GroupNode* a, GroupNode* b);

  // The hits of the container in slot i after an update: hittingShapes from
  // pairIndexOffsets[i], pairCounts[i] of them.
  std::int32_t hitCount(const ShapeContainer& c) const noexcept;
  shape::Shape* hitAt(const ShapeContainer& c, std::int32_t k) const noexcept;

  std::array<CollisionGroup, kNumGroups> groups;
  CollisionSetting collisionSetting;
  std::unique_ptr<ITouchTest> narrowPhase;
  std::vector<ShapeContainer*> shapeContainers;
  std::int32_t numShapeContainers = 0;
  std::vector<std::int32_t> pairCounts;
  std::vector<std::int32_t> pairIndexOffsets;
  std::vector<shape::Shape*> hittingShapes;

 private:
  static void checkGroup(std::int32_t group);
  void forgetHitsOf(ShapeContainer& removed, std::int32_t slot) noexcept;

  // Entries of hittingShapes written by the last update (twice its pairs).
  std::size_t numHits_ = 0;
};

}  // namespace physics::collision::lib
