// Movies: nested clip occurrences paired with playheads by place from one
// update to the next, the movie playhead driving its animation, sound
// players reaching nested clips, and the sounds of occurrences that leave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "velmiro/animation/parts/PartsAnimation.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"
#include "velmiro/animation/support/DisplayFixtures.hpp"
#include "velmiro/movie/MovieAnimation.hpp"
#include "velmiro/movie/MoviePlayhead.hpp"
#include "velmiro/movie/PartsAnimationMovieElement.hpp"
#include "velmiro/timeline/support/TimelineJson.hpp"

namespace velmiro::movie {
namespace {

using namespace velmiro::animation::parts::testing;
using animation::parts::PartsAnimation;
using animation::parts::PartStateKind;
using animation::testing::StandInProvider;
using timeline::testing::RecordingSoundPlayer;
using timeline::testing::sequence;
using timeline::testing::sound;
using timeline::testing::timelineJson;

std::string held(lang::Int first, PartStateKind kind, lang::Int id, lang::Int frames) {
  return segment(s(first, kind), id, {key(t(frames), m(0))});
}

// A clip of three frames showing img/a, looping (no code at its end), with
// a tracked sound on frames 2 and 3; the movie shows it through three
// segments: A on frames 1-2, B on 1-4, C on 4-5.
LayoutText movie(const std::vector<std::string>& clipSounds, const std::vector<std::string>& ownSounds = {}) {
  LayoutText layout;
  layout.a = "[0]";
  layout.o = "[2]";
  layout.i = R"([{"p":"img/a"}])";
  layout.m = list({clip({held(0, PartStateKind::Image, 0, 3)}, 3,
                        timelineJson({sequence("c", "pass", 1, 3)}, clipSounds), "[1]", "[0]", "clip/c")});
  layout.g = list({graphic(
      {held(0, PartStateKind::Movie, 0, 2), held(0, PartStateKind::Movie, 0, 4), held(3, PartStateKind::Movie, 0, 2)},
      5)});
  layout.l = timelineJson({sequence("main", "pass", 1, 5)}, ownSounds);
  return layout;
}

std::shared_ptr<StandInProvider> provider() {
  auto p = std::make_shared<StandInProvider>();
  p->addImage("img/a", 4, 4);
  return p;
}

// The frame each slot shows, 0 for a hidden one.
std::vector<lang::Int> slots(const MovieAnimation& a) {
  std::vector<lang::Int> out;
  for (const auto& c : a.children()) {
    const auto& slot = dynamic_cast<const PartsAnimation&>(*c);
    out.push_back(slot.visible ? slot.currentFrame() : 0);
  }
  return out;
}

TEST(MoviePlayhead, OccurrencesThatStayPlayOnAndNewOnesStartAtFrameOne) {
  MoviePlayhead movieHead(animation::testing::movieSource("test/movie", movie({})));
  auto p = provider();
  const auto& a = movieHead.getAnimation(p);
  EXPECT_EQ(movieHead.getAnimation(std::make_shared<StandInProvider>()).get(), a.get());
  EXPECT_EQ(a->get_path(), "test/movie");
  // Nothing until the first synchronisation; slots start hidden.
  EXPECT_EQ(slots(*a), (std::vector<lang::Int>{0, 0}));
  a->synchronize();
  EXPECT_EQ(slots(*a), (std::vector<lang::Int>{1, 1}));
  // Each step: advance, then synchronise.
  const std::vector<std::vector<lang::Int>> expected = {
      {2, 2},  // frame 2: A and B play on
      {3, 0},  // frame 3: A left; B, now first in draw order, keeps its playhead
      {1, 1},  // frame 4: B looped back to 1; C is new
      {2, 0},  // frame 5: C alone, on its own playhead
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    movieHead.advanceFrame();
    a->synchronize();
    EXPECT_EQ(movieHead.currentFrame(), static_cast<lang::Int>(i) + 2);
    EXPECT_EQ(slots(*a), expected[i]) << "frame " << i + 2;
  }
  // Reset: every playhead back to 1, the movie's too.
  movieHead.reset();
  a->synchronize();
  EXPECT_EQ(movieHead.currentFrame(), 1);
  EXPECT_EQ(slots(*a), (std::vector<lang::Int>{1, 1}));
  // A hidden movie animation is laid out too; a frame past the movie's
  // last changes nothing.
  a->visible = false;
  movieHead.advanceFrame();
  a->synchronize();
  EXPECT_EQ(a->currentFrame(), 2);
  a->playhead->setCurrentFrame(5);
  a->playhead->currentFrame = 9;
  a->synchronize();
  EXPECT_EQ(a->currentFrame(), 2);
}

TEST(MoviePlayhead, SwappedOccurrencesKeepTheirPlayheadsAndOverflowIsSkipped) {
  MoviePlayhead movieHead(animation::testing::movieSource("test/movie", movie({})));
  const auto& a = movieHead.getAnimation(provider());
  PartsAnimationMovieElement& element = *a->imageProvider().movies[0];
  ASSERT_EQ(element.maxNumber, 2);
  const double placeA = 11;
  const double placeB = 22;
  EXPECT_EQ(element.fetchDisplayObject(placeA), 0);
  EXPECT_EQ(element.fetchDisplayObject(placeB), 1);
  // A third occurrence in one update finds no slot.
  EXPECT_EQ(element.fetchDisplayObject(33), -1);
  element.completeUpdate();
  const timeline::Playhead* ofA = &element.playheadOfSlot(0);
  const timeline::Playhead* ofB = &element.playheadOfSlot(1);
  element.advanceFrame();
  element.advanceFrame();
  element.fetchDisplayObject(placeB);
  element.fetchDisplayObject(placeA);
  element.completeUpdate();
  EXPECT_EQ(&element.playheadOfSlot(0), ofB);
  EXPECT_EQ(&element.playheadOfSlot(1), ofA);
  EXPECT_EQ(ofA->currentFrame, 3);
  EXPECT_EQ(ofB->currentFrame, 3);
}

TEST(MoviePlayhead, SoundPlayersReachNestedClipsAndLeavingOccurrencesFallSilent) {
  // The movie's own timeline has no sounds; its nested clip has one on
  // frames 2 and 3.
  MoviePlayhead movieHead(animation::testing::movieSource("test/movie", movie({sound("se/loop", 2, 4)})));
  auto player = std::make_shared<RecordingSoundPlayer>();
  // Set before the animation is made: handed to it when it is.
  movieHead.setSoundPlayer(player);
  const auto& a = movieHead.getAnimation(provider());
  a->synchronize();
  movieHead.advanceFrame();
  a->synchronize();
  const std::vector<std::string> started = player->take();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].rfind("play se/loop", 0), 0u);
  EXPECT_EQ(started[1].rfind("play se/loop", 0), 0u);
  // Frame 3: A's occurrence leaves; its sound stops, B's plays on.
  movieHead.advanceFrame();
  a->synchronize();
  EXPECT_EQ(player->take(), std::vector<std::string>{"stop #1"});
}

}  // namespace
}  // namespace velmiro::movie
