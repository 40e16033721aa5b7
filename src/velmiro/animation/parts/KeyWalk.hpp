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
// step compiled into the walk rather than called through a function value;
// it is given a tween's in-between record as an rvalue, which it may keep:
//   KeyWalk::run(keys, where, matrices, tweens,
//                [&](const ValueTree& key, const LayoutWhere& at) { ... },   // each key, first
//                [&](const Ref<PartStateParameters>& p, lang::Int offset, lang::Int step) { ... });
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/CustomTweenRecord.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/LayoutMembers.hpp"
#include "velmiro/animation/parts/LayoutTables.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartStateParameters.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"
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
  // nudge of 1e-10 away from zero, and held to 0..255 (NaN giving 0) so
  // that an overshooting tween never carries into the blend bits above it.
  static lang::Int alphaByte(double alpha) noexcept {
    return std::clamp<lang::Int>(vavuzav::common::math::tolerantTruncSaturated(alpha * 255.0), 0, 255);
  }

  // A tween's two end matrices as reals, read once: mix(r) is
  // LayoutTools::matrixMix of their components by r, as a probe.
  struct Ends {
    Ends() noexcept = default;
    Ends(const IntMatrix& s, const IntMatrix& e) noexcept
        : a0(s.get_a()),
          b0(s.get_b()),
          c0(s.get_c()),
          d0(s.get_d()),
          tx0(s.get_tx()),
          ty0(s.get_ty()),
          a1(e.get_a()),
          b1(e.get_b()),
          c1(e.get_c()),
          d1(e.get_d()),
          tx1(e.get_tx()),
          ty1(e.get_ty()) {}
    MatrixHashTable::Probe mix(double r) const noexcept {
      const double keep = 1.0 - r;
      return MatrixHashTable::Probe(
          IntMatrix::floatToInt(a0 * keep + a1 * r), IntMatrix::floatToInt(b0 * keep + b1 * r),
          IntMatrix::floatToInt(c0 * keep + c1 * r), IntMatrix::floatToInt(d0 * keep + d1 * r),
          IntMatrix::floatToInt(tx0 * keep + tx1 * r), IntMatrix::floatToInt(ty0 * keep + ty1 * r));
    }
    double a0 = 0, b0 = 0, c0 = 0, d0 = 0, tx0 = 0, ty0 = 0;
    double a1 = 0, b1 = 0, c1 = 0, d1 = 0, tx1 = 0, ty1 = 0;
  };

  // One step of the walk, worked out before its table lookups: which
  // lookups it makes and the frames it gives.
  struct Step {
    enum class Kind : std::uint8_t {
      // A key's own record (after which the key begins), on `frames` frames
      // from `offset`, steps from 0.
      Own,
      // An in-between frame: its mixed matrix is interned, then its record.
      Mix,
      // An in-between frame of a tween whose ends have equal matrices: the
      // key's own matrix with the mixed alpha.
      Kept,
    };
    Kind kind = Kind::Own;
    std::uint32_t key = 0;
    lang::Int offset = 0;
    lang::Int step = 0;
    lang::Int frames = 0;
    const Ref<IntMatrix>* start = nullptr;  // Own and Kept: the key's matrix
    MatrixHashTable::Probe matrix;          // Mix
    PartStateParametersHashTable::Probe record;

    // Inlined, as the tables' asking functions are.
    [[gnu::always_inline]] void prefetchSlots() const noexcept {
      if (kind == Kind::Mix) MatrixHashTable::prefetchSlot(matrix);
      PartStateParametersHashTable::prefetchSlot(record);
    }
    [[gnu::always_inline]] void prefetchEntries() const noexcept {
      if (kind == Kind::Mix) MatrixHashTable::prefetchEntry(matrix);
      PartStateParametersHashTable::prefetchEntry(record);
    }
  };

  // Works out the steps of a segment's keys one after another, reading the
  // keys and computing every tween's ratios, mixes and hashes; it looks
  // nothing up. It fails where the walk fails, at the same point of the
  // sequence of steps: the errors of a tween's end come after the step of
  // its key's own record.
  class Steps {
   public:
    Steps(const ValueTree::Array& keys, const LayoutWhere& where, const MatrixTable& matrices,
          const CustomTweenTable& customTweens) noexcept
        : keys_(keys), where_(where), matrices_(matrices), customTweens_(customTweens) {}

    // The next step; false after the last.
    bool next(Step& out) {
      for (;;) {
        if (j_ < d_) {
          inBetween(out);
          return true;
        }
        if (tweenToBegin_) {
          tweenToBegin_ = false;
          beginTween();
          continue;
        }
        if (k_ == keys_.size()) return false;
        own(out);
        return true;
      }
    }

   private:
    void own(Step& out) {
      const std::size_t k = k_++;
      const LayoutWhere at = where_.element(static_cast<std::int64_t>(k));
      key_ = read(keys_[k], at);
      o_ = offset_;
      offset_ = lang::wrapAdd(offset_, key_.duration);
      m0_ = &matrixOf(key_.m, matrices_, at);
      ownMatrix_ = MatrixHashTable::Probe(**m0_);
      ownRecord_ = ir::MatrixIndexAlphaAndBlendMode::get_alphaAndMatrix(key_.m);
      out.kind = Step::Kind::Own;
      out.key = static_cast<std::uint32_t>(k);
      out.offset = o_;
      out.step = 0;
      out.frames = key_.tweened() ? 1 : key_.duration;
      out.start = m0_;
      out.record = PartStateParametersHashTable::Probe(ownMatrix_, ownRecord_);
      tweenToBegin_ = key_.tweened();
    }

    void beginTween() {
      const std::size_t k = k_ - 1;
      const LayoutWhere at = where_.element(static_cast<std::int64_t>(k));
      if (k_ == keys_.size()) at.fail("a tweened key needs a next key to tween towards");
      const LayoutWhere nextAt = where_.element(static_cast<std::int64_t>(k_));
      const lang::Int nextM = LayoutMembers::int32Member(keys_[k_], "m", nextAt);
      const Ref<IntMatrix>& m1 = matrixOf(nextM, matrices_, nextAt);
      if (key_.duration < 2) return;
      curve_ = nullptr;
      strength_ = TweenRatio::strength(key_.easingValue);
      if (key_.kind != ir::DurationKind::Tween) {
        if (key_.easingValue < 0 || static_cast<std::size_t>(key_.easingValue) >= customTweens_.size()) {
          at.fail("t", "the custom tween " + lang::intToText(key_.easingValue) +
                           " is outside the custom tween table of " +
                           lang::intToText(static_cast<std::int64_t>(customTweens_.size())));
        }
        curve_ = &customTweens_[static_cast<std::size_t>(key_.easingValue)];
      }
      // A tween's ratios depend only on its ease and its duration, and a
      // segment's keys mostly repeat both: the ratios worked out for the
      // tween before are used again when they are the same.
      const Ease ease{key_.kind == ir::DurationKind::Tween, key_.easingValue, key_.duration};
      if (!(ease == ratiosOf_)) {
        ratiosOf_ = ease;
        ratiosKnown_ = 0;
        if (key_.duration <= kMostKeptRatios) ratios_.resize(static_cast<std::size_t>(key_.duration));
      }
      keepRatios_ = key_.duration <= kMostKeptRatios;
      // The own record's alpha and blend mode, as PartStateParameters reads
      // them.
      a0_ = (ownRecord_ & 0xFF) / 255.0;
      a1_ = (nextM & 0xFF) / 255.0;
      blend_ = (ownRecord_ >> 8) * 256;
      sameMatrix_ = (*m0_)->sameComponents(*m1);
      ends_ = Ends(**m0_, *m1);
      length_ = key_.duration;
      j_ = 1;
      d_ = key_.duration;
      // A custom curve's kept ratios are all worked out here, at once: the
      // curve then works out several side by side.
      if (curve_ != nullptr && keepRatios_ && ratiosKnown_ < d_ - 1) {
        const auto from = static_cast<std::size_t>(ratiosKnown_ + 1);
        for (std::size_t j = from; j < ratios_.size(); ++j) ratios_[j] = static_cast<lang::Int>(j) / length_;
        const std::span<double> frames = std::span<double>(ratios_).subspan(from);
        curve_->getTweenRatios(frames, frames);
        ratiosKnown_ = d_ - 1;
      }
    }

    void inBetween(Step& out) noexcept {
      const lang::Int j = j_++;
      const double r = ratioAt(j);
      const double alpha = a0_ * (1.0 - r) + a1_ * r;
      const lang::Int record = blend_ | alphaByte(alpha);
      out.offset = lang::wrapAdd(o_, j);
      out.step = j;
      if (sameMatrix_) {
        out.kind = Step::Kind::Kept;
        out.start = m0_;
        out.record = PartStateParametersHashTable::Probe(ownMatrix_, record);
      } else {
        out.kind = Step::Kind::Mix;
        out.matrix = ends_.mix(r);
        out.record = PartStateParametersHashTable::Probe(out.matrix, record);
      }
    }

    // The ratio of frame j of the current tween.
    double ratioAt(lang::Int j) noexcept {
      if (keepRatios_) {
        // The frames come in order, so the known ones are 1 to ratiosKnown_.
        if (j <= ratiosKnown_) return ratios_[static_cast<std::size_t>(j)];
        ratiosKnown_ = j;
        return ratios_[static_cast<std::size_t>(j)] = ratioOf(j);
      }
      return ratioOf(j);
    }
    double ratioOf(lang::Int j) const noexcept {
      const double x = j / length_;
      return curve_ != nullptr ? curve_->getTweenRatio(x) : TweenRatio::classicEaseOfStrength(x, strength_);
    }

    // What a tween's ratios depend on: a classic ease's value or the custom
    // curve's index, and the duration.
    struct Ease {
      bool classic = false;
      lang::Int easingValue = 0;
      lang::Int duration = 0;
      bool operator==(const Ease&) const = default;
    };
    // Tweens up to this long keep their ratios for the next (8 bytes a
    // frame).
    static constexpr lang::Int kMostKeptRatios = 4096;

    const ValueTree::Array& keys_;
    const LayoutWhere& where_;
    const MatrixTable& matrices_;
    const CustomTweenTable& customTweens_;
    std::size_t k_ = 0;
    lang::Int offset_ = 0;
    // The key whose steps are being worked out.
    Key key_;
    lang::Int o_ = 0;
    const Ref<IntMatrix>* m0_ = nullptr;
    MatrixHashTable::Probe ownMatrix_;
    lang::Int ownRecord_ = 0;
    bool tweenToBegin_ = false;
    // Its tween: frames j_ to d_ - 1 are still to come.
    lang::Int j_ = 0;
    lang::Int d_ = 0;
    double length_ = 0;
    const CustomTweenRecord* curve_ = nullptr;
    double strength_ = 0;
    double a0_ = 0;
    double a1_ = 0;
    lang::Int blend_ = 0;
    bool sameMatrix_ = false;
    Ends ends_;
    // The ratios of frames 1 to ratiosKnown_ of tweens like ratiosOf_
    // (ratios_[j] for frame j; a duration of 0 is never a tween's).
    Ease ratiosOf_;
    bool keepRatios_ = false;
    lang::Int ratiosKnown_ = 0;
    std::vector<double> ratios_;
  };

  // Steps are worked out this many ahead of their entries being asked for,
  // and those this many ahead of their lookups.
  static constexpr std::size_t kAhead = 16;

  template <class KeyBegins, class Frame>
  static void run(const ValueTree::Array& keys, const LayoutWhere& where, const MatrixTable& matrices,
                  const CustomTweenTable& customTweens, KeyBegins&& keyBegins, Frame&& frame) {
    // The steps pass through a ring: worked out and their table slots asked
    // for 2 × kAhead steps before their lookups, the entries those slots
    // hold asked for kAhead steps before, then looked up and visited in
    // order, exactly as one at a time. The memory reads of the lookups so
    // come in ahead instead of each waiting in turn. An error met while
    // working out the steps waits until the steps before it are done.
    constexpr std::size_t kRing = 2 * kAhead;
    static_assert((kRing & (kRing - 1)) == 0);
    Steps steps(keys, where, matrices, customTweens);
    Step ring[kRing];
    std::size_t head = 0;
    std::size_t tail = 0;
    bool more = true;
    std::exception_ptr failure;
    const auto workOut = [&] {
      try {
        Step& s = ring[tail % kRing];
        if (steps.next(s)) {
          s.prefetchSlots();
          ++tail;
        } else {
          more = false;
        }
      } catch (...) {
        failure = std::current_exception();
        more = false;
      }
    };
    while (more && tail - head < kRing) workOut();
    for (std::size_t i = head; i < tail && i < head + kAhead; ++i) ring[i % kRing].prefetchEntries();
    Ref<PartStateParameters> own;
    while (head != tail) {
      if (head + kAhead < tail) ring[(head + kAhead) % kRing].prefetchEntries();
      const Step& s = ring[head % kRing];
      if (s.kind == Step::Kind::Own) {
        // The record of the key before is let go before this lookup, as
        // when each key's walk ends.
        own.reset();
        own = PartStateParametersHashTable::get(*s.start, s.record);
        const LayoutWhere at = where.element(static_cast<std::int64_t>(s.key));
        keyBegins(keys[s.key], at);
        for (lang::Int j = 0; j < s.frames; ++j) frame(own, lang::wrapAdd(s.offset, j), j);
      } else if (s.kind == Step::Kind::Mix) {
        const Ref<IntMatrix>& m = MatrixHashTable::get(s.matrix);
        Ref<PartStateParameters> p = PartStateParametersHashTable::get(m, s.record);
        frame(std::move(p), s.offset, s.step);
      } else {
        Ref<PartStateParameters> p = PartStateParametersHashTable::get(*s.start, s.record);
        frame(std::move(p), s.offset, s.step);
      }
      ++head;
      if (more) workOut();
    }
    if (failure) std::rethrow_exception(failure);
  }
};

}  // namespace velmiro::animation::parts
