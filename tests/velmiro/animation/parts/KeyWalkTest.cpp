// The key walk: which frames a segment's keys cover and the interned
// parameters of each, held and tweened (classic ease and custom curves).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/KeyWalk.hpp"
#include "velmiro/animation/parts/LayoutTools.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/TweenRatio.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"

namespace velmiro::animation::parts {
namespace {

using ir::DurationKind;
using namespace velmiro::animation::parts::testing;

struct Call {
  lang::Int offset;
  lang::Int step;
  Ref<PartStateParameters> parameters;
};

class SegmentKeyWalk : public ::testing::Test {
 protected:
  // 0: the identity; 1: a = 2, tx = 100; 2: a = 1, tx = 0 again (the
  // identity's components in a matrix of its own).
  MatrixTable matrices{MatrixHashTable::get(4096, 0, 0, 4096, 0, 0), MatrixHashTable::get(8192, 0, 0, 4096, 409600, 0),
                       IntMatrix::getIdentity()};
  CustomTweenTable tweens{CustomTweenRecord({250000, 100000, 750000, 900000})};

  std::vector<Call> walk(const std::vector<std::string>& keys) {
    const ValueTree seg = parse(segment(s(0, PartStateKind::Image), 0, keys));
    std::vector<Call> calls;
    const LayoutWhere where = LayoutWhere::root("test/walk", "seg");
    GraphicsSource::resolvePartStates(
        seg, matrices, tweens,
        [&](const ValueTree& key, const Ref<PartStateParameters>& p, lang::Int offset, lang::Int step) {
          EXPECT_NE(key.member("m"), nullptr);
          calls.push_back({offset, step, p});
        },
        where);
    return calls;
  }

  std::string failure(const std::vector<std::string>& keys) {
    try {
      walk(keys);
    } catch (const lang::TextError& e) {
      return e.text();
    }
    return "";
  }

  static std::vector<lang::Int> alphas(const std::vector<Call>& calls) {
    std::vector<lang::Int> out;
    for (const Call& c : calls) out.push_back(c.parameters->get_intAlpha());
    return out;
  }
  static std::vector<lang::Int> txs(const std::vector<Call>& calls) {
    std::vector<lang::Int> out;
    for (const Call& c : calls) out.push_back(c.parameters->matrix->intTx);
    return out;
  }
};

TEST_F(SegmentKeyWalk, HeldKeysCoverTheirFramesWithOneRecord) {
  const std::vector<Call> one = walk({key(std::nullopt, m(0))});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].step, 0);
  EXPECT_EQ(one[0].parameters, GraphicsSource::_createPartStateParameters(matrices[0], 255));

  const std::vector<Call> five = walk({key(t(5), m(1, 128))});
  ASSERT_EQ(five.size(), 5u);
  for (lang::Int j = 0; j < 5; ++j) {
    EXPECT_EQ(five[j].offset, j);
    EXPECT_EQ(five[j].step, j);
    EXPECT_EQ(five[j].parameters, five[0].parameters);
  }
  EXPECT_EQ(five[0].parameters->matrix, matrices[1]);
  EXPECT_EQ(five[0].parameters->alphaAndBlendMode, 128);

  const std::vector<Call> two = walk({key(t(2), m(0)), key(t(3), m(1))});
  ASSERT_EQ(two.size(), 5u);
  const lang::Int offsets[] = {0, 1, 2, 3, 4};
  const lang::Int steps[] = {0, 1, 0, 1, 2};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(two[i].offset, offsets[i]);
    EXPECT_EQ(two[i].step, steps[i]);
  }
  // A held key of no frames covers nothing.
  EXPECT_EQ(walk({key(t(0), m(0)), key(t(1), m(1))}).size(), 1u);
}

TEST_F(SegmentKeyWalk, TheWorkedTween) {
  const std::vector<Call> calls = walk({key(t(4, DurationKind::Tween, 100), m(0, 255)), key(std::nullopt, m(1, 0))});
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].parameters, GraphicsSource::_createPartStateParameters(matrices[0], 255));
  EXPECT_EQ(alphas(calls), (std::vector<lang::Int>{255, 143, 63, 15, 0}));
  // tx 0, 43.75, 75, 93.75, then the next key's 100; a 1, 1.4375, 1.75, 1.9375.
  EXPECT_EQ(txs(calls), (std::vector<lang::Int>{0, 179200, 307200, 384000, 409600}));
  EXPECT_TRUE(calls[1].parameters->matrix->sameComponents(5888, 0, 0, 4096, 179200, 0));
  EXPECT_TRUE(calls[2].parameters->matrix->sameComponents(7168, 0, 0, 4096, 307200, 0));
  EXPECT_TRUE(calls[3].parameters->matrix->sameComponents(7936, 0, 0, 4096, 384000, 0));
  // The in-between matrices are interned.
  EXPECT_EQ(calls[2].parameters->matrix, MatrixHashTable::get(7168, 0, 0, 4096, 307200, 0));
  EXPECT_EQ(calls[4].offset, 4);
  EXPECT_EQ(calls[4].step, 0);
}

TEST_F(SegmentKeyWalk, ClassicEaseStrengths) {
  struct Case {
    std::optional<lang::Int> t;
    std::vector<lang::Int> txs;  // steps 0 to 3: 100 × ratio at 1/4096
  };
  // Strength -100 is field 16347, whose top bit makes `t` negative.
  const lang::Int easeIn = static_cast<lang::Int>((16347u << 18) | (2u << 16) | 4u);
  ASSERT_LT(easeIn, 0);
  const Case cases[] = {
      {t(4, DurationKind::Tween, 0), {0, 102400, 204800, 307200}},
      {t(4, DurationKind::Tween, 100), {0, 179200, 307200, 384000}},
      {easeIn, {0, 25600, 102400, 230400}},
  };
  for (const Case& c : cases) {
    std::vector<Call> calls = walk({key(c.t, m(0)), key(std::nullopt, m(1))});
    calls.pop_back();
    EXPECT_EQ(txs(calls), c.txs);
  }
  // Easing 0 moves the alpha straight.
  EXPECT_EQ(alphas(walk({key(t(4, DurationKind::Tween, 0), m(0, 255)), key(std::nullopt, m(1, 0))})),
            (std::vector<lang::Int>{255, 191, 127, 63, 0}));
}

TEST_F(SegmentKeyWalk, CustomTweensFollowTheirCurve) {
  const std::vector<Call> calls = walk({key(t(5, DurationKind::Custom, 0), m(0)), key(std::nullopt, m(1))});
  ASSERT_EQ(calls.size(), 6u);
  for (lang::Int j = 1; j < 5; ++j) {
    EXPECT_EQ(calls[j].parameters->matrix->intTx, IntMatrix::floatToInt(100 * tweens[0].getTweenRatio(j / 5.0))) << j;
  }
  // The unnamed kind 3 is walked as a custom tween.
  const lang::Int kind3 = static_cast<lang::Int>((3u << 16) | 5u);
  EXPECT_EQ(txs(walk({key(kind3, m(0)), key(std::nullopt, m(1))})), txs(calls));
}

TEST_F(SegmentKeyWalk, LongTweensGiveEveryFrameItsOwnMix) {
  // Longer than the walk's batch of in-between frames, by both kinds of
  // tween: every frame is what the matrix mix and the alpha rule give for
  // its own ratio, in frame order.
  for (const DurationKind kind : {DurationKind::Tween, DurationKind::Custom}) {
    const lang::Int easing = kind == DurationKind::Tween ? 30 : 0;
    const std::vector<Call> calls = walk({key(t(37, kind, easing), m(0, 200, 2)), key(std::nullopt, m(1, 10))});
    ASSERT_EQ(calls.size(), 38u);
    for (lang::Int j = 1; j < 37; ++j) {
      const double x = j / 37.0;
      const double r = kind == DurationKind::Tween ? TweenRatio::classicEase(x, easing) : tweens[0].getTweenRatio(x);
      const Ref<IntMatrix> mix = LayoutTools::matrixMix(1, 0, 0, 1, 0, 0, 2, 0, 0, 1, 100, 0, r);
      const double alpha = 200 / 255.0 * (1.0 - r) + 10 / 255.0 * r;
      EXPECT_TRUE(calls[j].parameters->matrix->sameComponents(*mix)) << j;
      EXPECT_EQ(calls[j].parameters->alphaAndBlendMode, 0x200 | static_cast<lang::Int>(alpha * 255.0 + 1e-10)) << j;
      EXPECT_EQ(calls[j].offset, j);
      EXPECT_EQ(calls[j].step, j);
    }
    EXPECT_EQ(calls[37].parameters->alphaAndBlendMode, 10);
  }
}

TEST_F(SegmentKeyWalk, TweensInARowEachFollowTheirOwnEaseAndDuration) {
  // Tweens one after another, back and forth between matrices 0 and 1,
  // repeating or changing the ease's kind, its value and the duration
  // (classic ease 0 and custom curve 0 share the value): each frame is the
  // mix of its own tween's ratio.
  struct Tween {
    DurationKind kind;
    lang::Int easing;
    lang::Int duration;
  };
  const Tween tweensInARow[] = {{DurationKind::Tween, 100, 4}, {DurationKind::Tween, 100, 4},
                                {DurationKind::Tween, 0, 4},   {DurationKind::Tween, 0, 5},
                                {DurationKind::Custom, 0, 5},  {DurationKind::Custom, 0, 5},
                                {DurationKind::Tween, 0, 5},   {DurationKind::Tween, -50, 3}};
  std::vector<std::string> keys;
  lang::Int k = 0;
  for (const Tween& w : tweensInARow) keys.push_back(key(t(w.duration, w.kind, w.easing), m(k++ % 2)));
  keys.push_back(key(std::nullopt, m(k % 2)));
  const std::vector<Call> calls = walk(keys);
  std::size_t at = 0;
  k = 0;
  for (const Tween& w : tweensInARow) {
    const bool forth = k++ % 2 == 0;
    for (lang::Int j = 1; j < w.duration; ++j) {
      const double x = j / static_cast<double>(w.duration);
      const double r = w.kind == DurationKind::Tween ? TweenRatio::classicEase(x, w.easing) : tweens[0].getTweenRatio(x);
      const Ref<IntMatrix> mix = forth ? LayoutTools::matrixMix(1, 0, 0, 1, 0, 0, 2, 0, 0, 1, 100, 0, r)
                                       : LayoutTools::matrixMix(2, 0, 0, 1, 100, 0, 1, 0, 0, 1, 0, 0, r);
      ASSERT_LT(at + static_cast<std::size_t>(j), calls.size());
      EXPECT_TRUE(calls[at + static_cast<std::size_t>(j)].parameters->matrix->sameComponents(*mix))
          << "tween " << k - 1 << " frame " << j;
    }
    at += static_cast<std::size_t>(w.duration);
  }
  EXPECT_EQ(calls.size(), at + 1);
}

TEST_F(SegmentKeyWalk, TheBlendModeHoldsAndEqualEndsKeepTheStartMatrix) {
  const std::vector<Call> calls =
      walk({key(t(4, DurationKind::Tween, 0), m(0, 255, 1)), key(std::nullopt, m(2, 0, 2))});
  ASSERT_EQ(calls.size(), 5u);
  for (lang::Int j = 0; j < 4; ++j) {
    EXPECT_EQ(calls[j].parameters->get_blendMode(), 1) << j;
    // The end matrix is another object of the same components.
    EXPECT_EQ(calls[j].parameters->matrix, matrices[0]) << j;
  }
  EXPECT_EQ(calls[4].parameters->get_blendMode(), 2);
  EXPECT_EQ(calls[4].parameters->matrix, matrices[2]);
}

TEST_F(SegmentKeyWalk, AnOvershootingTweenKeepsItsAlphaInItsByte) {
  // Strength 2 overshoots: the ratio at 3/4 is 1.125.
  const std::vector<Call> up = walk({key(t(4, DurationKind::Tween, 200), m(0, 0, 1)), key(std::nullopt, m(1, 255, 1))});
  EXPECT_EQ(up[3].parameters->alphaAndBlendMode, 0x1FF);
  // The matrix extrapolates: tx 112.5.
  EXPECT_EQ(up[3].parameters->matrix->intTx, 460800);
  const std::vector<Call> down =
      walk({key(t(4, DurationKind::Tween, 200), m(0, 255, 1)), key(std::nullopt, m(1, 0, 1))});
  EXPECT_EQ(down[3].parameters->alphaAndBlendMode, 0x100);
}

TEST(KeyWalkAlpha, TheByteIsNudgedCutAndHeldToItsRange) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double alpha;
    lang::Int byte;
  };
  const Case cases[] = {
      {0.5, 127},
      {199.99999999999 / 255, 200},  // within the nudge of 200
      {199.9999999998 / 255, 199},
      {254.99999999995 / 255, 255},
      {1.0, 255},
      {1.125, 255},
      {-0.0, 0},
      {-0.5, 0},
      {1e12, 255},  // past the 32-bit range
      {-1e12, 0},
      {std::nan(""), 0},
      {kInf, 255},
      {-kInf, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyWalk::alphaByte(c.alpha), c.byte) << c.alpha;
}

TEST_F(SegmentKeyWalk, ShortTweensGiveTheirFirstFrameAndStillNeedANextKey) {
  for (const lang::Int d : {0, 1}) {
    const std::vector<Call> calls = walk({key(t(d, DurationKind::Tween, 0), m(0)), key(t(2), m(1))});
    ASSERT_EQ(calls.size(), 3u) << d;
    EXPECT_EQ(calls[0].step, 0);
    EXPECT_EQ(calls[0].parameters->matrix, matrices[0]);
    // The next key begins on the offset the tween began on when it lasts 0.
    EXPECT_EQ(calls[1].offset, d);
    EXPECT_NE(failure({key(t(d, DurationKind::Tween, 0), m(0))}), "");
  }
}

TEST_F(SegmentKeyWalk, MalformedKeysNameTheLayoutAndTheMember) {
  EXPECT_EQ(failure({key(t(4, DurationKind::Tween, 0), m(0))}),
            "test/walk: seg.l[0]: a tweened key needs a next key to tween towards");
  EXPECT_EQ(failure({key(t(2), m(3))}), "test/walk: seg.l[0].m: the matrix index 3 is outside the matrix table of 3");
  EXPECT_EQ(failure({key(t(2, DurationKind::Tween, 0), m(0)), key(t(1), m(7))}),
            "test/walk: seg.l[1].m: the matrix index 7 is outside the matrix table of 3");
  EXPECT_EQ(failure({key(t(2, DurationKind::Custom, 1), m(0)), key(t(1), m(1))}),
            "test/walk: seg.l[0].t: the custom tween 1 is outside the custom tween table of 1");
  EXPECT_EQ(failure({"{\"t\":1}"}), "test/walk: seg.l[0].m: missing");
  EXPECT_EQ(failure({"{\"m\":\"0\"}"}), "test/walk: seg.l[0].m: an integer expected");
  EXPECT_EQ(failure({"{\"m\":0.5}"}), "test/walk: seg.l[0].m: a whole number expected, found 0.5");
  EXPECT_EQ(failure({"{\"t\":4294967296,\"m\":0}"}),
            "test/walk: seg.l[0].t: the value 4294967296 is outside the 32-bit integers");
  EXPECT_EQ(failure({"7"}), "test/walk: seg.l[0]: an object expected");
  // A whole number written with a fraction part reads as that number.
  EXPECT_EQ(walk({"{\"t\":3.0,\"m\":0}"}).size(), 3u);
}

TEST_F(SegmentKeyWalk, AMalformedKeyFailsAfterEveryFrameBeforeIt) {
  // The frames before the fault are all visited, and only then the walk
  // fails: also when the fault lies many frames ahead of the first.
  struct Case {
    std::vector<std::string> keys;
    std::size_t framesBefore;
  };
  const Case cases[] = {
      // A held key's 3 frames and the tweened key's first, then its missing
      // end.
      {{key(t(3), m(0)), key(t(4, DurationKind::Tween, 0), m(1))}, 4},
      // The end's matrix is outside the table.
      {{key(t(2), m(0)), key(t(3, DurationKind::Tween, 0), m(1)), key(t(1), m(9))}, 3},
      // A 40-frame tween, then a key without `m`.
      {{key(t(1), m(0)), key(t(40, DurationKind::Tween, 0), m(1)), key(t(1), m(0)), "{\"t\":1}"}, 42},
  };
  for (const Case& c : cases) {
    const ValueTree seg = parse(segment(s(0, PartStateKind::Image), 0, c.keys));
    std::vector<lang::Int> offsets;
    const LayoutWhere where = LayoutWhere::root("test/walk", "seg");
    EXPECT_THROW(GraphicsSource::resolvePartStates(
                     seg, matrices, tweens,
                     [&](const ValueTree&, const Ref<PartStateParameters>&, lang::Int offset, lang::Int) {
                       offsets.push_back(offset);
                     },
                     where),
                 lang::TextError);
    ASSERT_EQ(offsets.size(), c.framesBefore);
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(offsets[i], static_cast<lang::Int>(i));
  }
}

TEST(GraphicsSourceTools, IsSameParts) {
  const ValueTree a = parse("[1, \"x\", 2.5]");
  const ValueTree b = parse("[1, \"x\", 2.5]");
  const ValueTree c = parse("[1, \"y\", 2.5]");
  const ValueTree objects = parse("[{\"a\":1}]");
  const ValueTree sameObjects = parse("[{\"a\":1}]");
  const ValueTree empty = parse("[]");
  EXPECT_TRUE(GraphicsSource::isSameParts(nullptr, nullptr));
  EXPECT_FALSE(GraphicsSource::isSameParts(nullptr, &empty.asArray()));
  EXPECT_TRUE(GraphicsSource::isSameParts(&empty.asArray(), &parse("[]").asArray()));
  EXPECT_TRUE(GraphicsSource::isSameParts(&a.asArray(), &b.asArray()));
  EXPECT_FALSE(GraphicsSource::isSameParts(&a.asArray(), &c.asArray()));
  EXPECT_FALSE(GraphicsSource::isSameParts(&a.asArray(), &parse("[1, \"x\"]").asArray()));
  // Objects by identity.
  EXPECT_TRUE(GraphicsSource::isSameParts(&objects.asArray(), &objects.asArray()));
  EXPECT_FALSE(GraphicsSource::isSameParts(&objects.asArray(), &sameObjects.asArray()));
}

}  // namespace
}  // namespace velmiro::animation::parts
