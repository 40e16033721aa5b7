#pragma once
// The key walk: a segment's keys turned into one interned parameter record
// for every frame they cover, in frame order. A held key (kind None) gives
// its own parameters on each of its frames; a tweened key gives its own on
// its first frame (also when it lasts 0 or 1 frames) and on each frame j of
// the rest mixes its matrix and alpha towards the next key's by the ratio
// of j / duration; the blend mode stays the key's own. The next key's first
// frame shows the next key's own values.
//
// The per-frame step is a template parameter, so every expansion has its
// step compiled into the walk rather than called through a function value:
//   KeyWalk::run(keys, where, matrices, tweens,
//                [&](const ValueTree& key, const LayoutWhere& at) { ... },   // each key, first
//                [&](const Ref<PartStateParameters>& p, lang::Int offset, lang::Int step) { ... });
#include <cstddef>
#include <cstdint>
#include <string>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/LayoutMembers.hpp"
#include "velmiro/animation/parts/LayoutTables.hpp"
#include "velmiro/animation/parts/LayoutTools.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/animation/parts/PartStateParameters.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"
#include "velmiro/animation/parts/TweenRatio.hpp"
#include "velmiro/animation/parts/ir/DurationKind.hpp"
#include "velmiro/animation/parts/ir/DurationValues.hpp"
#include "velmiro/animation/parts/ir/MatrixIndexAlphaAndBlendMode.hpp"

namespace velmiro::animation::parts {

class KeyWalk {
 public:
  using ValueTree = vavuzav::registry::ValueTree;

  // What a key's `t` and `m` say. A key without `t` lasts 1 frame, held.
  struct Key {
    lang::Int duration = 1;
    ir::DurationKind kind = ir::DurationKind::None;
    lang::Int easingValue = 0;
    lang::Int m = 0;

    bool tweened() const noexcept { return kind != ir::DurationKind::None; }
    // The frames the key makes: a tweened key always makes its first.
    std::int64_t steps() const noexcept { return tweened() && duration < 1 ? 1 : duration; }
  };

  static Key durationOf(const ValueTree& key, const LayoutWhere& where) {
    Key k;
    if (const auto t = LayoutMembers::optionalInt32Member(key, "t", where)) {
      k.duration = ir::DurationValues::get_duration(*t);
      k.kind = ir::DurationValues::get_kind(*t);
      k.easingValue = ir::DurationValues::get_easingValue(*t);
    }
    return k;
  }

  static Key read(const ValueTree& key, const LayoutWhere& where) {
    Key k = durationOf(key, where);
    k.m = LayoutMembers::int32Member(key, "m", where);
    return k;
  }

  // The matrix a key's `m` names.
  static const Ref<IntMatrix>& matrixOf(lang::Int m, const MatrixTable& matrices, const LayoutWhere& where) {
    const lang::Int index = ir::MatrixIndexAlphaAndBlendMode::get_matrixIndex(m);
    if (index < 0 || static_cast<std::size_t>(index) >= matrices.size()) {
      where.fail("m", "the matrix index " + lang::intToText(index) + " is outside the matrix table of " +
                          lang::intToText(static_cast<std::int64_t>(matrices.size())));
    }
    return matrices[static_cast<std::size_t>(index)];
  }

  // The alpha byte of a mixed alpha: times 255, cut toward zero after a
  // nudge of 1e-10 away from zero, and held to 0..255 so that an
  // overshooting tween never carries into the blend bits above it.
  static lang::Int alphaByte(double alpha) noexcept {
    const double v = alpha * 255.0;
    if (!(v > 0.0)) return 0;  // NaN too
    if (v >= 255.0) return 255;
    return static_cast<lang::Int>(v + 1e-10);
  }

  template <class KeyBegins, class Frame>
  static void run(const ValueTree::Array& keys, const LayoutWhere& where, const MatrixTable& matrices,
                  const CustomTweenTable& customTweens, KeyBegins&& keyBegins, Frame&& frame) {
    lang::Int offset = 0;
    const std::size_t count = keys.size();
    for (std::size_t k = 0; k < count; ++k) {
      const ValueTree& keyValue = keys[k];
      const LayoutWhere at = where.element(static_cast<std::int64_t>(k));
      const Key key = read(keyValue, at);
      const lang::Int o = offset;
      offset = lang::wrapAdd(offset, key.duration);
      const Ref<IntMatrix>& m0 = matrixOf(key.m, matrices, at);
      const Ref<PartStateParameters> own =
          PartStateParametersHashTable::get(m0, ir::MatrixIndexAlphaAndBlendMode::get_alphaAndMatrix(key.m));
      keyBegins(keyValue, at);
      if (!key.tweened()) {
        for (lang::Int j = 0; j < key.duration; ++j) frame(own, lang::wrapAdd(o, j), j);
        continue;
      }
      frame(own, o, 0);
      if (k + 1 == count) at.fail("a tweened key needs a next key to tween towards");
      const LayoutWhere nextAt = where.element(static_cast<std::int64_t>(k + 1));
      const lang::Int nextM = LayoutMembers::int32Member(keys[k + 1], "m", nextAt);
      const Ref<IntMatrix>& m1 = matrixOf(nextM, matrices, nextAt);
      if (key.duration < 2) continue;
      const CustomTweenRecord* curve = nullptr;
      if (key.kind != ir::DurationKind::Tween) {
        if (key.easingValue < 0 || static_cast<std::size_t>(key.easingValue) >= customTweens.size()) {
          at.fail("t", "the custom tween " + lang::intToText(key.easingValue) +
                           " is outside the custom tween table of " +
                           lang::intToText(static_cast<std::int64_t>(customTweens.size())));
        }
        curve = &customTweens[static_cast<std::size_t>(key.easingValue)];
      }
      const double a0 = own->get_intAlpha() / 255.0;
      const double a1 = (nextM & 0xFF) / 255.0;
      const lang::Int blend = own->get_blendMode() * 256;
      const bool sameMatrix = m0->sameComponents(*m1);
      const IntMatrix& s = *m0;
      const IntMatrix& e = *m1;
      const double d = key.duration;
      for (lang::Int j = 1; j < key.duration; ++j) {
        const double x = j / d;
        const double r = curve != nullptr ? curve->getTweenRatio(x) : TweenRatio::classicEase(x, key.easingValue);
        const double alpha = a0 * (1.0 - r) + a1 * r;
        const Ref<IntMatrix> m =
            sameMatrix ? m0
                       : LayoutTools::matrixMix(s.get_a(), s.get_b(), s.get_c(), s.get_d(), s.get_tx(), s.get_ty(),
                                                e.get_a(), e.get_b(), e.get_c(), e.get_d(), e.get_tx(), e.get_ty(), r);
        const Ref<PartStateParameters> p = PartStateParametersHashTable::get(m, blend | alphaByte(alpha));
        frame(p, lang::wrapAdd(o, j), j);
      }
    }
  }
};

}  // namespace velmiro::animation::parts
