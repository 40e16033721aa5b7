// Timelines read from their objects: control codes by frame, the length,
// the wrap of clip timelines, sounds by frame, markers expanded on first
// ask, and what a malformed or oversized timeline is refused with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "velmiro/timeline/ControlCode.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"
#include "velmiro/timeline/SequenceTools.hpp"
#include "velmiro/timeline/support/TimelineJson.hpp"

namespace velmiro::timeline {
namespace {

using namespace velmiro::timeline::testing;

// "frame:code" for every frame from -5 to totalFrames + 2 that has one.
std::string codesOf(const PlayheadTimeline& t) {
  std::string out;
  // Starting at -5 catches codes on frames below 1, and going 2 past the end would reveal a code
  // written beyond the length. Codes below -5 are not listed.
  for (lang::Int f = -5; f <= t.totalFrames() + 2; ++f) {
    if (const auto code = t.codes().at(f))
      out += (out.empty() ? "" : " ") + lang::intToText(f) + ":" + lang::show(*code);
  }
  return out;
}

// The index of each alternative is pinned along with its text, so swapping Goto and Stop in the
// variant fails here.
TEST(ControlCode, PrintsAsItsConstructorAndKeepsItsOrder) {
  EXPECT_EQ(lang::show(ControlCode(ControlCode::Goto{12})), "Goto(12)");
  EXPECT_EQ(lang::show(ControlCode(ControlCode::Stop{})), "Stop");
  EXPECT_EQ(ControlCode(ControlCode::Goto{1}).index(), 0u);
  EXPECT_EQ(ControlCode(ControlCode::Stop{}).index(), 1u);
}

TEST(PlayheadTimeline, SequenceKindsWriteTheirCodes) {
  struct Case {
    std::vector<std::string> sequences;
    // Expected codes in the form codesOf prints: ascending by frame, separated by single spaces,
    // empty when there are none.
    std::string codes;
    lang::Int totalFrames;
  };
  // A goto or loop writes its code on its end frame: "goto" 1 to 5 with target b, which begins at
  // 6, gives 5:Goto(6), and "loop" 3 to 7 gives 7:Goto(3). A "stop" fills its whole range, so one
  // from 5 to 3 writes nothing yet still counts its end, 3, towards the length. The unknown kind
  // "jump" writes no code, like "pass", but its end counts too. Ends below 1 leave the length at
  // 0.
  const std::vector<Case> cases = {
      {{sequence("a", "goto", 1, 5, "b"), sequence("b", "pass", 6, 9)}, "5:Goto(6)", 9},
      // A target standing later in the list; the first of two of its name.
      {{sequence("a", "goto", 1, 4, "c"), sequence("c", "once", 5, 6), sequence("c", "loop", 7, 8)},
       "4:Goto(5) 6:Stop 8:Goto(7)",
       8},
      {{sequence("a", "loop", 3, 7)}, "7:Goto(3)", 7},
      {{sequence("a", "once", 1, 10)}, "10:Stop", 10},
      {{sequence("a", "stop", 3, 5)}, "3:Stop 4:Stop 5:Stop", 5},
      {{sequence("a", "stop", 5, 3)}, "", 3},
      {{sequence("a", "pass", 1, 4), sequence("b", "jump", 5, 6)}, "", 6},
      // A later sequence's code replaces an earlier one's.
      {{sequence("a", "stop", 1, 3), sequence("b", "loop", 2, 3)}, "1:Stop 2:Stop 3:Goto(2)", 3},
      {{sequence("a", "loop", 2, 3), sequence("b", "once", 1, 3)}, "3:Stop", 3},
      // Codes on frames before 1; the length is the largest end.
      {{sequence("a", "stop", -2, -1), sequence("b", "once", 4, 2)}, "-2:Stop -1:Stop 2:Stop", 2},
      {{sequence("a", "once", -3, -1)}, "-1:Stop", 0},
      {{}, "", 0},
  };
  for (const Case& c : cases) {
    // A fresh timeline for each case, with the JSON printed on failure to tell the cases apart.
    const auto t = timelineOf(timelineJson(c.sequences));
    EXPECT_EQ(codesOf(*t), c.codes) << timelineJson(c.sequences);
    EXPECT_EQ(t->totalFrames(), c.totalFrames) << timelineJson(c.sequences);
  }
}

TEST(PlayheadTimeline, LoopOnEndWrapsAFreeLastFrameOnly) {
  auto free = timelineOf(timelineJson({sequence("a", "pass", 1, 4)}));
  free->loopOnEnd();
  // Frame 4 had no code, so the wrap to frame 1 goes there.
  EXPECT_EQ(codesOf(*free), "4:Goto(1)");
  auto once = timelineOf(timelineJson({sequence("a", "loop", 1, 2), sequence("b", "once", 3, 6)}));
  once->loopOnEnd();
  // The Stop on frame 6 blocks the wrap. 2:Goto(1) is the code of the loop sequence itself, not an
  // added one.
  EXPECT_EQ(codesOf(*once), "2:Goto(1) 6:Stop");
  // Without sequences (none given, or no `sequences` member at all).
  for (const std::string& json : {timelineJson({}), std::string(R"({"sounds":[]})"), std::string("{}")}) {
    auto empty = timelineOf(json);
    EXPECT_EQ(empty->totalFrames(), 0);
    EXPECT_EQ(empty->codes().count(), 0u);
    empty->loopOnEnd();
    // With a length of 0 the last frame is frame 0, so the wrap is written there, outside the
    // frames counted from 1.
    EXPECT_EQ(codesOf(*empty), "0:Goto(1)");
  }
}

TEST(PlayheadTimeline, SoundsAreListedByTheirBeginInListOrder) {
  // No sounds gives a null map rather than an empty one, so callers must check before reading it.
  EXPECT_EQ(timelineOf(timelineJson({sequence("a", "pass", 1, 4)}))->soundFrameMap(), nullptr);
  EXPECT_EQ(timelineOf(R"({"sequences":[]})")->soundFrameMap(), nullptr);
  // Sound begins are not held to the frame limit that sequences have: both 2000000000 and its
  // negative are accepted and can be looked up.
  const auto t = timelineOf(timelineJson(
      {sequence("a", "pass", 1, 4)}, {sound("se/b", 3), sound("se/a", 1), sound("se/c", 3), sound("se/far", 2000000000),
                                      sound("se/before", -7), sound("se/far2", -2000000000), sound("se/d", 3)}));
  ASSERT_NE(t->soundFrameMap(), nullptr);
  const auto paths = [&](lang::Int frame) {
    std::vector<std::string> out;
    for (const TimelineSound* s : t->soundFrameMap()->at(frame)) out.push_back(s->path);
    return out;
  };
  // These three share frame 3 and keep their order in the list, although other sounds stand
  // between them.
  EXPECT_EQ(paths(3), (std::vector<std::string>{"se/b", "se/c", "se/d"}));
  EXPECT_EQ(paths(1), std::vector<std::string>{"se/a"});
  // A frame without sounds gives an empty list, not a failure, even between frames that have some.
  EXPECT_EQ(paths(2), std::vector<std::string>{});
  EXPECT_EQ(paths(-7), std::vector<std::string>{"se/before"});
  EXPECT_EQ(paths(2000000000), std::vector<std::string>{"se/far"});
  EXPECT_EQ(paths(-2000000000), std::vector<std::string>{"se/far2"});
  EXPECT_EQ(paths(1999999999), std::vector<std::string>{});
  // The entries are the timeline's own.
  EXPECT_EQ(t->soundFrameMap()->at(1)[0], &t->sounds()[1]);
  EXPECT_EQ(t->sounds()[0], (TimelineSound{"se/b", 3, -1, 0, -1}));
}

TEST(PlayheadTimeline, MarkersExpandOnFirstAskIntoSharedKeyframeData) {
  const auto t = timelineOf(timelineJson(
      {sequence("a", "pass", 1, 6)}, {},
      R"("points":[)" + marker("p", {1, 4}) + "," + marker("late", {3}) + "," + marker("past", {2, 7, 8}) + "," +
          marker("back", {4, 2, 5}) + "," + marker("twice", {2, 2, 3}) + "," + marker("low", {0, 1}) + "," +
          marker("p2", {5}) + "," + marker("p2", {2}) + R"(],"circles":[],"rectangles":[)" + marker("r", {1}) + "]"));
  // An empty list of circles counts the same as no matrices member at all: both give null.
  EXPECT_EQ(t->get_circles(), nullptr);
  EXPECT_EQ(t->get_matrices(), nullptr);
  const PlayheadTimeline::MarkerMap* points = t->get_points();
  ASSERT_NE(points, nullptr);
  // The second ask returns the same map, so the expansion is done once and kept.
  EXPECT_EQ(t->get_points(), points);
  // Each frame's entry as the begin its data holds, 0 for the empty array.
  const auto shown = [&](const std::string& path) {
    std::vector<lang::Int> out;
    for (const auto& d : points->at(path)) {
      // The marker helper puts each keyframe's begin first in its data, which lets a frame's entry
      // be traced back to its keyframe.
      out.push_back(d->asArray().empty() ? 0 : static_cast<lang::Int>(d->asArray()[0].asInt()));
    }
    return out;
  };
  // Keyframes at 1 and 4 over 6 frames: each holds until the next one begins, the last until the
  // end.
  EXPECT_EQ(shown("p"), (std::vector<lang::Int>{1, 1, 1, 4, 4, 4}));
  EXPECT_EQ(shown("late"), (std::vector<lang::Int>{0, 0, 3, 3, 3, 3}));
  // Past the end, out of order, repeated or below 1: never reached, nor
  // any keyframe after it.
  EXPECT_EQ(shown("past"), (std::vector<lang::Int>{0, 2, 2, 2, 2, 2}));
  // Keyframe 4 is waited for first. Once it is reached, the next begin, 2, already lies behind, so
  // the one at 5 is blocked as well.
  EXPECT_EQ(shown("back"), (std::vector<lang::Int>{0, 0, 0, 4, 4, 4}));
  EXPECT_EQ(shown("twice"), (std::vector<lang::Int>{0, 2, 2, 2, 2, 2}));
  // Frames are counted from 1, so the begin 0 is never met and holds back the valid keyframe at 1.
  EXPECT_EQ(shown("low"), (std::vector<lang::Int>{0, 0, 0, 0, 0, 0}));
  // A later marker of the same path replaces the earlier one.
  EXPECT_EQ(shown("p2"), (std::vector<lang::Int>{0, 2, 2, 2, 2, 2}));
  // Every frame of a keyframe hands out the same node; the frames before
  // the first keyframe share one empty array.
  const auto& late = points->at("late");
  EXPECT_EQ(late[0], late[1]);
  EXPECT_EQ(late[2], late[5]);
  // The empty array is shared within one marker, not between markers.
  EXPECT_NE(late[0], points->at("p2")[0]);
  ASSERT_NE(t->get_rectangles(), nullptr);
  EXPECT_EQ(t->get_rectangles()->at("r").size(), 6u);
}

TEST(PlayheadTimeline, SequencesAreFoundByNameAndMeasured) {
  const auto t = timelineOf(timelineJson({sequence("a", "pass", 1, 10), sequence("a", "pass", 11, 12)}));
  EXPECT_EQ(&t->getSequenceByName("a"), &t->sequences()[0]);
  // The length is end minus begin, 10 - 1 = 9, one less than the number of frames in the sequence.
  EXPECT_EQ(SequenceTools::getLength(t->getSequenceByName("a")), 9);
  EXPECT_EQ(failureOf([&] { t->getSequenceByName("なし"); }), "なしは存在しないシーケンス名です");
}

TEST(PlayheadTimeline, MalformedAndOversizedTimelinesAreRefused) {
  struct Case {
    std::string json;
    std::string message;
  };
  // A valid sequence, used to put the faulty one at index 1 and to give the marker cases a length.
  const std::string s1 = sequence("a", "pass", 1, 2);
  // Each message names the exact place of the fault, except for an unknown target, which fails
  // with the lookup's own text. The limits are tried one frame outside, at 1048577 and -1048577. A
  // target of the wrong type is refused even on a "loop", which jumps to its own begin.
  const std::vector<Case> cases = {
      {timelineJson({sequence("a", "goto", 1, 2, "zz")}), "zzは存在しないシーケンス名です"},
      {timelineJson({R"({"name":"a","kind":"goto","begin":1,"end":2})"}),
       "test/t.timeline: sequences[0].target: missing"},
      {timelineJson({s1, sequence("b", "once", 3, 1048577)}),
       "test/t.timeline: sequences[1].end: the frame 1048577 is outside -1048576 to 1048576"},
      {timelineJson({sequence("b", "stop", -1048577, 1)}),
       "test/t.timeline: sequences[0].begin: the frame -1048577 is outside -1048576 to 1048576"},
      {timelineJson({R"({"name":"a","kind":"pass","begin":1.5,"end":2})"}),
       "test/t.timeline: sequences[0].begin: a whole number expected, found 1.5"},
      {timelineJson({R"({"name":"a","kind":"pass","begin":1,"end":"2"})"}),
       "test/t.timeline: sequences[0].end: an integer expected"},
      {timelineJson({R"({"name":1,"kind":"pass","begin":1,"end":2})"}),
       "test/t.timeline: sequences[0].name: a text expected"},
      {timelineJson({R"({"name":"a","begin":1,"end":2})"}), "test/t.timeline: sequences[0].kind: missing"},
      {timelineJson({R"({"name":"a","kind":"loop","begin":1,"end":2,"target":3})"}),
       "test/t.timeline: sequences[0].target: a text expected"},
      {R"({"sequences":{}})", "test/t.timeline: sequences: an array expected"},
      {R"({"sounds":[{"path":"a","begin":1,"end":-1,"loop":0}]})", "test/t.timeline: sounds[0].volume: missing"},
      {R"({"sounds":[{"path":"a","begin":0.25,"end":-1,"loop":0,"volume":1}]})",
       "test/t.timeline: sounds[0].begin: a whole number expected, found 0.25"},
      {timelineJson({s1}, {}, R"("points":[{"path":"p","frames":[{"begin":1,"data":{}}]}])"),
       "test/t.timeline: points[0].frames[0].data: an array expected"},
      {timelineJson({s1}, {}, R"("matrices":[{"path":"p","frames":[{"begin":1.5,"data":[]}]}])"),
       "test/t.timeline: matrices[0].frames[0].begin: a whole number expected, found 1.5"},
      {timelineJson({s1}, {}, R"("circles":[{"frames":[]}])"), "test/t.timeline: circles[0].path: missing"},
      {"[]", "test/t.timeline: an object expected"},
  };
  // Reading alone must fail, marker faults included, although markers are expanded only when asked
  // for. An accepted timeline would give the empty text and so miss its message.
  for (const Case& c : cases) EXPECT_EQ(failureOf([&] { timelineOf(c.json); }), c.message) << c.json;
}

TEST(PlayheadTimeline, FramesUpToTheLimitAreAcceptedWithinTheMarkerBudget) {
  // Both ends stand exactly on the limit, which is still allowed.
  const auto longest = timelineOf(timelineJson({sequence("a", "once", -1048576, 1048576)}));
  EXPECT_EQ(longest->totalFrames(), 1048576);
  EXPECT_EQ(codesOf(*longest), "1048576:Stop");
  // Sixteen markers over the longest timeline are at the budget; seventeen
  // would expand into more entries than it allows.
  const auto markers = [](int n) {
    std::string out = R"("points":[)";
    // Paths differ and each marker has a single keyframe, since the budget counts markers times
    // frames and not keyframes.
    for (int i = 0; i < n; ++i) out += (i > 0 ? "," : "") + marker("p" + std::to_string(i), {1});
    return out + "]";
  };
  // 16 * 1048576 is exactly 16777216, and the empty text means nothing failed.
  EXPECT_EQ(failureOf([&] { timelineOf(timelineJson({sequence("a", "pass", 1, 1048576)}, {}, markers(16))); }), "");
  // 17 * 1048576 is 17825792, over the budget. The refusal comes while reading, before any marker
  // is expanded.
  EXPECT_EQ(failureOf([&] { timelineOf(timelineJson({sequence("a", "pass", 1, 1048576)}, {}, markers(17))); }),
            "test/t.timeline: the timeline's 17 markers over 1048576 frames would expand into more than 16777216 "
            "entries");
}

}  // namespace
}  // namespace velmiro::timeline
