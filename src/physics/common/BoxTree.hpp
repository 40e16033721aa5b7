#pragma once
// The insertion cost rule, the balance step and the upward refit shared by
// both engines' dynamic trees and the collision-group trees. Node is any
// record with
// the box x1, x2, y1, y2, the links parent, child1, child2 and height
// (0 for a leaf). Where nodes come from and go to is the caller's business.

namespace physics::common::boxtree {

template <class Node>
double halfPerimeter(const Node& n) noexcept {
  return (n.x2 - n.x1) + (n.y2 - n.y1);
}

// Half perimeter of the union of two boxes, without building the union.
template <class A, class B>
double unionHalfPerimeter(const A& a, const B& b) noexcept {
  const double minX = a.x1 < b.x1 ? a.x1 : b.x1;
  const double maxX = a.x2 > b.x2 ? a.x2 : b.x2;
  const double minY = a.y1 < b.y1 ? a.y1 : b.y1;
  const double maxY = a.y2 > b.y2 ? a.y2 : b.y2;
  return (maxX - minX) + (maxY - minY);
}

template <class Node>
void computeUnion(Node& n) noexcept {
  const Node& a = *n.child1;
  const Node& b = *n.child2;
  n.x1 = a.x1 < b.x1 ? a.x1 : b.x1;
  n.x2 = a.x2 > b.x2 ? a.x2 : b.x2;
  n.y1 = a.y1 < b.y1 ? a.y1 : b.y1;
  n.y2 = a.y2 > b.y2 ? a.y2 : b.y2;
}

template <class Node>
int childHeight(const Node& n) noexcept {
  const int h1 = n.child1->height;
  const int h2 = n.child2->height;
  return 1 + (h1 > h2 ? h1 : h2);
}

// Descends from the root to the node that becomes the new leaf's sibling.
// Equal child costs go to child2; the descent stops only when a new parent
// here is strictly cheaper than the cheaper child.
template <class Node>
Node* findSibling(Node* root, const Node& leaf) noexcept {
  Node* n = root;
  while (n->height > 0) {
    Node* c1 = n->child1;
    Node* c2 = n->child2;
    const double combined = unionHalfPerimeter(leaf, *n);
    const double cost = 2 * combined;
    const double inherit = 2 * (combined - halfPerimeter(*n));
    double cost1 = inherit + unionHalfPerimeter(leaf, *c1);
    if (c1->height > 0) cost1 -= halfPerimeter(*c1);
    double cost2 = inherit + unionHalfPerimeter(leaf, *c2);
    if (c2->height > 0) cost2 -= halfPerimeter(*c2);
    if (cost1 < cost2) {
      if (cost < cost1) break;
      n = c1;
    } else {
      if (cost < cost2) break;
      n = c2;
    }
  }
  return n;
}

// One rotation at most, never at the root: the taller child's taller child
// (child2 of it when equally tall) moves up in place of the shorter child.
template <class Node>
void balance(Node* node) noexcept {
  if (node->height < 2 || node->parent == nullptr) return;
  Node* a = node->child1;
  Node* b = node->child2;
  const int d = a->height - b->height;
  if (d > 1) {
    Node* a1 = a->child1;
    Node* a2 = a->child2;
    if (a1->height > a2->height) {
      node->child2 = a1;
      a1->parent = node;
      a->child1 = b;
      b->parent = a;
    } else {
      node->child2 = a2;
      a2->parent = node;
      a->child2 = b;
      b->parent = a;
    }
    computeUnion(*a);
    a->height = childHeight(*a);
  } else if (d < -1) {
    Node* b1 = b->child1;
    Node* b2 = b->child2;
    if (b1->height > b2->height) {
      node->child1 = b1;
      b1->parent = node;
      b->child1 = a;
      a->parent = b;
    } else {
      node->child1 = b2;
      b2->parent = node;
      b->child2 = a;
      a->parent = b;
    }
    computeUnion(*b);
    b->height = childHeight(*b);
  }
}

// From a node up to the root: balance, refit the box, recompute the height.
template <class Node>
void refitUpward(Node* n) noexcept {
  for (; n != nullptr; n = n->parent) {
    balance(n);
    computeUnion(*n);
    n->height = childHeight(*n);
  }
}

// Links the new parent q of sibling and leaf in the sibling's place
// (q: child1 = sibling, child2 = leaf) and refits upward from q.
template <class Node>
void linkAsSiblings(Node*& root, Node* q, Node* sibling, Node* leaf) noexcept {
  Node* oldParent = sibling->parent;
  q->parent = oldParent;
  q->child1 = sibling;
  q->child2 = leaf;
  q->height = 0;
  sibling->parent = q;
  leaf->parent = q;
  if (oldParent == nullptr) {
    q->height = 1;
    root = q;
  } else if (oldParent->child1 == sibling) {
    oldParent->child1 = q;
  } else {
    oldParent->child2 = q;
  }
  refitUpward(q);
}

// Unlinks a leaf that is not the root; returns its former parent, which the
// caller drops or recycles.
template <class Node>
Node* unlinkLeaf(Node*& root, Node* leaf) noexcept {
  Node* q = leaf->parent;
  Node* s = q->child1 == leaf ? q->child2 : q->child1;
  leaf->parent = nullptr;
  if (q == root) {
    root = s;
    s->parent = nullptr;
  } else {
    Node* g = q->parent;
    if (g->child1 == q) {
      g->child1 = s;
    } else {
      g->child2 = s;
    }
    s->parent = g;
    refitUpward(g);
  }
  q->parent = nullptr;
  q->child1 = nullptr;
  q->child2 = nullptr;
  return q;
}

// Puts a leaf (its box set) into the tree: the first leaf becomes the root;
// otherwise a new parent from newParent() joins it to the sibling that the
// cost rule picks.
template <class Node, class NewParent>
void insertLeaf(Node*& root, Node* leaf, NewParent&& newParent) {
  leaf->child1 = nullptr;
  leaf->child2 = nullptr;
  leaf->height = 0;
  if (root == nullptr) {
    root = leaf;
    leaf->parent = nullptr;
    return;
  }
  Node* sibling = findSibling(root, *leaf);
  linkAsSiblings(root, newParent(), sibling, leaf);
}

// Takes a leaf out of the tree; returns the internal node that it frees,
// for the caller to recycle, or nullptr when the leaf was the root.
template <class Node>
Node* removeLeaf(Node*& root, Node* leaf) noexcept {
  if (leaf == root) {
    root = nullptr;
    leaf->parent = nullptr;
    return nullptr;
  }
  return unlinkLeaf(root, leaf);
}

}  // namespace physics::common::boxtree
