#pragma once
// A node of the dynamic tree (the record both engines share).
#include "physics/common/DynamicTreeParts.hpp"

namespace gacha_physics::collision::broadphase {
class AABB;
}

namespace gacha_physics::collision::broadphase::dynamictree {

using DynamicTreeNode = physics::common::dynamictree::DynamicTreeNodeRecord<AABB>;

}  // namespace gacha_physics::collision::broadphase::dynamictree
