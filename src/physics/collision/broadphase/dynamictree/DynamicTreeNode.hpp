#pragma once
// A node of the dynamic tree (the record both engines share).
#include "physics/common/DynamicTreeParts.hpp"

namespace physics::collision::broadphase {
class AABB;
}

namespace physics::collision::broadphase::dynamictree {

using DynamicTreeNode = physics::common::dynamictree::DynamicTreeNodeRecord<AABB>;

}  // namespace physics::collision::broadphase::dynamictree
