#pragma once
// The dynamic tree of fattened boxes (the tree both engines share); its
// pairs go to this engine's broad phase's cache.
#include "physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"
#include "physics/common/DynamicTreeParts.hpp"

namespace physics::collision::broadphase::dynamictree {

class BroadPhaseDynamicTree;

using DynamicTree = physics::common::dynamictree::DynamicTreeOf<AABB, BroadPhaseDynamicTree>;

}  // namespace physics::collision::broadphase::dynamictree
