// Expanding a graphic's segments into per-frame chains: order, path
// indexes, sharing, nested graphics by loop kind, and malformed layouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/Amf3.hpp"
#include "velmiro/animation/parts/ExpansionBudget.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"

namespace velmiro::animation::parts {
namespace {

using ir::DurationKind;
using namespace velmiro::animation::parts::testing;

// What a frame's chain holds, head first.
struct Shown {
  lang::Int kind;
  lang::Int id;
  lang::Int referencingFrame;
  lang::Int indexForPath;
  bool operator==(const Shown&) const = default;
};

// Follows next() from the frame's head until null, so a frame that shows nothing gives an empty
// list. The raw pointers are good only while the source or another holder keeps the head alive.
std::vector<Shown> chain(const GraphicsSource& g, lang::Int frame) {
  std::vector<Shown> out;
  for (const PartState* s = g.frames()[frame].get(); s != nullptr; s = s->next().get()) {
    out.push_back({s->get_kind().value, s->get_id(), s->get_referencingFrame(), s->get_indexForPath()});
  }
  return out;
}

class GraphicsExpansion : public ::testing::Test {
 protected:
  // The two matrices differ only in their x translation, 0 against 40960, which is 10 at 1/4096. A
  // tween from m(0) to m(1) therefore moves along x alone.
  MatrixTable matrices{MatrixHashTable::get(4096, 0, 0, 4096, 0, 0), MatrixHashTable::get(4096, 0, 0, 4096, 40960, 0)};
  CustomTweenTable tweens;
  // g[1]: 5 frames; g[2]: none; g[3]: -1 frames.
  ValueTree g = parse(list({graphic({}, 10), graphic({}, 5), graphic({}, 0), graphic({}, -1)}));
  const LayoutWhere graphicsAt = LayoutWhere::root("test/layout.parts", "g");

  // The segments' tree lives only during this call, while the matrices, tweens and g belong to the
  // fixture and outlast the returned source. The position is fixed to g[0], which is why the
  // expected messages begin there.
  GraphicsSource build(const std::vector<std::string>& segments, lang::Int frames) {
    const ValueTree list = parse(testing::list(segments));
    const LayoutWhere record = graphicsAt.element(0);
    return GraphicsSource(list, frames, matrices, tweens, g, record);
  }
  // Gives the refusal's text, or an empty string when the build succeeds. Only TextError is
  // caught; an assertion's ClientError passes through to the test.
  std::string failure(const std::vector<std::string>& segments, lang::Int frames) {
    try {
      build(segments, frames);
    } catch (const lang::TextError& e) {
      return e.text();
    }
    return "";
  }
  static std::string held(lang::Int frames, lang::Int alpha = 255) { return key(t(frames), m(0, alpha)); }
  static std::string nested(lang::Int frames, lang::Int start, GraphicsLoopKind loop) {
    return key(t(frames), m(0), r(start, loop));
  }
};

TEST_F(GraphicsExpansion, AnEmptyGraphicAndUncoveredFramesHaveNoChain) {
  // The frame table has its full length even with no segment, so callers can index any frame below
  // the count and must test the head for null.
  const GraphicsSource empty = build({}, 3);
  EXPECT_EQ(empty.totalFrame(), 3);
  ASSERT_EQ(empty.frames().size(), 3u);
  for (const auto& head : empty.frames()) EXPECT_EQ(head, nullptr);
  // The segment starts at frame 2 and lasts one frame, so frames before and after it stay empty.
  const GraphicsSource partly = build({segment(s(2, PartStateKind::Image), 0, {held(1)})}, 4);
  EXPECT_EQ(partly.frames()[1], nullptr);
  EXPECT_NE(partly.frames()[2], nullptr);
  EXPECT_EQ(partly.frames()[3], nullptr);
}

TEST_F(GraphicsExpansion, ChainsListTheSegmentsInOrderWithPathIndexes) {
  const GraphicsSource g2 =
      build({segment(s(0, PartStateKind::Movie), 4, {held(2)}), segment(s(0, PartStateKind::Image), 6, {held(2)}),
             segment(s(0, PartStateKind::Graphics), 1, {nested(2, 0, GraphicsLoopKind::LOOP)})},
            2);
  // Path indexes count from the end (3, 2, 1); the image's carries 0.
  EXPECT_EQ(chain(g2, 0), (std::vector<Shown>{{1, 4, 0, 3}, {0, 6, 0, 0}, {2, 1, 0, 1}}));
  // Only the nested graphic moves on, from its frame 0 to 1; the movie and the image keep their
  // values.
  EXPECT_EQ(chain(g2, 1), (std::vector<Shown>{{1, 4, 0, 3}, {0, 6, 0, 0}, {2, 1, 1, 1}}));
}

TEST_F(GraphicsExpansion, AnAmf3LayoutReadsAsItsJson) {
  // Packed words beyond AMF3's 29-bit integers travel as doubles there.
  const ValueTree json = parse(list(
      {segment(s(0, PartStateKind::Graphics), 1, {nested(3, 1, GraphicsLoopKind::LOOP)}),
       segment(s(1, PartStateKind::Image), 0, {key(t(2, DurationKind::Tween, 100), m(0)), key(std::nullopt, m(1))})}));
  // Writing the parsed JSON as AMF3 and reading it back gives the same layout with its numbers in
  // the other encoding.
  const ValueTree amf3 = vavuzav::registry::Amf3::parse(vavuzav::registry::Amf3::write(json));
  const LayoutWhere record = graphicsAt.element(0);
  const GraphicsSource fromJson(json, 4, matrices, tweens, g, record);
  const GraphicsSource fromAmf3(amf3, 4, matrices, tweens, g, record);
  for (lang::Int f = 0; f < 4; ++f) {
    EXPECT_EQ(chain(fromAmf3, f), chain(fromJson, f)) << f;
    if (fromJson.frames()[f]) {
      EXPECT_EQ(fromAmf3.frames()[f]->parameters(), fromJson.frames()[f]->parameters());
    }
  }
}

TEST_F(GraphicsExpansion, AHeldPoseIsOneState) {
  // The heads are compared as references, so all five frames must hold the same state and not
  // merely equal ones.
  const GraphicsSource g5 = build({segment(s(0, PartStateKind::Image), 0, {held(5)})}, 5);
  for (lang::Int f = 1; f < 5; ++f) EXPECT_EQ(g5.frames()[f], g5.frames()[0]);
  EXPECT_EQ(chain(g5, 0), (std::vector<Shown>{{0, 0, 0, 0}}));
}

TEST_F(GraphicsExpansion, AChangeAboveRenewsTheStatesBelowIt) {
  // The second (top) image changes its alpha from frame 3 on.
  const GraphicsSource g5 = build({segment(s(0, PartStateKind::Image), 0, {held(5)}),
                                   segment(s(0, PartStateKind::Image), 1, {held(3), held(2, 128)})},
                                  5);
  // The head is the bottom image and its next() is the top one. The link is part of the state, so
  // a change at the top needs a new bottom state from frame 3; relinking the old one would also
  // change frames 0 to 2.
  const auto& f = g5.frames();
  EXPECT_EQ(f[1], f[0]);
  EXPECT_EQ(f[2], f[0]);
  EXPECT_NE(f[3], f[2]);
  EXPECT_EQ(f[4], f[3]);
  // The bottom image has a state of its own on frame 3, with the same
  // parameters.
  EXPECT_EQ(f[3]->parameters(), f[0]->parameters());
  EXPECT_EQ(f[3]->next()->parameters()->get_intAlpha(), 128);
}

TEST_F(GraphicsExpansion, NestedGraphicsByLoopKind) {
  struct Case {
    GraphicsLoopKind loop;
    lang::Int start;
    std::vector<lang::Int> nestedFrames;  // -1: nothing shown
    std::size_t states;                   // distinct heads over the 4 frames
  };
  // The nested g[1] has 5 frames. From 3, PLAY_ONCE stops at the last frame: 3, 4, 4, 4, two
  // states. LOOP wraps: 3, 4, 5 % 5 = 0, 1, four states. A single frame 7 lies past the end and
  // shows nothing, and kind 3 gives frame 0 whatever its start.
  const Case cases[] = {
      {GraphicsLoopKind::SINGLE_FRAME, 2, {2, 2, 2, 2}, 1},
      {GraphicsLoopKind::PLAY_ONCE, 3, {3, 4, 4, 4}, 2},
      {GraphicsLoopKind::LOOP, 3, {3, 4, 0, 1}, 4},
      {GraphicsLoopKind::SINGLE_FRAME, 7, {-1, -1, -1, -1}, 0},
      {GraphicsLoopKind{3}, 2, {0, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    const GraphicsSource g4 = build({segment(s(0, PartStateKind::Graphics), 1, {nested(4, c.start, c.loop)})}, 4);
    std::set<const PartState*> heads;
    for (lang::Int f = 0; f < 4; ++f) {
      const auto& head = g4.frames()[f];
      // A frame that shows nothing has no head, so it is settled here before the head is read
      // below.
      if (c.nestedFrames[f] < 0) {
        EXPECT_EQ(head, nullptr) << c.loop.value << " frame " << f;
        continue;
      }
      ASSERT_NE(head, nullptr);
      EXPECT_EQ(head->get_referencingFrame(), c.nestedFrames[f]) << c.loop.value << " frame " << f;
      heads.insert(head.get());
    }
    EXPECT_EQ(heads.size(), c.states) << c.loop.value;
  }
}

// Both keys start at nested frame 1. The second begins at frame 2 and counts from its own start,
// giving 1, 2 again; counting on from the first key would give 3, 4.
TEST_F(GraphicsExpansion, EveryKeyRestartsTheNestedGraphic) {
  const GraphicsSource g4 =
      build({segment(s(0, PartStateKind::Graphics), 1,
                     {nested(2, 1, GraphicsLoopKind::LOOP), nested(2, 1, GraphicsLoopKind::LOOP)})},
            4);
  const lang::Int expected[] = {1, 2, 1, 2};
  for (lang::Int f = 0; f < 4; ++f) EXPECT_EQ(g4.frames()[f]->get_referencingFrame(), expected[f]);
}

TEST_F(GraphicsExpansion, ANestedGraphicThatShowsNothingLeavesTheOthersAsTheyWere) {
  // The alpha change at frame 3 gives the plain chain both a shared stretch, frames 0 to 2, and a
  // break, so the comparison covers each.
  const std::string below = segment(s(0, PartStateKind::Image), 0, {held(3), held(1, 9)});
  const std::string above = segment(s(0, PartStateKind::Image), 1, {held(4)});
  const GraphicsSource plain = build({below, above}, 4);
  const std::vector<std::string> hiddenSegments[] = {
      // A frame past the nested graphic's count.
      {segment(s(0, PartStateKind::Graphics), 1, {nested(4, 7, GraphicsLoopKind::SINGLE_FRAME)})},
      // A graphic of no frames.
      {segment(s(0, PartStateKind::Graphics), 2, {nested(4, 0, GraphicsLoopKind::LOOP)})},
      // A graphic of a negative count under PLAY_ONCE (frame -2 otherwise).
      {segment(s(0, PartStateKind::Graphics), 3, {nested(4, 0, GraphicsLoopKind::PLAY_ONCE)})},
      // A segment of kind 3.
      {segment(s(0, PartStateKind{3}), 0, {held(4)})},
  };
  for (const auto& hidden : hiddenSegments) {
    // The hidden segment stands between the two images, where a wrongly handled empty state would
    // cut the link from the lower to the upper one.
    const GraphicsSource g4 = build({below, hidden[0], above}, 4);
    for (lang::Int f = 0; f < 4; ++f) {
      EXPECT_EQ(chain(g4, f), chain(plain, f)) << hidden[0] << " frame " << f;
      // Sharing is as without the segment.
      if (f > 0) {
        // Each source makes its own states, so heads cannot be compared across the two. What must
        // agree is whether a frame shares its head with the frame before.
        EXPECT_EQ(g4.frames()[f] == g4.frames()[f - 1], plain.frames()[f] == plain.frames()[f - 1]);
      }
    }
  }
}

TEST_F(GraphicsExpansion, PathIndexesCountAKindThreeSegment) {
  const GraphicsSource g1 =
      build({segment(s(0, PartStateKind::Movie), 0, {held(1)}), segment(s(0, PartStateKind{3}), 0, {held(1)}),
             segment(s(0, PartStateKind::Movie), 1, {held(1)})},
            1);
  // The middle segment leaves no state but still uses up index 2, so the first movie has 3 and the
  // last has 1. Numbering only what is shown would give 2 and 1.
  EXPECT_EQ(chain(g1, 0), (std::vector<Shown>{{1, 0, 0, 3}, {1, 1, 0, 1}}));
}

TEST_F(GraphicsExpansion, TweenedPartsGetAStatePerFrame) {
  const GraphicsSource g5 = build(
      {segment(s(1, PartStateKind::Movie), 2, {key(t(3, DurationKind::Tween, 0), m(0)), key(std::nullopt, m(1))})}, 5);
  EXPECT_EQ(g5.frames()[0], nullptr);
  std::set<const PartState*> heads;
  // The tween covers frames 1 to 3 and the closing key stands on frame 4. Two thirds of 40960 is
  // 26214.4 + 1092.3 = 27306.7, and 27306 is expected, so the fraction is cut off and not rounded.
  const lang::Int txs[] = {0, 13653, 27306, 40960};  // 0, 10/3, 20/3, 10 at 1/4096
  for (lang::Int f = 1; f <= 4; ++f) {
    heads.insert(g5.frames()[f].get());
    EXPECT_EQ(g5.frames()[f]->get_referencingFrame(), 0);
    EXPECT_EQ(g5.frames()[f]->parameters()->matrix->intTx, txs[f - 1]) << f;
  }
  EXPECT_EQ(heads.size(), 4u);
  // The closing key is not interpolated: its matrix is the table's own entry.
  EXPECT_EQ(g5.frames()[4]->parameters()->matrix, matrices[1]);
}

// A tweened key of no length gives its first frame on the frame where the
// next key begins; the next key's state takes its place there, so the part
// stands on that frame once, as it does without the key.
TEST_F(GraphicsExpansion, AKeyOfNoLengthGivesWayToTheNextKeyOnItsFrame) {
  // Matrix 1 and alpha 9 differ from the keys around it, so any trace of this key would show in
  // the parameters.
  const std::string noLength = key(t(0, DurationKind::Tween, 0), m(1, 9));
  const GraphicsSource plain = build({segment(s(0, PartStateKind::Image), 0, {held(1), held(2)})}, 3);
  const GraphicsSource g3 = build({segment(s(0, PartStateKind::Image), 0, {held(1), noLength, held(2)})}, 3);
  // Two such keys in a row both land on frame 1, so the replacement has to work repeatedly on one
  // frame.
  const GraphicsSource twice =
      build({segment(s(0, PartStateKind::Image), 0, {held(1), noLength, noLength, held(2)})}, 3);
  for (const GraphicsSource* g : {&g3, &twice}) {
    for (lang::Int f = 0; f < 3; ++f) {
      EXPECT_EQ(chain(*g, f), chain(plain, f)) << f;
      EXPECT_EQ(g->frames()[f]->parameters(), plain.frames()[f]->parameters()) << f;
    }
    // Shared as without the key.
    EXPECT_EQ(g->frames()[1], g->frames()[0]);
    // The held keys on either side have the same pose, so sharing continues across the key
    // boundary at frame 1.
    EXPECT_EQ(g->frames()[2], g->frames()[1]);
  }
  // Below another segment's state, and at a segment's first frame.
  const std::string below = segment(s(0, PartStateKind::Image), 1, {held(3)});
  // Here the key without length opens the segment on frame 0, with no earlier key of its own, and
  // its state is linked behind the other image's.
  const GraphicsSource over = build({below, segment(s(0, PartStateKind::Image), 0, {noLength, held(3, 7)})}, 3);
  for (lang::Int f = 0; f < 3; ++f) {
    // Two segments must give two states; a leftover from the replaced key would make three on
    // frame 0.
    ASSERT_EQ(chain(over, f).size(), 2u) << f;
    for (const PartState* st = over.frames()[f].get(); st != nullptr; st = st->next().get()) {
      EXPECT_EQ(st->parameters()->get_intAlpha(), st->get_id() == 0 ? 7 : 255) << f;
    }
  }
  // A nested graphic: the later key's frame, or nothing when it shows none.
  const GraphicsSource nestedLater = build(
      {segment(s(0, PartStateKind::Graphics), 1,
               {nested(1, 0, GraphicsLoopKind::LOOP), key(t(0, DurationKind::Tween, 0), m(0), r(3, GraphicsLoopKind::LOOP)),
                nested(2, 1, GraphicsLoopKind::LOOP)})},
      3);
  // On frame 1 the key without length asks for nested frame 3 and the next key for frame 1. The
  // chain must hold one state, with frame 1, followed by 2 on the next frame.
  ASSERT_EQ(chain(nestedLater, 1).size(), 1u);
  EXPECT_EQ(nestedLater.frames()[1]->get_referencingFrame(), 1);
  EXPECT_EQ(nestedLater.frames()[2]->get_referencingFrame(), 2);
  const GraphicsSource nestedNone = build(
      {segment(s(0, PartStateKind::Graphics), 1,
               {nested(1, 0, GraphicsLoopKind::LOOP), key(t(0, DurationKind::Tween, 0), m(0), r(3, GraphicsLoopKind::LOOP)),
                nested(2, 7, GraphicsLoopKind::SINGLE_FRAME)})},
      3);
  // The last key asks for frame 7 of a graphic with 5, so it has no state to put in place. The
  // earlier key's state must still go, or frame 1 would show nested frame 3.
  EXPECT_EQ(nestedNone.frames()[1], nullptr);
  EXPECT_EQ(nestedNone.frames()[2], nullptr);
}

TEST_F(GraphicsExpansion, MalformedLayoutsAreRefused) {
  // Starting at 3, the keys last 2 + 1 = 3 frames and would end at 6, past the count of 5.
  EXPECT_EQ(failure({segment(s(3, PartStateKind::Image), 0, {held(2), held(1)})}, 5),
            "test/layout.parts: g[0].s[0].l: the keys run past the frame count: from frame 3 they last 3 frames of 5");
  // The fixture's g holds indexes 0 to 3, so 4 is the first one out of range.
  EXPECT_EQ(failure({segment(s(0, PartStateKind::Graphics), 4, {nested(1, 0, GraphicsLoopKind::LOOP)})}, 5),
            "test/layout.parts: g[0].s[0].i: the graphic 4 is not in g, which has 4");
  EXPECT_EQ(failure({segment(s(0, PartStateKind::Image), -1, {held(1)})}, 5),
            "test/layout.parts: g[0].s[0].i: the index -1 is negative");
  // A graphics key needs r for its start and loop kind; the image keys in the other tests do
  // without it.
  EXPECT_EQ(failure({segment(s(0, PartStateKind::Graphics), 1, {held(1)})}, 5),
            "test/layout.parts: g[0].s[0].l[0].r: missing");
  EXPECT_EQ(failure({"{\"i\":0,\"l\":[]}"}, 5), "test/layout.parts: g[0].s[0].s: missing");
  EXPECT_EQ(failure({segment(s(0, PartStateKind::Image), 0, {})}, -1),
            "test/layout.parts: g[0]: the frame count -1 is outside 0 to 1048576");
  // The largest accepted count is 1048576, so this is the first one above it, refused even with no
  // segments.
  EXPECT_EQ(failure({}, 1048577), "test/layout.parts: g[0]: the frame count 1048577 is outside 0 to 1048576");
  // A key list that is no list.
  EXPECT_EQ(failure({"{\"s\":0,\"i\":0,\"l\":{}}"}, 5), "test/layout.parts: g[0].s[0].l: an array expected");
  // A tweened key of no frames at the very end writes past the table.
  EXPECT_NE(failure({segment(s(5, PartStateKind::Image), 0, {key(t(0, DurationKind::Tween, 0), m(0)), held(0)})}, 5),
            "");
  // An id beyond the 16 bits of a state fails its assertion.
  try {
    // 65536 is one more than 16 bits can hold. This case has its own try block because the failure
    // helper does not catch ClientError.
    build({segment(s(0, PartStateKind::Image), 65536, {held(1)})}, 1);
    ADD_FAILURE();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 10000);
  }
}

TEST_F(GraphicsExpansion, TheLayoutsBudgetOfFrameStepsIsChargedFirst) {
  const ValueTree segments = parse(list({segment(s(0, PartStateKind::Image), 0, {held(600)}),
                                         segment(s(0, PartStateKind::Image), 1, {held(300), held(300)})}));
  const LayoutWhere record = graphicsAt.element(0);
  ExpansionBudget budget(2000);
  const GraphicsSource first(segments, 600, matrices, tweens, g, record, budget);
  // Two segments over 600 frames take 1200 steps, and splitting the second into two keys of 300
  // adds none: 2000 - 1200 = 800.
  EXPECT_EQ(budget.left(), 800);
  try {
    GraphicsSource second(segments, 600, matrices, tweens, g, record, budget);
    ADD_FAILURE();
  } catch (const lang::TextError& e) {
    EXPECT_EQ(e.text(), "test/layout.parts: g[0]: the layout's expansion would take more than 2000 frame steps");
  }
  // The second graphic needs 1200 steps with 800 left. It is refused without taking a part of
  // them, so the balance is unchanged.
  EXPECT_EQ(budget.left(), 800);
  EXPECT_EQ(ExpansionBudget().left(), 16777216);
}

TEST_F(GraphicsExpansion, ReleasingAGraphicLeavesTheChainsOthersHoldWhole) {
  // Three parts over 40 frames: a held bottom image, a movie clip held over
  // frames 0 to 19 and tweened over 20 to 38, and a top image that changes
  // every 7 frames, so that chains share their tails and some heads stand
  // in several frames.
  std::vector<std::string> top;
  // Four keys of 7 frames and one of 12 fill the 40 frames, with alphas from 255 down to 251 so
  // that each key forces new states.
  for (int k = 0; k < 5; ++k) top.push_back(held(k < 4 ? 7 : 12, 255 - k));
  const Ref<PartStateParameters> bottom = GraphicsSource::_createPartStateParameters(matrices[0], 255);
  // Counted before the source exists, this is the level that the count must return to once every
  // state is released.
  const std::uint32_t bottomHolders = bottom->referenceCount();
  // The optional lets the test destroy the source at a chosen moment while the kept heads live on.
  std::optional<GraphicsSource> g40(build(
      {segment(s(0, PartStateKind::Image), 0, {held(40)}),
       segment(s(0, PartStateKind::Movie), 1, {held(20), key(t(19, DurationKind::Tween, 0), m(0)), key(t(1), m(1))}),
       segment(s(0, PartStateKind::Image), 2, top)},
      40));
  // Frames 0 and 6 lie in the top image's first key with the movie held, so they share one head.
  // The others fall in a later key, in the movie's tween and on its closing key.
  const lang::Int keptFrames[] = {0, 6, 17, 33, 39};
  std::vector<Ref<PartState>> kept;
  std::vector<std::vector<Shown>> shown;
  for (const lang::Int f : keptFrames) {
    kept.push_back(g40->frames()[f]);
    // The chain is copied out as plain values, so it can still be compared after the source is
    // gone.
    shown.push_back(chain(*g40, f));
  }
  ASSERT_EQ(kept[0], kept[1]);
  // This drops the source's own references. States reached from a kept head must survive,
  // including tails shared with frames that nobody kept.
  g40.reset();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    std::vector<Shown> now;
    for (const PartState* st = kept[i].get(); st != nullptr; st = st->next().get()) {
      now.push_back({st->get_kind().value, st->get_id(), st->get_referencingFrame(), st->get_indexForPath()});
    }
    EXPECT_EQ(now, shown[i]) << keptFrames[i];
    // With the source gone, only the kept list refers to the heads: twice for the one shared by
    // frames 0 and 6, once for the rest. A higher count would mean a reference was left behind.
    EXPECT_EQ(kept[i]->referenceCount(), i < 2 ? 2u : 1u) << keptFrames[i];
  }
  // Letting go of the last heads must release their tails as well, one state after another.
  kept.clear();
  // Every state is gone: the bottom parameters have their holders of before.
  EXPECT_EQ(bottom->referenceCount(), bottomHolders);
}

TEST_F(GraphicsExpansion, AddFrameReplacesAHead) {
  GraphicsSource g2 = build({segment(s(0, PartStateKind::Image), 0, {held(2)})}, 2);
  // The new state borrows the existing parameters but is not linked to the old chain.
  const Ref<PartState> state = Ref<PartState>::make(PartStateKind::Image, 9, 0, 0, g2.frames()[0]->parameters());
  g2.addFrame(1, state);
  EXPECT_EQ(g2.frames()[1], state);
  // The graphic has frames 0 and 1, so 2 is the first index outside the table and is refused.
  EXPECT_THROW(g2.addFrame(2, state), lang::TextError);
}

}  // namespace
}  // namespace velmiro::animation::parts
