// Movie clip sources: the clip's graphic over its own frame count, its
// timeline made to loop unless its last frame has a code, its counts and
// path as read, and two clips of one layout kept apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartsAnimationSource.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"
#include "velmiro/movie/MovieSource.hpp"
#include "velmiro/timeline/support/TimelineJson.hpp"

namespace velmiro::movie {
namespace {

using namespace velmiro::animation::parts::testing;
using animation::parts::LayoutWhere;
using animation::parts::PartsAnimationSource;
using animation::parts::PartStateKind;
using timeline::testing::failureOf;
using timeline::testing::sequence;
using timeline::testing::timelineJson;

// A held image over the clip's four frames.
const std::string kHeld = segment(s(0, PartStateKind::Image), 0, {key(t(4), m(0))});

// Reads the code on the timeline's own last frame, which need not equal the clip's frame count,
// and gives the empty text when that frame has none.
std::string lastCode(const MovieSource& clip) {
  const auto code = clip.timeline->codes().at(clip.timeline->totalFrames());
  return code ? lang::show(*code) : "";
}

TEST(MovieSource, AClipTimelineLoopsUnlessItsLastFrameHasACode) {
  LayoutText layout;
  layout.a = "[1]";
  layout.i = R"([{"p":"img/a","s":true}])";
  layout.o = "[0,0]";
  // Both clips hold the same image for 4 frames. What sets their timelines apart is the sequence
  // kind: "pass" writes no code on frame 4, "once" writes a Stop there.
  layout.m = list({clip({kHeld}, 4, timelineJson({sequence("a", "pass", 1, 4)}), "[1]", "[0,0]", "clip/free"),
                   clip({kHeld}, 4, timelineJson({sequence("a", "once", 1, 4)}), "[1]", "[0,0]", "clip/once")});
  const PartsAnimationSource source("test/clips", parse(layout.json()));
  // Asserted rather than expected, because the lines below index both clips.
  ASSERT_EQ(source.movieClips.size(), 2u);
  const MovieSource& free = source.movieClips[0];
  // "pass" leaves frame 4 free, so this Goto(1) comes from the loop added while the clip is read.
  // The Stop of the other clip shows that a code already there is kept.
  EXPECT_EQ(lastCode(free), "Goto(1)");
  EXPECT_EQ(lastCode(source.movieClips[1]), "Stop");
  EXPECT_EQ(free.totalFrame(), 4);
  EXPECT_EQ(free.frames().size(), 4u);
  EXPECT_EQ(free.imageMaxNumbers, std::vector<lang::Int>{1});
  EXPECT_EQ(free.movieMaxNumbers, (std::vector<lang::Int>{0, 0}));
  EXPECT_EQ(free.path, "clip/free");
}

TEST(MovieSource, TwoClipsOfALayoutShareItsTablesAndStayApart) {
  LayoutText layout;
  layout.o = "[0,0]";
  // One text serves both clips, so they can differ only as objects. The first key lasts 2 frames;
  // the second gives no duration and takes the frame that is left, frame 3.
  const std::string same =
      clip({segment(s(0, PartStateKind::Image), 0,
                    {key(t(2, animation::parts::ir::DurationKind::Tween), m(0)), key(std::nullopt, m(1, 0))})},
           3, timelineJson({sequence("a", "pass", 1, 3)}), "[]", "[0,0]", "clip/same");
  // The second key's m(1, 0) picks entry 1 of this table. Members left out of an entry read as 0,
  // which the lookup at the end of the test relies on.
  layout.t = R"([{"a":4096,"d":4096},{"a":8192,"d":8192,"x":40960}])";
  layout.m = list({same, same});
  const PartsAnimationSource source("test/twins", parse(layout.json()));
  const MovieSource& a = source.movieClips[0];
  const MovieSource& b = source.movieClips[1];
  EXPECT_NE(&a, &b);
  // A timeline of its own matters for each clip, because adding the loop writes into the timeline.
  EXPECT_NE(a.timeline, b.timeline);
  EXPECT_NE(a.frames()[0].get(), b.frames()[0].get());
  // The same interned placements, from the one matrix table.
  for (std::size_t f = 0; f < 3; ++f) EXPECT_EQ(a.frames()[f]->parameters().get(), b.frames()[f]->parameters().get());
  // Index 2 is frame 3, the first one after the tweened key. Comparing pointers works because the
  // table hands out one object for equal values.
  EXPECT_EQ(a.frames()[2]->parameters()->matrix.get(),
            animation::parts::MatrixHashTable::get(8192, 0, 0, 8192, 40960, 0).get());
}

TEST(MovieSource, AClipShorterThanItsKeysFailsAsAGraphicDoes) {
  // One key of 4 frames, which overruns both the clip and the graphic of 3 frames below.
  const std::string tooLong = segment(s(1, PartStateKind::Image), 0, {key(t(4), m(0))});
  LayoutText asClip;
  asClip.o = "[0]";
  asClip.m = list({clip({tooLong}, 3, timelineJson({}), "[]", "[0]", "clip/x")});
  LayoutText asGraphic;
  asGraphic.g = list({graphic({tooLong}, 3)});
  // Building the source is enough to fail. The two messages differ only in the place they name,
  // m[0] or g[0].
  const std::string clipFailure = failureOf([&] { PartsAnimationSource("test/short", parse(asClip.json())); });
  EXPECT_EQ(clipFailure,
            "test/short: m[0].s[0].l: the keys run past the frame count: from frame 1 they last 4 frames of 3");
  EXPECT_EQ(failureOf([&] { PartsAnimationSource("test/short", parse(asGraphic.json())); }),
            "test/short: g[0].s[0].l: the keys run past the frame count: from frame 1 they last 4 frames of 3");
  // Standing alone, with a budget of its own.
  const animation::parts::MatrixTable matrices{animation::parts::MatrixHashTable::get(4096, 0, 0, 4096, 0, 0)};
  const animation::parts::CustomTweenTable tweens;
  // The same 4-frame key fits once the clip has 5 frames.
  const auto record = parse(clip({tooLong}, 5, timelineJson({}), "[]", "[]", "clip/alone"));
  const auto g = parse("[]");
  const LayoutWhere mAt = LayoutWhere::root("test/alone", "m");
  const LayoutWhere at = mAt.element(0);
  const MovieSource alone(record, matrices, tweens, g, at);
  EXPECT_EQ(alone.totalFrame(), 5);
  // Without sequences the timeline's length is 0 although the clip has 5 frames, so the added
  // Goto(1) sits on frame 0, where lastCode looks for it.
  EXPECT_EQ(lastCode(alone), "Goto(1)");
}

}  // namespace
}  // namespace velmiro::movie
