#pragma once
// Matrices on display objects: placing a part's matrix, alpha and blend
// mode on its display object, and comparing, concatenating and mixing
// matrices. The scratch matrices are locals: nothing here allocates or
// holds state.
#include <cstring>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "platform/display/BlendModes.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Matrix2D.hpp"
#include "velmiro/animation/parts/BlendMode.hpp"
#include "velmiro/animation/parts/BlendModeTools.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"

namespace velmiro::animation::parts {

class LayoutTools {
 public:
  // Gives the target the whole transformation (a, b, c, d, tx - pivotX·a -
  // pivotY·c, ty - pivotX·b - pivotY·d), so that its pivot lands on (tx, ty);
  // an equal matrix is left unassigned. Then the alpha, and the blend mode
  // of the code: 0 automatic, 1 add, 2 multiply, 3 "overlay_like", 4 screen
  // (any other code: automatic). Inline: the image provider calls it for
  // every part on every frame.
  static void apply(double a, double b, double c, double d, double tx, double ty, double alpha, lang::Int blendMode,
                    double pivotX, double pivotY, platform::display::DisplayNode& target) {
    const platform::display::Matrix2D m{a, b, c, d, tx - pivotX * a - pivotY * c, ty - pivotX * b - pivotY * d};
    if (!matrixEquals(m, target.transformationMatrix())) target.setTransformationMatrix(m);
    target.alpha = alpha;
    const BlendMode mode{blendMode};
    if (mode == BlendMode::Add) {
      setBlendModeName(target, platform::display::BlendModes::ADD);
    } else if (mode == BlendMode::Multiply) {
      setBlendModeName(target, platform::display::BlendModes::MULTIPLY);
    } else if (mode == BlendMode::Overlay) {
      setBlendModeName(target, BlendModeTools::OVERLAY_LIKE);
    } else if (mode == BlendMode::Screen) {
      setBlendModeName(target, platform::display::BlendModes::SCREEN);
    } else {
      setBlendModeName(target, platform::display::BlendModes::AUTO);
    }
  }
  // Each name a constant here, so that comparing it takes no library call.
  [[gnu::always_inline]] static void setBlendModeName(platform::display::DisplayNode& target,
                                                      std::string_view name) {
    const std::string& current = target.blendMode;
    if (current.size() != name.size() || std::memcmp(current.data(), name.data(), name.size()) != 0) {
      target.blendMode = name;
    }
  }

  static bool matrixEquals(const platform::display::Matrix2D& m1, const platform::display::Matrix2D& m2) noexcept {
    return m1.a == m2.a && m1.b == m2.b && m1.c == m2.c && m1.d == m2.d && m1.tx == m2.tx && m1.ty == m2.ty;
  }

  // out = m1 followed by m2; out may be m1 or m2.
  static void matrixConcat(const platform::display::Matrix2D& m1, const platform::display::Matrix2D& m2,
                           platform::display::Matrix2D& out) noexcept;

  // Each component first × (1 - ratio) + second × ratio, to fixed point
  // (IntMatrix::floatToInt) and interned.
  static Ref<IntMatrix> matrixMix(double a1, double b1, double c1, double d1, double tx1, double ty1, double a2,
                                  double b2, double c2, double d2, double tx2, double ty2, double ratio);
};

}  // namespace velmiro::animation::parts
