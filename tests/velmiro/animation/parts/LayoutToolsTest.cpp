// Matrices on display objects: apply, concatenation and the interned mix.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/BlendModes.hpp"
#include "platform/display/DisplayNode.hpp"
#include "velmiro/animation/parts/LayoutTools.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"

namespace velmiro::animation::parts {
namespace {

using platform::display::DisplayNode;
using platform::display::Matrix2D;

TEST(LayoutTools, ApplyPutsThePivotOnTheTranslation) {
  DisplayNode node;
  // With an identity matrix the pivot is simply subtracted: tx = 0 - 10·1 - 0·0 = -10.
  LayoutTools::apply(1, 0, 0, 1, 0, 0, 0.5, 0, 10, 0, node);
  EXPECT_EQ(node.transformationMatrix(), (Matrix2D{1, 0, 0, 1, -10, 0}));
  EXPECT_EQ(node.alpha, 0.5);
  // Here the pivot goes through the rotated axes: tx = 100 - 10·0 - 5·(-3) = 115 and ty = 50 -
  // 10·2 - 5·0 = 30.
  LayoutTools::apply(0, 2, -3, 0, 100, 50, 1, 0, 10, 5, node);
  // tx - pivotX·a - pivotY·c, ty - pivotX·b - pivotY·d
  EXPECT_EQ(node.transformationMatrix(), (Matrix2D{0, 2, -3, 0, 115, 30}));
}

TEST(LayoutTools, ApplyLeavesAnUnchangedMatrixButSetsAlphaAndBlend) {
  DisplayNode node;
  LayoutTools::apply(2, 0, 0, 2, 5, 6, 1, 0, 0, 0, node);
  EXPECT_EQ(node.matrixAssignments(), 1u);
  // The six components repeat, so the assignment count must stay at 1 while alpha and blend mode
  // are still written.
  LayoutTools::apply(2, 0, 0, 2, 5, 6, 0.25, 1, 0, 0, node);
  EXPECT_EQ(node.matrixAssignments(), 1u);
  EXPECT_EQ(node.alpha, 0.25);
  EXPECT_EQ(node.blendMode, "add");
  // A change in ty alone, 6 to 7, is enough to assign the matrix again.
  LayoutTools::apply(2, 0, 0, 2, 5, 7, 0.25, 1, 0, 0, node);
  EXPECT_EQ(node.matrixAssignments(), 2u);
}

TEST(LayoutTools, BlendCodesNameTheFrameworkModes) {
  const std::string expected[] = {"auto", "add", "multiply", "overlay_like", "screen", "auto"};
  DisplayNode node;
  // The node is reused, so code 5, which has no mode of its own, must actively replace "screen"
  // with "auto".
  for (lang::Int code = 0; code <= 5; ++code) {
    LayoutTools::apply(1, 0, 0, 1, 0, 0, 1, code, 0, 0, node);
    EXPECT_EQ(node.blendMode, expected[code]) << code;
  }
}

TEST(LayoutTools, ConcatenationMayWriteOverItsInput) {
  const Matrix2D m{1, 2, 3, 4, 5, 6};
  const Matrix2D n{0.5, -1, 2, 0, 10, 20};
  Matrix2D out;
  LayoutTools::matrixConcat(m, n, out);
  // m applied first: a = a1·a2 + b1·c2 ...
  EXPECT_EQ(out, (Matrix2D{4.5, -1, 9.5, -3, 24.5, 15}));
  // The output aliases the left operand: were a stored as 4.5 before b is computed, b would become
  // 4.5·(-1) + 2·0 = -4.5 instead of -1.
  Matrix2D first = m;
  LayoutTools::matrixConcat(first, n, first);
  EXPECT_EQ(first, out);
  // Aliasing the right operand endangers other terms: c needs the old n.a, 3·0.5 + 4·2 = 9.5.
  Matrix2D second = n;
  LayoutTools::matrixConcat(m, second, second);
  EXPECT_EQ(second, out);
  EXPECT_TRUE(LayoutTools::matrixEquals(first, second));
  EXPECT_FALSE(LayoutTools::matrixEquals(first, m));
}

TEST(LayoutTools, MixAtTheEndsRequantisesAndInterns) {
  // Ratio 0 still passes through the fixed-point conversion: 0.1·4096 = 409.6 is cut to 409.
  const Ref<IntMatrix> atZero = LayoutTools::matrixMix(0.1, 0, 0, 1, 2.5, 0, 2, 0, 0, 2, 100, 0, 0);
  EXPECT_TRUE(atZero->sameComponents(409, 0, 0, 4096, 10240, 0));
  EXPECT_EQ(atZero, MatrixHashTable::get(409, 0, 0, 4096, 10240, 0));
  const Ref<IntMatrix> atOne = LayoutTools::matrixMix(0.1, 0, 0, 1, 2.5, 0, 2, 0, 0, 2, 100, 0, 1);
  EXPECT_EQ(atOne, MatrixHashTable::get(8192, 0, 0, 8192, 409600, 0));
  // The halfway tx, 5e8, exceeds the 32-bit range once scaled by 4096, so it clamps to 2147483647,
  // while a is 1.5·4096 = 6144.
  const Ref<IntMatrix> half = LayoutTools::matrixMix(1, 0, 0, 1, 0, 0, 2, 0, 0, 1, 1e9, 0, 0.5);
  EXPECT_TRUE(half->sameComponents(6144, 0, 0, 4096, 2147483647, 0));
}

}  // namespace
}  // namespace velmiro::animation::parts
