// The layout reader: members in their order, the interned matrix table,
// custom tweens, clips before graphics, the timelines of movies, and the
// layouts refused at read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/animation/parts/PartsAnimationSource.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"
#include "velmiro/timeline/support/TimelineJson.hpp"

namespace velmiro::animation::parts {
namespace {

using namespace velmiro::animation::parts::testing;
using timeline::testing::failureOf;
using timeline::testing::sequence;
using timeline::testing::timelineJson;

// Shows image 0 for two frames. The layout need not have that image: the reader accepts clips with
// this segment while `i` is empty.
const std::string kHeld = segment(s(0, PartStateKind::Image), 0, {key(t(2), m(0))});

// `counts` is the clip's own list of nested clips, one entry for each clip of the layout, and
// `end` the last frame of its sequence. The image counts are empty, which only fits layouts
// without images.
std::string clipOf(const std::string& path, const std::string& counts, lang::Int end = 2) {
  return clip({kHeld}, 2, timelineJson({sequence("c", "pass", 1, end)}), "[]", counts, path);
}

TEST(PartsAnimationSource, ReadsEveryMemberAndBuildsItsGraphics) {
  LayoutText layout;
  layout.s = "0.5";
  layout.a = "[2,0]";
  layout.i = R"([{"p":"img/a","s":true},{"p":"img/b"}])";
  layout.c = "[[250000,100000,750000,900000],[]]";
  // Holds one plain matrix and one with fractions and missing members, to show how numbers are
  // turned into whole ones.
  layout.t = R"([{"a":4096,"b":0,"c":0,"d":4096,"x":0,"y":0},{"a":4096.7,"b":-1.5,"d":4096,"x":12}])";
  layout.g =
      list({graphic({segment(s(0, PartStateKind::Image), 1, {key(t(3), m(1))})}, 3),
            graphic({segment(s(0, PartStateKind::Graphics), 0, {key(t(1), m(0), r(0, GraphicsLoopKind::LOOP))})}, 1)});
  const PartsAnimationSource source("test/full", parse(layout.json()));
  EXPECT_EQ(source.path, "test/full");
  EXPECT_EQ(source.defaultScale, 0.5);
  EXPECT_EQ(source.imageMaxNumbers, (std::vector<lang::Int>{2, 0}));
  EXPECT_TRUE(source.movieMaxNumbers.empty());
  // A missing `s` reads as false.
  EXPECT_EQ(source.images, (std::vector<LayoutImage>{{"img/a", true}, {"img/b", false}}));
  // No clips with an empty `m`; graphics[0] is g[0].
  EXPECT_TRUE(source.movieClips.empty());
  ASSERT_EQ(source.graphics.size(), 2u);
  EXPECT_EQ(source.graphics[0].totalFrame(), 3);
  EXPECT_EQ(source.graphics[1].totalFrame(), 1);
  // The second matrix cut toward zero (4096.7 is 4096, -1.5 is -1, a
  // missing member 0), interned: a later layout with the same numbers
  // gets the same object.
  const Ref<IntMatrix> cut = MatrixHashTable::get(4096, -1, 0, 4096, 12, 0);
  // The segment on g[0] names matrix 1, so its first state must carry the second entry of `t`.
  const Ref<PartState>& head = source.graphics[0].frames()[0];
  // Pointers are compared, not numbers: equal numbers in two separate objects would fail here.
  EXPECT_EQ(head->parameters()->matrix.get(), cut.get());
  const MatrixTable again = PartsAnimationSource::parseMatrix(parse(layout.json()), "test/again");
  EXPECT_EQ(again[1].get(), cut.get());
  EXPECT_EQ(again[0].get(), MatrixHashTable::get(4096, 0, 0, 4096, 0, 0).get());
  const CustomTweenTable tweens = PartsAnimationSource::parseCustomTweens(parse(layout.json()), "test/again");
  ASSERT_EQ(tweens.size(), 2u);
  // Unlike matrix members, tween numbers have to be whole. These four make one segment.
  EXPECT_EQ(tweens[0].resource(), (std::vector<lang::Int>{250000, 100000, 750000, 900000}));
  EXPECT_EQ(tweens[0].segmentNumber(), 1);
  // An empty tween keeps its place in the table, so the indices of later tweens do not shift.
  EXPECT_TRUE(tweens[1].resource().empty());
  EXPECT_TRUE(PartsAnimationSource::parseCustomTweens(parse(LayoutText().json()), "test/empty").empty());
}

TEST(PartsAnimationSource, AMovieAppendsItsOwnTimelineFirstAndAPartsSourceOnlyItsClips) {
  LayoutText layout;
  // Two clips need two counts in `o`, and each clip needs two counts of its own, even when all are
  // 0.
  layout.o = "[1,0]";
  layout.m = list({clipOf("clip/a", "[0,0]", 2), clipOf("clip/b", "[0,0]", 1)});
  layout.g = list({graphic({segment(s(0, PartStateKind::Movie), 0, {key(t(2), m(0))})}, 2)});
  layout.l = timelineJson({sequence("main", "pass", 1, 6)});
  const MovieAnimationSource movie("test/movie", parse(layout.json()));
  MovieAnimationSource::Timelines all;
  movie.getAllTimelines(all);
  ASSERT_EQ(all.size(), 3u);
  // The lists hold the source's own timeline objects, not copies, so they compare equal by
  // identity.
  EXPECT_EQ(all[0], movie.timeline);
  EXPECT_EQ(all[1], movie.parts.movieClips[0].timeline);
  EXPECT_EQ(all[2], movie.parts.movieClips[1].timeline);
  // The movie's own timeline does not loop; its clips' do.
  EXPECT_EQ(movie.timeline->totalFrames(), 6);
  // With no loop, the last frame of the movie's timeline carries no code.
  EXPECT_FALSE(movie.timeline->codes().at(6).has_value());
  // The second clip is one frame long, so its last frame is frame 1 and the jump back sits there.
  EXPECT_EQ(lang::show(*all[2]->codes().at(1)), "Goto(1)");
  EXPECT_EQ(movie.parts.graphics[0].frames()[0]->get_kind(), PartStateKind::Movie);

  // The same layout read as a parts source leaves `l` aside, so only the two clip timelines come
  // out, the first clip's first.
  const PartsAnimationSource parts("test/parts", parse(layout.json()));
  PartsAnimationSource::Timelines clips;
  parts.getAllTimelines(clips);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0], parts.movieClips[0].timeline);

  LayoutText noTimeline;
  // A movie cannot be built without `l`, while the parts tests read layouts that lack it.
  EXPECT_EQ(failureOf([&] { MovieAnimationSource("test/movie", parse(noTimeline.json())); }), "test/movie: l: missing");
  // The jump goes to a sequence "y" that is not there. This refusal carries no layout path, unlike
  // the reader's own messages.
  noTimeline.l = timelineJson({sequence("x", "goto", 1, 2, "y")});
  EXPECT_EQ(failureOf([&] { MovieAnimationSource("test/movie", parse(noTimeline.json())); }),
            "yは存在しないシーケンス名です");
}

// Every member malformed at once: the first in the reading order s, a, o,
// t, c, i, m, g is named; mended one by one, the next one is.
TEST(PartsAnimationSource, MembersAreReadInTheirOrder) {
  LayoutText bad;
  bad.s = "\"1\"";
  bad.a = "{}";
  bad.o = "{}";
  bad.t = "[1]";
  bad.c = "[[0.5]]";
  bad.i = R"([{"p":1}])";
  bad.m = "[1]";
  bad.g = "[1]";
  const LayoutText good;
  struct Step {
    // A pointer to member lets the loop mend exactly the member whose refusal it has just seen.
    std::string LayoutText::*member;
    std::string message;
  };
  // The order of the rows matters, as each row relies on the ones before it being mended. At `i`,
  // the bad path is named although `a` has 0 counts for 1 image, so the images are read before the
  // lists are compared. At `m`, the comparison with `o` comes before the clip itself is looked at.
  const std::vector<Step> steps = {
      {&LayoutText::s, "test/order: s: a number expected"},
      {&LayoutText::a, "test/order: a: an array expected"},
      {&LayoutText::o, "test/order: o: an array expected"},
      {&LayoutText::t, "test/order: t[0]: an object expected"},
      {&LayoutText::c, "test/order: c[0][0]: a whole number expected, found 0.5"},
      {&LayoutText::i, "test/order: i[0].p: a text expected"},
      {&LayoutText::m, "test/order: o: 0 counts, but m has 1 movie clips"},
      {&LayoutText::g, "test/order: g[0]: an object expected"},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(failureOf([&] { PartsAnimationSource("test/order", parse(bad.json())); }), step.message);
    bad.*step.member = good.*step.member;
  }
  // With every member mended the layout is accepted; an empty text means that nothing was thrown.
  EXPECT_EQ(failureOf([&] { PartsAnimationSource("test/order", parse(bad.json())); }), "");
}

TEST(PartsAnimationSource, ListsOutOfStepAndNegativeCountsAreRefusedAtRead) {
  struct Case {
    std::string a, o, i, m;
    std::string message;
  };
  const std::string image = R"({"p":"img/a"})";
  // Too many and too few counts are both refused, at the top level and inside a clip. In the
  // fourth row the clip c0 also has too few counts, yet `o` is named, so the top-level list is
  // checked before the clips' own.
  const std::vector<Case> cases = {
      {"[1,1]", "[]", list({image}), "[]", "test/lists: a: 2 counts, but i has 1 images"},
      {"[]", "[]", list({image}), "[]", "test/lists: a: 0 counts, but i has 1 images"},
      {"[-1]", "[]", list({image}), "[]", "test/lists: a[0]: the count -1 is negative"},
      {"[]", "[0]", "[]", list({clipOf("c0", "[0]"), clipOf("c1", "[0,0]")}),
       "test/lists: o: 1 counts, but m has 2 movie clips"},
      {"[]", "[0,-2]", "[]", list({clipOf("c0", "[0,0]"), clipOf("c1", "[0,0]")}),
       "test/lists: o[1]: the count -2 is negative"},
      {"[]", "[0]", "[]", list({clipOf("c0", "[]")}), "test/lists: m[0].m: 0 counts, but m has 1 movie clips"},
      {"[]", "[0]", "[]", list({clipOf("c0", "[-1]")}), "test/lists: m[0].m[0]: the count -1 is negative"},
      {"[1]", "[0]", list({image}), list({clip({kHeld}, 2, timelineJson({}), "[]", "[0]", "c0")}),
       "test/lists: m[0].i: 0 counts, but i has 1 images"},
      {"[1]", "[0]", list({image}), list({clip({kHeld}, 2, timelineJson({}), "[-3]", "[0]", "c0")}),
       "test/lists: m[0].i[0]: the count -3 is negative"},
  };
  for (const Case& c : cases) {
    LayoutText layout;
    layout.a = c.a;
    layout.o = c.o;
    layout.i = c.i;
    layout.m = c.m;
    // The layout is printed on a mismatch, because the message alone does not tell which row
    // failed.
    EXPECT_EQ(failureOf([&] { PartsAnimationSource("test/lists", parse(layout.json())); }), c.message) << layout.json();
  }
}

TEST(PartsAnimationSource, RefusesClipsAndGraphicsThatContainThemselves) {
  struct Case {
    // Row k, entry j: how many instances of clip j the clip k holds.
    std::vector<std::string> counts;
    std::string message;
  };
  // In the first row m[0] holds m[1], m[1] holds m[2] and m[2] holds m[1]. The message starts at
  // m[1], as m[0] leads into the cycle but is not on it. In the last row m[2] is reached both
  // directly and through m[1], which is allowed.
  const std::vector<Case> cases = {
      {{"[0,1,0]", "[0,0,1]", "[0,1,0]"},
       "test/nest: m[1]: the movie clip makes an instance of itself through its instance counts: m[1] > m[2] > m[1]"},
      {{"[1]"}, "test/nest: m[0]: the movie clip makes an instance of itself through its instance counts: m[0] > m[0]"},
      // Shared, without a cycle.
      {{"[0,2,3]", "[0,0,1]", "[0,0,0]"}, ""},
  };
  for (const Case& c : cases) {
    LayoutText layout;
    std::vector<std::string> clips;
    std::string top = "[";
    for (std::size_t k = 0; k < c.counts.size(); ++k) {
      clips.push_back(clipOf("c" + std::to_string(k), c.counts[k]));
      // Builds one count of 1 for each clip: three clips give "[1,1,1]".
      top += (k > 0 ? ",1" : "1");
    }
    layout.o = top + "]";
    layout.m = list(clips);
    // The clips' frames show only an image, so a cycle can be found from the counts alone.
    EXPECT_EQ(failureOf([&] { PartsAnimationSource("test/nest", parse(layout.json())); }), c.message);
  }
  // Graphics have no counts; here the cycle lies in a segment of g[0] that shows graphic 0.
  LayoutText graphics;
  graphics.g =
      list({graphic({segment(s(0, PartStateKind::Graphics), 0, {key(t(2), m(0), r(0, GraphicsLoopKind::LOOP))})}, 2)});
  EXPECT_EQ(failureOf([&] { PartsAnimationSource("test/nest", parse(graphics.json())); }),
            "test/nest: g[0]: the graphic shows itself through its nested graphics: g[0] > g[0]");
}

}  // namespace
}  // namespace velmiro::animation::parts
