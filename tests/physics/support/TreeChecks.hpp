#pragma once
// Structural invariants of the box trees (dynamic tree and group trees):
// two children per internal node, boxes the union of the children's,
// heights 1 + the taller child, consistent parent links. Returns the leaves
// in depth-first order.
#include <gtest/gtest.h>

#include <vector>

namespace physics::testing {

template <class Node>
void collectChecked(const Node* n, const Node* parent, std::vector<const Node*>& leaves) {
  ASSERT_EQ(n->parent, parent);
  if (n->height == 0) {
    ASSERT_EQ(n->child1, nullptr);
    ASSERT_EQ(n->child2, nullptr);
    leaves.push_back(n);
    return;
  }
  ASSERT_NE(n->child1, nullptr);
  ASSERT_NE(n->child2, nullptr);
  const Node* a = n->child1;
  const Node* b = n->child2;
  EXPECT_EQ(n->x1, a->x1 < b->x1 ? a->x1 : b->x1);
  EXPECT_EQ(n->x2, a->x2 > b->x2 ? a->x2 : b->x2);
  EXPECT_EQ(n->y1, a->y1 < b->y1 ? a->y1 : b->y1);
  EXPECT_EQ(n->y2, a->y2 > b->y2 ? a->y2 : b->y2);
  EXPECT_EQ(n->height, 1 + (a->height > b->height ? a->height : b->height));
  collectChecked(a, n, leaves);
  collectChecked(b, n, leaves);
}

template <class Node>
std::vector<const Node*> checkedLeaves(const Node* root) {
  std::vector<const Node*> leaves;
  if (root != nullptr) collectChecked<Node>(root, nullptr, leaves);
  return leaves;
}

}  // namespace physics::testing
