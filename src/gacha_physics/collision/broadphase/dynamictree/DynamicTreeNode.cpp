/*
 * Gives this engine's tree node its two ways of setting bounds through the shared helpers: a
 * union, and the fattening that `DynamicTree::addAABB` needs before it inserts a leaf.
 */
#include "gacha_physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"

#include "gacha_physics/collision/broadphase/AABB.hpp"
#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "physics/common/BoxTree.hpp"
#include "physics/common/DynamicTreeParts.hpp"

namespace gacha_physics::collision::broadphase::dynamictree {

void DynamicTreeNode::computeNodeAABB() noexcept { physics::common::boxtree::computeUnion(*this); }

void DynamicTreeNode::computeFattenAABB() noexcept { physics::common::dynamictree::fatten(*this); }

}  // namespace gacha_physics::collision::broadphase::dynamictree
