// Playheads over shared timelines: stepping and control codes, the goto
// family, sounds started and stopped through the player, sequence and
// marker queries.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "velmiro/timeline/DummySouundPlayer.hpp"
#include "velmiro/timeline/Playhead.hpp"
#include "velmiro/timeline/support/TimelineJson.hpp"

namespace velmiro::timeline {
namespace {

using namespace velmiro::timeline::testing;
using Calls = std::vector<std::string>;

struct Heard {
  std::shared_ptr<RecordingSoundPlayer> player = std::make_shared<RecordingSoundPlayer>();
  Playhead playhead;
  explicit Heard(const std::string& json) : playhead(timelineOf(json)) { playhead.setSoundPlayer(player); }
  // The frames reached by n advances.
  std::vector<lang::Int> advance(int n) {
    std::vector<lang::Int> out;
    for (int i = 0; i < n; ++i) {
      playhead.advanceFrame();
      out.push_back(playhead.currentFrame);
    }
    return out;
  }
};

TEST(Playhead, AOnceSequenceRunsToItsEndAndStopsThereSilently) {
  Heard h(timelineJson({sequence("a", "once", 1, 10)}, {sound("se/first", 1), sound("se/last", 10)}));
  EXPECT_EQ(h.playhead.currentFrame, 1);
  EXPECT_TRUE(h.playhead.isPlaying);
  EXPECT_EQ(h.advance(9).back(), 10);
  // Advancing from the start never plays frame 1's sounds.
  EXPECT_EQ(h.player->take(), Calls{"play se/last 0 1 #1"});
  EXPECT_EQ(h.advance(1), std::vector<lang::Int>{10});
  EXPECT_FALSE(h.playhead.isPlaying);
  EXPECT_EQ(h.advance(2), (std::vector<lang::Int>{10, 10}));
  // Played again on its Stop, it stops there again without moving.
  h.playhead.play();
  EXPECT_EQ(h.advance(1), std::vector<lang::Int>{10});
  EXPECT_FALSE(h.playhead.isPlaying);
  EXPECT_TRUE(h.player->take().empty());
}

TEST(Playhead, ACodeActsWhenItsFrameIsLeftAndNothingBoundsTheFrame) {
  Playhead loop(timelineOf(timelineJson({sequence("a", "loop", 1, 3), sequence("b", "goto", 4, 5, "a")})));
  std::vector<lang::Int> frames;
  for (int i = 0; i < 4; ++i) {
    loop.advanceFrame();
    frames.push_back(loop.currentFrame);
  }
  EXPECT_EQ(frames, (std::vector<lang::Int>{2, 3, 1, 2}));
  loop.gotoAndPlay("b");
  loop.advanceFrame();
  loop.advanceFrame();
  EXPECT_EQ(loop.currentFrame, 1);

  // After a trailing "pass" the playhead runs past totalFrames, where
  // everything that asks for the current sequence fails.
  Playhead past(timelineOf(timelineJson({sequence("a", "pass", 1, 3)})));
  for (int i = 0; i < 3; ++i) past.advanceFrame();
  EXPECT_EQ(past.currentFrame, past.get_totalFrames() + 1);
  const std::vector<std::function<void()>> calls = {
      [&] { past.get_currentSequence(); },
      [&] { past.get_currentSequenceLength(); },
      [&] { past.getOffset(); },
      [&] { past.isInSequence("a"); },
      [&] { past.isSequenceBeginFrame("a"); },
      [&] { past.isSequenceEndFrame("a"); },
      [&] { past.isCurrentSequenceEndFrame(); },
      [&] { past.gotoAndPlayComplex("a"); },
      [&] { past.gotoAndStopComplex("a"); },
      [&] { past.gotoCurrentSequenceEndFrame(); },
  };
  for (const auto& call : calls) EXPECT_EQ(failureOf(call), "INTERNAL ERROR");
  EXPECT_EQ(past.currentFrame, 4);
  past.gotoSequenceEndFrameAndPlay("a");
  EXPECT_EQ(past.currentFrame, 3);

  // The frame wraps at 32 bits.
  Playhead far(timelineOf(timelineJson({sequence("a", "pass", 1, 3)})));
  far.gotoAndPlayWithOffset("a", INT_MAX);
  EXPECT_EQ(far.currentFrame, INT_MIN);
  far.currentFrame = INT_MAX;
  far.advanceFrame();
  EXPECT_EQ(far.currentFrame, INT_MIN);
}

TEST(Playhead, AdvancesStartTheSoundsOfTheFrameLandedOnAndFollowALoopAddedLater) {
  // A goto lands on a frame with a sound, and the loop added after the
  // timeline was read (while a playhead already runs on it) is obeyed.
  const auto shared = timelineOf(timelineJson({sequence("a", "pass", 1, 2), sequence("b", "goto", 3, 4, "a")},
                                              {sound("se/1", 1), sound("se/3", 3)}));
  Playhead p(shared);
  const auto player = std::make_shared<RecordingSoundPlayer>();
  p.setSoundPlayer(player);
  std::vector<lang::Int> frames;
  for (int i = 0; i < 4; ++i) {
    p.advanceFrame();
    frames.push_back(p.currentFrame);
  }
  EXPECT_EQ(frames, (std::vector<lang::Int>{2, 3, 4, 1}));
  EXPECT_EQ(player->take(), (Calls{"play se/3 0 1 #1", "play se/1 0 1 #2"}));

  const auto open = timelineOf(timelineJson({sequence("a", "pass", 1, 3)}, {sound("se/1", 1)}));
  Playhead q(open);
  q.setSoundPlayer(player);
  q.setCurrentFrame(3);
  open->loopOnEnd();
  q.advanceFrame();
  EXPECT_EQ(q.currentFrame, 1);
  EXPECT_EQ(player->take(), Calls{"play se/1 0 1 #3"});
}

TEST(Playhead, AGotoOntoAFrameBelowOneLandsThereWithItsSounds) {
  // The step words carry frames of either sign.
  Heard h(timelineJson({sequence("a", "loop", -2, 0), sequence("b", "pass", 1, 3)}, {sound("se/n", -2)}));
  h.playhead.currentFrame = -1;
  EXPECT_EQ(h.advance(3), (std::vector<lang::Int>{0, -2, -1}));
  EXPECT_EQ(h.player->take(), Calls{"play se/n 0 1 #1"});
}

TEST(Playhead, FrameSettersAndSequenceQueries) {
  Heard h(timelineJson({sequence("intro", "pass", 1, 10), sequence("main", "loop", 11, 20)},
                       {sound("se/a", 1, 15), sound("se/b", 12)}));
  h.playhead.gotoAndPlay("intro");
  EXPECT_EQ(h.player->take(), Calls{"play se/a 0 1 #1"});
  h.playhead.stop();
  h.playhead.setCurrentFrame(0);
  EXPECT_EQ(h.playhead.currentFrame, 1);
  h.playhead.setCurrentFrame(25);
  EXPECT_EQ(h.playhead.currentFrame, 20);
  EXPECT_FALSE(h.playhead.isPlaying);
  h.playhead.setCurrentFrame(12);
  EXPECT_EQ(h.playhead.getOffset(), 1);
  EXPECT_TRUE(h.playhead.isInSequence("main"));
  EXPECT_FALSE(h.playhead.isSequenceBeginFrame("main"));
  h.playhead.setCurrentFrame(20);
  EXPECT_TRUE(h.playhead.isSequenceEndFrame("main"));
  EXPECT_TRUE(h.playhead.isCurrentSequenceEndFrame());
  EXPECT_EQ(h.playhead.getSequenceTotalFrames("intro"), 10);
  EXPECT_EQ(h.playhead.get_currentSequenceLength(), 9);
  EXPECT_EQ(h.playhead.getSequenceBeginFrameIndex("main"), 11);
  EXPECT_EQ(h.playhead.getSequenceEndFrameIndex("main"), 20);
  EXPECT_TRUE(h.playhead.existsSequence("main"));
  EXPECT_FALSE(h.playhead.existsSequence("outro"));
  EXPECT_EQ(failureOf([&] { h.playhead.getSequenceTotalFrames("outro"); }), "outroは存在しないシーケンス名です");
  // A missing name fails before anything changes.
  EXPECT_EQ(failureOf([&] { h.playhead.gotoAndPlay("outro"); }), "outroは存在しないシーケンス名です");
  EXPECT_EQ(h.playhead.currentFrame, 20);
  EXPECT_FALSE(h.playhead.isPlaying);
  // reset keeps the play state, the player and the tracked sound.
  h.playhead.reset();
  EXPECT_EQ(h.playhead.currentFrame, 1);
  EXPECT_TRUE(h.playhead.isFirstPlaySound);
  EXPECT_FALSE(h.playhead.isPlaying);
  EXPECT_EQ(h.playhead.get_sound(), h.player);
  ASSERT_NE(h.playhead.loopingSounds(), nullptr);
  EXPECT_EQ(h.playhead.loopingSounds()->size(), 1u);
  // None of these started or stopped a sound.
  EXPECT_TRUE(h.player->take().empty());
}

TEST(Playhead, JumpsPlaySoundsOnAFrameChangeOrTheFirstPlay) {
  const std::string json = timelineJson({sequence("a", "pass", 1, 4), sequence("b", "pass", 5, 8)},
                                        {sound("se/1", 1), sound("se/5", 5), sound("se/8", 8)});
  Heard h(json);
  h.playhead.gotoAndStop("a");
  EXPECT_TRUE(h.player->take().empty());
  EXPECT_TRUE(h.playhead.isFirstPlaySound);
  EXPECT_FALSE(h.playhead.isPlaying);
  h.playhead.gotoAndPlay("a");
  EXPECT_EQ(h.player->take(), Calls{"play se/1 0 1 #1"});
  EXPECT_TRUE(h.playhead.isPlaying);
  h.playhead.gotoAndPlay("a");
  EXPECT_TRUE(h.player->take().empty());
  h.playhead.gotoAndStop("b");
  EXPECT_EQ(h.player->take(), Calls{"play se/5 0 1 #2"});
  // The complex forms only play or stop inside the named sequence.
  h.playhead.gotoAndPlayComplex("b");
  EXPECT_TRUE(h.playhead.isPlaying);
  EXPECT_EQ(h.playhead.currentFrame, 5);
  h.playhead.gotoAndStopComplex("b");
  EXPECT_FALSE(h.playhead.isPlaying);
  EXPECT_TRUE(h.player->take().empty());
  h.playhead.gotoAndPlayComplex("a");
  EXPECT_EQ(h.playhead.currentFrame, 1);
  EXPECT_EQ(h.player->take(), Calls{"play se/1 0 1 #3"});
  h.playhead.gotoAndStopComplex("b");
  EXPECT_EQ(h.player->take(), Calls{"play se/5 0 1 #4"});
  // These move without sounds.
  h.playhead.gotoSequenceBeginFrameAndPlay("a");
  EXPECT_EQ(h.playhead.currentFrame, 1);
  EXPECT_TRUE(h.playhead.isPlaying);
  h.playhead.gotoCurrentSequenceEndFrame();
  EXPECT_EQ(h.playhead.currentFrame, 4);
  h.playhead.setCurrentFrame(8);
  EXPECT_TRUE(h.player->take().empty());
  // Only its jump step plays.
  h.playhead.gotoSequenceEndFrameAndPlay("b");
  EXPECT_EQ(h.playhead.currentFrame, 8);
  EXPECT_EQ(h.player->take(), Calls{"play se/5 0 1 #5"});
  // A reset playhead plays its first frame again on the first jump there.
  h.playhead.reset();
  h.playhead.gotoAndPlay("a");
  EXPECT_EQ(h.player->take(), Calls{"play se/1 0 1 #6"});
}

TEST(Playhead, RepeatCountAndVolumeReachThePlayerConverted) {
  // The four sounds on one frame, then each alone on its frame (the call
  // of a lone one-shot sound is worked out with the timeline).
  const Calls expected{"play se/a 2147483647 0.5 #1", "play se/b 3 1 #2", "play se/c 0 1 #3",
                       "play se/d 2147483647 0 #4"};
  Heard h(
      timelineJson({sequence("a", "pass", 1, 4)}, {sound("se/a", 2, -1, -1, 5), sound("se/b", 2, -1, 3, -1),
                                                   sound("se/c", 2, -1, 0, 10), sound("se/d", 2, -1, 2147483647, 0)}));
  h.advance(1);
  EXPECT_EQ(h.player->take(), expected);
  Heard alone(
      timelineJson({sequence("a", "pass", 1, 6)}, {sound("se/a", 2, -1, -1, 5), sound("se/b", 3, -1, 3, -1),
                                                   sound("se/c", 4, -1, 0, 10), sound("se/d", 5, -1, 2147483647, 0)}));
  alone.advance(4);
  EXPECT_EQ(alone.player->take(), expected);
}

TEST(Playhead, ATrackedSoundPlaysThroughItsRangeAndIsNotRestartedByALoop) {
  Heard h(timelineJson({sequence("a", "loop", 1, 10), sequence("b", "pass", 11, 20)}, {sound("se/l", 1, 11)}));
  h.playhead.gotoAndPlay("a");
  EXPECT_EQ(h.player->take(), Calls{"play se/l 0 1 #1"});
  EXPECT_EQ(h.advance(10).back(), 1);
  EXPECT_TRUE(h.player->take().empty());
  h.playhead.gotoAndPlay("b");
  EXPECT_EQ(h.player->take(), Calls{"stop #1"});
  EXPECT_TRUE(h.playhead.loopingSounds()->empty());
  // Back at its begin, it starts again.
  h.playhead.gotoAndPlay("a");
  EXPECT_EQ(h.player->take(), Calls{"play se/l 0 1 #2"});
  // dispose stops what is tracked.
  h.playhead.dispose();
  EXPECT_EQ(h.player->take(), Calls{"stop #2"});
  EXPECT_TRUE(h.playhead.loopingSounds()->empty());
}

TEST(Playhead, OnlyTheTrackedSoundOfAFrameIsSkipped) {
  Heard h(timelineJson({sequence("x", "pass", 1, 4), sequence("a", "loop", 5, 6)},
                       {sound("se/a", 5), sound("se/b", 5, 8), sound("se/c", 5)}));
  h.playhead.gotoAndPlay("a");
  EXPECT_EQ(h.player->take(), (Calls{"play se/a 0 1 #1", "play se/b 0 1 #2", "play se/c 0 1 #3"}));
  EXPECT_EQ(h.advance(2), (std::vector<lang::Int>{6, 5}));
  EXPECT_EQ(h.player->take(), (Calls{"play se/a 0 1 #4", "play se/c 0 1 #5"}));
  // A one-frame loop holds its frame and never restarts its sounds.
  Heard one(timelineJson({sequence("a", "loop", 1, 1)}, {sound("se/a", 1)}));
  one.playhead.gotoAndPlay("a");
  EXPECT_EQ(one.advance(3), (std::vector<lang::Int>{1, 1, 1}));
  EXPECT_EQ(one.player->take(), Calls{"play se/a 0 1 #1"});
}

TEST(Playhead, NullHandlesCountAsUntrackedButAreStillStopped) {
  Heard h(timelineJson({sequence("a", "loop", 1, 2), sequence("b", "pass", 3, 6)}, {sound("se/s", 1, 5)}));
  h.player->nullHandles = true;
  h.playhead.gotoAndPlay("a");
  h.advance(2);
  EXPECT_EQ(h.player->take(), (Calls{"play se/s 0 1 #1", "play se/s 0 1 #2"}));
  EXPECT_EQ(h.playhead.loopingSounds()->size(), 1u);
  h.playhead.gotoAndPlayWithOffset("b", 2);
  EXPECT_EQ(h.playhead.currentFrame, 5);
  EXPECT_EQ(h.player->take(), Calls{"stop null"});

  DummySouundPlayer dummy;
  EXPECT_EQ(dummy.playSoundEffectWithRepeat("se/s", 1, 1.0), nullptr);
  dummy.stopSoundEffect(nullptr);
}

TEST(Playhead, ATimelineWithoutSoundsKeepsNoPlayer) {
  Playhead p(timelineOf(timelineJson({sequence("a", "pass", 1, 4)})));
  auto player = std::make_shared<RecordingSoundPlayer>();
  p.setSoundPlayer(player);
  EXPECT_EQ(p.get_sound(), nullptr);
  EXPECT_EQ(p.loopingSounds(), nullptr);
  p.dispose();
  p.gotoAndPlay("a");
  EXPECT_TRUE(player->take().empty());
  // Taking the player away silences a playhead but leaves its sounds.
  Heard h(timelineJson({sequence("a", "pass", 1, 4)}, {sound("se/a", 2, 4)}));
  h.advance(1);
  h.playhead.set_sound(nullptr);
  h.advance(2);
  EXPECT_EQ(h.player->take(), Calls{"play se/a 0 1 #1"});
  EXPECT_EQ(h.playhead.loopingSounds()->size(), 1u);
  h.playhead.setSoundPlayer(h.player);
  h.playhead.gotoAndPlay("a");
  EXPECT_EQ(h.player->take(), Calls{"stop #1"});
}

TEST(Playhead, AMovedPlayheadAndAReplacedPlayerKeepTheirSounds) {
  Heard h(timelineJson({sequence("a", "loop", 1, 4)}, {sound("se/a", 2), sound("se/t", 3, 5)}));
  h.advance(2);
  EXPECT_EQ(h.player->take(), (Calls{"play se/a 0 1 #1", "play se/t 0 1 #2"}));
  // Moved, as a growing list of playheads moves them: still tracking, still
  // heard through the same player.
  Playhead moved = std::move(h.playhead);
  moved.advanceFrame();
  moved.advanceFrame();
  EXPECT_EQ(moved.currentFrame, 1);
  EXPECT_EQ(h.player->take(), Calls{"stop #2"});
  // A new player takes every later call, the one-shot ones included.
  auto other = std::make_shared<RecordingSoundPlayer>();
  moved.setSoundPlayer(other);
  moved.advanceFrame();
  EXPECT_EQ(other->take(), Calls{"play se/a 0 1 #1"});
  EXPECT_TRUE(h.player->take().empty());
}

TEST(Playhead, MarkerQueriesReadTheCurrentFrame) {
  Playhead p(
      timelineOf(timelineJson({sequence("a", "pass", 1, 4)}, {},
                              R"("points":[)" + marker("p", {1, 3}) + R"(],"circles":[)" + marker("c", {2}) + "]")));
  EXPECT_TRUE(p.pointExists("p"));
  EXPECT_FALSE(p.pointExists("q"));
  EXPECT_FALSE(p.rectangleExists("p"));
  EXPECT_EQ(p.getPointByPath("q"), nullptr);
  EXPECT_EQ(p.getMatrixByPath("p"), nullptr);
  ASSERT_NE(p.getPointByPath("p"), nullptr);
  EXPECT_EQ(p.getPointByPath("p")->size(), 4u);
  p.setCurrentFrame(3);
  EXPECT_EQ(p.getCurrentPoints("p"), (*p.getPointByPath("p"))[2]);
  EXPECT_EQ(p.getCurrentPoints("p")->asArray()[0].asInt(), 3);
  EXPECT_TRUE(p.circleExists("c"));
  EXPECT_EQ(p.getCurrentCircles("c")->asArray()[0].asInt(), 2);
  // A missing kind or path gives a new empty array each time.
  const auto missing = p.getCurrentPoints("q");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->asArray().empty());
  EXPECT_NE(p.getCurrentPoints("q"), missing);
  EXPECT_TRUE(p.getCurrentRectangles("r")->asArray().empty());
  EXPECT_TRUE(p.getCurrentMatrices("m")->asArray().empty());
  // Outside 1 to totalFrames an existing path has no entry.
  p.currentFrame = 5;
  EXPECT_EQ(p.getCurrentPoints("p"), nullptr);
  p.currentFrame = 0;
  EXPECT_EQ(p.getCurrentCircles("c"), nullptr);
}

}  // namespace
}  // namespace velmiro::timeline
