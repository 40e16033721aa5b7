/*
 * Forwards a node's two bounds computations to the shared tree helpers: the union for an inner
 * node, and the fattened box a leaf needs before it is inserted.
 */
#include "physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"

#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "physics/common/BoxTree.hpp"
#include "physics/common/DynamicTreeParts.hpp"
#include "physics/dynamics/Body.hpp"

namespace physics::collision::broadphase::dynamictree {

void DynamicTreeNode::computeNodeAABB() noexcept { common::boxtree::computeUnion(*this); }

void DynamicTreeNode::computeFattenAABB() noexcept { common::dynamictree::fatten(*this); }

}  // namespace physics::collision::broadphase::dynamictree
