#pragma once
// The dynamic tree of fattened boxes (the tree both engines share); its
// pairs go to this engine's broad phase's cache.
#include "gacha_physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"
#include "physics/common/DynamicTreeParts.hpp"

namespace gacha_physics::collision::broadphase::dynamictree {

class BroadPhaseDynamicTree;

using DynamicTree = physics::common::dynamictree::DynamicTreeOf<AABB, BroadPhaseDynamicTree>;

}  // namespace gacha_physics::collision::broadphase::dynamictree
