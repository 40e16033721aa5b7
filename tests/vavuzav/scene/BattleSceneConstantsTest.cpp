// The battle scene's computed constants: the flip-button sectors, the music
// of a phase, the prebuilt states and the values derived from others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "vavuzav/common/data/MasterConstants.hpp"
#include "vavuzav/common/geom/Vector2D.hpp"
#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/scene/battle/battle/BattleConstants.hpp"
#include "vavuzav/scene/battle/battle/sound/BattleBgmPhaseTools.hpp"
#include "vavuzav/scene/battle/battle/zone/transitPod/TransitPodStateDefaults.hpp"
#include "vavuzav/scene/battle/battle/zone/yakumono/breakableBlock/BreakableBlockImpl.hpp"
#include "vavuzav/scene/battle/viewInput/processor/flipButton/FlipButtonProcessorImpl.hpp"
#include "vavuzav/scene/character/state/PartyStateRemoveKey.hpp"
#include "vavuzav/scene/characterGet/joinMovie/JoinMovieConfigs.hpp"

namespace {

using vavuzav::common::geom::Vector2D;
using vavuzav::scene::battle::viewInput::processor::flipButton::FlipButtonProcessorImpl;

// Whether d lies between start and end: the two angles around it add up to
// the sector's width.
bool inSector(const Vector2D& start, const Vector2D& end, double width, const Vector2D& d) {
  // This relies on angleBetween giving an angle without sign. Inside the sector the two parts add
  // up to the width; outside they overshoot it: for a width of 1.15 and a direction 0.5 before the
  // start, 0.5 + 1.65 = 2.15. The tolerance takes up rounding.
  return std::abs(Vector2D::angleBetween(start, d) + Vector2D::angleBetween(d, end) - width) < 1e-5;
}

TEST(FlipButtonSectors, CoverEveryDirectionButTheDownwardOnes) {
  const auto& s = FlipButtonProcessorImpl::sectors();
  // Neighbouring sectors share an edge exactly, so no direction falls between 1 and 2 or between 2
  // and 3.
  EXPECT_EQ(s.V21, s.V10);
  EXPECT_EQ(s.V31, s.V20);
  EXPECT_NEAR(s.R1, 1.65806, 1e-5);
  EXPECT_NEAR(s.R2, 1.15192, 1e-5);
  EXPECT_NEAR(s.R1, s.R3, 1e-5);
  // 95 + 66 + 95 degrees, and 104 for the gap below.
  const double gap = Vector2D::angleBetween(s.V11, s.V30);
  // The four angles fill the circle once: 1.65806 + 1.15192 + 1.65806 + 1.81514 = 6.28318.
  // Overlapping sectors or a second gap would break the sum.
  EXPECT_NEAR(s.R1 + s.R2 + s.R3 + gap, 2 * vavuzav::common::math::MathCompat::P_PI, 1e-5);
  struct Case {
    Vector2D direction;
    int sector;  // 0: none
  };
  // The last four rows close in on the edges of the lower gap: one lies between 29 and 46 degrees,
  // the other between 132 and 149. Moving either edge past these directions changes a row's
  // sector.
  const Case cases[] = {
      {{0, -1}, 2},          // straight up (y grows downwards)
      {{-1, 0}, 1},          // left
      {{1, 0}, 3},           // right
      {{0, 1}, 0},           // straight down
      {Vector2D::polar(1, -1.2), 2},
      {Vector2D::polar(1, 2.6), 1},   // 149 degrees: down-left, still sector 1
      {Vector2D::polar(1, 0.5), 3},   // 29 degrees: down-right, still sector 3
      {Vector2D::polar(1, 2.3), 0},   // 132 and 46 degrees: in the gap
      {Vector2D::polar(1, 0.8), 0},
  };
  for (const auto& c : cases) {
    // The sectors are asked in order, so a direction on a shared edge would count for the lower
    // number. No case lies on one.
    const int found = inSector(s.V10, s.V11, s.R1, c.direction)   ? 1
                      : inSector(s.V20, s.V21, s.R2, c.direction) ? 2
                      : inSector(s.V30, s.V31, s.R3, c.direction) ? 3
                                                                  : 0;
    EXPECT_EQ(found, c.sector) << c.direction.x << "," << c.direction.y;
  }
  // The same functions give the same bits later.
  EXPECT_EQ(Vector2D::polar(1, FlipButtonProcessorImpl::V30_ANGLE), s.V30);
  // This comparison is exact, unlike those above, so the angle has to be computed in the same way
  // both times.
  EXPECT_EQ(Vector2D::angleBetween(s.V30, s.V31), s.R3);
}

// The phase serves as an index into the list, with Default as 0. Past the end it stays at the last
// entry: phase 5 of two entries gives index 1.
TEST(BattleBgmPhase, PhasePicksItsEntryOrTheLast) {
  using vavuzav::scene::battle::battle::sound::BattleBgmPhase;
  using vavuzav::scene::battle::battle::sound::BattleBgmPhaseTools;
  const std::vector<std::string> two{"first", "second"};
  EXPECT_EQ(BattleBgmPhaseTools::pick(two, BattleBgmPhase::Default), "first");
  EXPECT_EQ(BattleBgmPhaseTools::pick(two, BattleBgmPhase{1}), "second");
  EXPECT_EQ(BattleBgmPhaseTools::pick(two, BattleBgmPhase{5}), "second");
  // An empty list has no last entry to fall back on, so the answer is no value.
  EXPECT_EQ(BattleBgmPhaseTools::pick(std::vector<std::string>{}, BattleBgmPhase::Default), std::nullopt);
  // Only the upper end is clamped: a negative phase gives nothing, not the first entry.
  EXPECT_EQ(BattleBgmPhaseTools::pick(two, BattleBgmPhase{-1}), std::nullopt);
}

TEST(BattleConstants, DerivedValues) {
  using vavuzav::scene::battle::battle::BattleConstants;
  EXPECT_EQ(BattleConstants::AUTOPLAY_FLIPPER_WIDTH, BattleConstants::FLIPPER_IMAGE_WIDTH - 10);
  // The angles are in radians and compared exactly, to the last bit: this one is a quarter of pi,
  // the guide's minimum is minus two thirds of pi (-120 degrees) and its maximum a seventh of pi.
  EXPECT_EQ(BattleConstants::DAMAGE_EFFECT_TO_HOSTILE_RANDOM_ANGLE_MAX, 0.7853981633974483);
  EXPECT_EQ(BattleConstants::FLIPPER_GUIDE_MIN_RAD, -2.0943951023931953);
  EXPECT_EQ(BattleConstants::FLIPPER_GUIDE_MAX_RAD, 0.4487989505128276);
  using vavuzav::scene::battle::battle::zone::yakumono::breakableBlock::BreakableBlockImpl;
  const auto& required = vavuzav::common::data::MasterConstants::YAKUMONO_REQUIRED_SEQUENCE_NAMES;
  // The state names of the block and the list of required sequences are kept in two places. A
  // state renamed in one of them alone fails here.
  for (auto id : {BreakableBlockImpl::STATE_ID_TOUCH, BreakableBlockImpl::STATE_ID_OPEN, BreakableBlockImpl::STATE_ID_CLOSE}) {
    EXPECT_NE(std::find(required.begin(), required.end(), id), required.end()) << id;
  }
}

TEST(BattleSceneStates, PrebuiltValues) {
  using vavuzav::scene::battle::battle::zone::transitPod::TransitPodState;
  using vavuzav::scene::battle::battle::zone::transitPod::TransitPodStateDefaults;
  // The prebuilt opening state starts from 0.
  EXPECT_EQ(TransitPodStateDefaults::TRANSIT_POD_STATE_OPENING(), TransitPodState(TransitPodState::Opening{0}));
  EXPECT_TRUE(TransitPodStateDefaults::TRANSIT_POD_STATE_INVALID().is<TransitPodState::Invalid>());
  // The first key drawn is the one that stands for none; later keys differ.
  using vavuzav::scene::character::state::PartyStateRemoveKey;
  EXPECT_NE(PartyStateRemoveKey::next(), PartyStateRemoveKey::none());
  using vavuzav::scene::characterGet::joinMovie::JoinMovieConfigs;
  // Only the two ends of the label list are checked: the first has no duplicated pose, the last
  // names the fifth.
  EXPECT_FALSE(JoinMovieConfigs::labels.front().duplicatedPoseLabel.has_value());
  EXPECT_EQ(JoinMovieConfigs::labels.back().duplicatedPoseLabel, "duplicated_pose_5");
}

}  // namespace
