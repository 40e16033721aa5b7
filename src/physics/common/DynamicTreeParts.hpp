#pragma once
// What both engines' dynamic-tree broad phases do alike, over each engine's
// box and pair records: the node, a leaf's fattened box, the test that a
// box left its leaf, the query for the leaves a box touches, the store of
// internal nodes, the tree itself, and the pair cache that waits for the
// next pass.
//
// A node has the box x1, x2, y1, y2, the links parent, child1, child2, its
// height (0 for a leaf) and, for a leaf, `aabb`, the box it stands for; a
// box has its exact bounds x1, x2, y1, y2 and `parent`, its shape, whose
// `parent` body has linearVelocityX and linearVelocityY.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "physics/common/BoxTree.hpp"

namespace physics::common::dynamictree {

// The box's bounds grown by 1 and by one step of the owning body's linear
// velocity (a shape without a body counts as at rest).
template <class Node>
void fatten(Node& leaf) noexcept {
  const auto& b = *leaf.aabb;
  leaf.x1 = b.x1 - 1;
  leaf.x2 = b.x2 + 1;
  leaf.y1 = b.y1 - 1;
  leaf.y2 = b.y2 + 1;
  const auto* body = b.parent != nullptr ? b.parent->parent : nullptr;
  const double vx = body != nullptr ? body->linearVelocityX : 0;
  const double vy = body != nullptr ? body->linearVelocityY : 0;
  if (vx < 0) {
    leaf.x1 += vx;
  } else {
    leaf.x2 += vx;
  }
  if (vy < 0) {
    leaf.y1 += vy;
  } else {
    leaf.y2 += vy;
  }
}

// Whether the box's exact bounds stick out of its leaf's fattened box.
template <class Node, class Box>
bool leftLeaf(const Node& leaf, const Box& box) noexcept {
  return leaf.x1 > box.x1 || leaf.x2 < box.x2 || leaf.y1 > box.y1 || leaf.y2 < box.y2;
}

// Depth first, child1 before child2: every other leaf whose box's exact
// bounds touch the queried box (inclusive tests) is handed to found(box of
// the leaf, queried box); subtrees whose boxes miss it are skipped.
template <class Node, class Box, class Found>
void query(const Node* node, Box& box, Found&& found) {
  if (node == nullptr) return;
  if (node->height == 0) {
    Box* other = node->aabb;
    if (other != &box && other->x1 <= box.x2 && other->x2 >= box.x1 && other->y1 <= box.y2 && other->y2 >= box.y1) {
      found(*other, box);
    }
    return;
  }
  if (node->x1 <= box.x2 && node->x2 >= box.x1 && node->y1 <= box.y2 && node->y2 >= box.y1) {
    query(node->child1, box, found);
    query(node->child2, box, found);
  }
}

// Internal nodes: made on demand and kept for the next insertion when a
// removal drops them, so re-insertions allocate nothing (which record serves
// as a parent is invisible). The spare chain runs through `parent`.
template <class Node>
class InternalNodes {
 public:
  Node* take() {
    if (spare_ != nullptr) {
      Node* n = spare_;
      spare_ = n->parent;
      n->parent = nullptr;
      n->x1 = n->x2 = n->y1 = n->y2 = 0;
      n->height = 0;
      return n;
    }
    return &storage_.emplace_back();
  }
  void give(Node* dropped) noexcept {
    if (dropped == nullptr) return;
    dropped->parent = spare_;
    spare_ = dropped;
  }

 private:
  std::deque<Node> storage_;
  Node* spare_ = nullptr;
};

// The pairs found by insertions since the last pass, in the order found.
// It starts with `initial` slots and doubles when full.
template <class Pair>
class PairCache {
 public:
  explicit PairCache(std::size_t initial) : slots(initial, nullptr) {}

  void add(Pair* p) {
    const auto n = static_cast<std::size_t>(count);
    if (n == slots.size()) slots.resize(slots.size() * 2, nullptr);
    slots[n] = p;
    ++count;
  }
  // A shape that leaves: its cached pairs stay in their slots (so the pool's
  // order is as it would be) with their shapes cleared, listed by the next
  // pass but never handed over.
  template <class Shape>
  void forget(const Shape* s) noexcept {
    for (std::int32_t i = 0; i < count; ++i) {
      Pair* p = slots[static_cast<std::size_t>(i)];
      if (p->shape1 == s || p->shape2 == s) {
        p->shape1 = nullptr;
        p->shape2 = nullptr;
      }
    }
  }
  // Hands every cached pair, in order, to each(pair), then empties.
  template <class Each>
  void drain(Each&& each) {
    for (std::int32_t i = 0; i < count; ++i) {
      Pair* p = slots[static_cast<std::size_t>(i)];
      slots[static_cast<std::size_t>(i)] = nullptr;
      each(p);
    }
    count = 0;
  }

  std::vector<Pair*> slots;
  std::int32_t count = 0;
};


// A node of a dynamic tree: a leaf standing for one box (made with the box
// and kept for its life) or an internal node owned by the tree.
template <class Box>
struct DynamicTreeNodeRecord {
  explicit DynamicTreeNodeRecord(Box* box = nullptr) : aabb(box) {}
  DynamicTreeNodeRecord(const DynamicTreeNodeRecord&) = delete;
  DynamicTreeNodeRecord& operator=(const DynamicTreeNodeRecord&) = delete;

  // The union of the two children's boxes.
  void computeNodeAABB() noexcept {
    const DynamicTreeNodeRecord& a = *child1;
    const DynamicTreeNodeRecord& b = *child2;
    x1 = a.x1 < b.x1 ? a.x1 : b.x1;
    x2 = a.x2 > b.x2 ? a.x2 : b.x2;
    y1 = a.y1 < b.y1 ? a.y1 : b.y1;
    y2 = a.y2 > b.y2 ? a.y2 : b.y2;
  }
  // A leaf's box: its box's bounds grown by 1 and by one step of the owning
  // body's linear velocity.
  void computeFattenAABB() noexcept { fatten(*this); }

  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;
  DynamicTreeNodeRecord* parent = nullptr;
  DynamicTreeNodeRecord* child1 = nullptr;
  DynamicTreeNodeRecord* child2 = nullptr;
  std::int32_t height = 0;
  Box* aabb;
};

// A tree of fattened boxes: each held box's leaf (`box.node`) is its bounds
// grown by a margin and one step of its body's motion. A box is inserted
// (by the perimeter cost, the path to the root rebalanced by height), and
// the tree queried for the boxes it touches, only when it is added or
// leaves its fattened box; the pairs found go to the owner's
// addPairCache(found, queried). Internal nodes are the tree's.
template <class Box, class Owner>
class DynamicTreeOf {
 public:
  using Node = DynamicTreeNodeRecord<Box>;

  explicit DynamicTreeOf(Owner& owner) : broadPhase(owner) {}
  DynamicTreeOf(const DynamicTreeOf&) = delete;
  DynamicTreeOf& operator=(const DynamicTreeOf&) = delete;

  void addAABB(Box& box) {
    box.node.computeFattenAABB();
    insert(&box.node);
    query(root, box);
  }
  void removeAABB(Box& box) noexcept { remove(&box.node); }
  // Re-inserts the box when its bounds left its leaf's box.
  void moveAABB(Box& box) {
    if (leftLeaf(box.node, box)) {
      removeAABB(box);
      addAABB(box);
    }
  }
  void insert(Node* leaf) {
    boxtree::insertLeaf(root, leaf, [this] { return nodes_.take(); });
  }
  void remove(Node* leaf) noexcept { nodes_.give(boxtree::removeLeaf(root, leaf)); }
  // Depth first, child1 before child2: every other leaf whose box's exact
  // bounds touch the queried box is cached as (found, queried).
  void query(const Node* node, Box& box) {
    dynamictree::query(node, box, [this](Box& found, Box& queried) { broadPhase.addPairCache(found, queried); });
  }

  Node* root = nullptr;
  Owner& broadPhase;

 private:
  InternalNodes<Node> nodes_;
};

}  // namespace physics::common::dynamictree
