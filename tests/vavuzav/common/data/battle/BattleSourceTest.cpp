// The participants of a battle and their autoplay settings: the speed kept
// at or below the allowed level, autoplay and battle speed, the single-play
// participant, participant order and the co-op participant lists.
#include "vavuzav/common/data/battle/BattleSource.hpp"

#include <gtest/gtest.h>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/AutoSpeedLevelTools.hpp"
#include "vavuzav/common/data/battle/BattleAutoplayData.hpp"
#include "vavuzav/common/data/battle/MultiBattleSource.hpp"
#include "vavuzav/common/data/character/support/MemberFixture.hpp"
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using vavuzav::common::data::player::ViewerId;

// Goes through the four-argument constructor, the place where the requested speed is held to the
// allowed one. The skill mode is fixed at 1 because the tests that use this helper do not look at
// it.
BattleAutoplayData autoplay(bool button, lang::Int requested, lang::Int allowed) {
  return BattleAutoplayData(AutoButtonMode{button}, AutoSkillMode{1}, AutoSpeedLevel{requested},
                            AutoSpeedLevel{allowed});
}

// Normalized levels decide which side is lower, but the raw value of that side is what is kept.
// For {2, 7} the allowed 7 counts as 1, which is below 2, so 7 itself is stored. For {-1, 0} the
// allowed 0 wins, so a negative request does not pass as lower than manual.
TEST(BattleAutoplayData, SpeedIsTheLowerOfRequestedAndAllowedComparedNormalized) {
  const struct {
    lang::Int requested, allowed, kept;
  } cases[] = {
      {2, 1, 1}, {1, 2, 1}, {0, 2, 0}, {2, 2, 2},
      // 7 counts as 1: against allowed 1 the tie keeps the requested value
      // itself; against allowed 2 it is lower and kept as given.
      {7, 1, 7}, {7, 2, 7}, {1, 7, 1}, {2, 7, 7}, {-1, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(autoplay(true, c.requested, c.allowed).autoSpeedLevel.value, c.kept) << c.requested << " " << c.allowed;
    // The allowed level is stored as given, even when it is an odd value such as 7.
    EXPECT_EQ(autoplay(true, c.requested, c.allowed).allowedAutoSpeedLevel.value, c.allowed);
  }
  EXPECT_EQ(AutoSpeedLevelTools::normalize(AutoSpeedLevel{5}), 1);
  EXPECT_EQ(AutoButtonModeTools::inverted(AutoButtonMode::Hidden), AutoButtonMode::Enabled);
}

// Autoplay needs both the button and a speed other than 0. The battle runs at 2 only while
// autoplaying at level 2: {false, 2} stays at 1 because the button is off, and {true, 9} autoplays
// at 1 because 9 is no known level.
TEST(BattleAutoplayData, AutoplayAndBattleSpeedFollowTheButtonAndTheSpeed) {
  const struct {
    bool button;
    lang::Int speed;
    bool autoplaying;
    lang::Int battleSpeed;
  } cases[] = {
      {false, 0, false, 1}, {false, 1, false, 1}, {false, 2, false, 1}, {true, 0, false, 1},
      {true, 1, true, 1},   {true, 2, true, 2},   {true, 9, true, 1},
  };
  for (const auto& c : cases) {
    BattleAutoplayData data;
    // Fields are assigned directly because the four-argument constructor could replace the speed
    // under test.
    data.autoButtonMode = AutoButtonMode{c.button};
    data.autoSpeedLevel = AutoSpeedLevel{c.speed};  // as read back, unclamped
    EXPECT_EQ(data.isAutoplaying(), c.autoplaying) << c.button << " " << c.speed;
    EXPECT_EQ(data.getBattleSpeed(), c.battleSpeed) << c.button << " " << c.speed;
  }
}

TEST(BattleAutoplayData, StartAutoEngagesTheButtonAndLiftsManualOnly) {
  BattleAutoplayData defaults = BattleAutoplayData::getDefaultAutoplayData();
  EXPECT_EQ(defaults.autoButtonMode, AutoButtonMode::Hidden);
  EXPECT_EQ(defaults.autoskillMode.value, 0);
  EXPECT_EQ(defaults.autoSpeedLevel, AutoSpeedLevel::X1);
  EXPECT_EQ(defaults.allowedAutoSpeedLevel, AutoSpeedLevel::X1);
  EXPECT_FALSE(defaults.isAutoplaying());
  EXPECT_EQ(defaults.getBattleSpeed(), 1);
  defaults.startAuto();
  EXPECT_TRUE(defaults.isAutoplaying());
  EXPECT_EQ(defaults.getBattleSpeed(), 1);

  // The allowed level 2 does not raise the requested 0, so this starts as manual with the button
  // off. startAuto must change both, since speed 0 would not autoplay even with the button on.
  BattleAutoplayData manual = autoplay(false, 0, 2);
  EXPECT_EQ(manual.autoSpeedLevel, AutoSpeedLevel::Manual);
  manual.startAuto();
  EXPECT_EQ(manual.autoButtonMode, AutoButtonMode::Enabled);
  EXPECT_EQ(manual.autoSpeedLevel, AutoSpeedLevel::X1);

  // The allowed level is not consulted.
  BattleAutoplayData fast;
  fast.autoSpeedLevel = AutoSpeedLevel::X2;
  fast.startAuto();
  EXPECT_EQ(fast.autoSpeedLevel, AutoSpeedLevel::X2);
  EXPECT_EQ(fast.getBattleSpeed(), 2);
}

// The single-play factory makes a host without a viewer id; both are overwritten to get a co-op
// participant with the given id, or with none.
BattleSource participant(const std::string& id, lang::Option<ViewerId> viewer) {
  BattleSource s = BattleSource::createForSingleBatttle({id}, {}, BattleAutoplayData::getDefaultAutoplayData());
  s.isHost = false;
  s.viewerId = viewer;
  return s;
}

// The order is by the ids' character codes, with exact results of -1, 0 and 1. "Z" (90) comes
// before "a" (97), a prefix comes before the longer id, and "b" follows "abc" because the first
// differing character outweighs length.
TEST(BattleSource, SinglePlayParticipantAndOrderByCharacterCodes) {
  const BattleSource single =
      BattleSource::createForSingleBatttle({"c1"}, {}, BattleAutoplayData::getDefaultAutoplayData());
  EXPECT_EQ(single.id.value, "c1");
  EXPECT_TRUE(single.isHost);
  EXPECT_EQ(single.username, "---");
  EXPECT_EQ(single.playerRoleKind.value, 1);
  EXPECT_EQ(single.viewerId, lang::None);
  EXPECT_EQ(single.entryTime, lang::None);

  const struct {
    const char* a;
    const char* b;
    lang::Int order;
  } cases[] = {{"abc", "abc", 0}, {"Z", "a", -1}, {"a", "Z", 1}, {"ab", "abc", -1}, {"b", "abc", 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(BattleSource::compare(participant(c.a, lang::None), participant(c.b, lang::None)), c.order)
        << c.a << " " << c.b;
  }
}

// Mates keep the order they were passed in, sorted neither by id nor by viewer id: "b" with 20
// stays ahead of "a" with 10. The viewer id list leaves out the local player, so it is empty when
// playing alone although "me" has id 1.
TEST(MultiBattleSource, SourcesListTheLocalPlayerFirstAndMatesNeedViewerIds) {
  const BattleSource me = participant("me", lang::Some(ViewerId{1}));
  const MultiBattleSource alone(me, {}, {});
  ASSERT_EQ(alone.sources.size(), 1u);
  EXPECT_EQ(alone.sources[0], me);
  EXPECT_TRUE(alone.getMatesViewerIds().empty());

  const MultiBattleSource three(
      me, {participant("b", lang::Some(ViewerId{20})), participant("a", lang::Some(ViewerId{10}))}, {});
  ASSERT_EQ(three.sources.size(), 3u);
  EXPECT_EQ(three.sources[1].id.value, "b");
  EXPECT_EQ(three.sources[2].id.value, "a");
  const auto ids = three.getMatesViewerIds();
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0].value, 20);
  EXPECT_EQ(ids[1].value, 10);

  const MultiBattleSource missing(
      me,
      {participant("x", lang::Some(ViewerId{2})), participant("y", lang::None), participant("z", lang::Some(ViewerId{3}))},
      {});
  // One mate without a viewer id fails the whole call instead of being skipped, even with valid
  // mates on both sides. Building the source does not fail; only asking for the ids does.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { (void)missing.getMatesViewerIds(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 15100);
  EXPECT_EQ(e->internalMessage(), lang::Some(std::string("ViewerId未知")));
}

TEST(BattleSource, EachCallGivesANewPartyLogicOverTheParticipantsParty) {
  const auto assets = vztest::memberAssets();
  vavuzav::common::data::party::BattleParty record;
  // Only the first of three slots is filled, so the last check can show that an empty slot gives
  // an empty result and no error.
  record.characters = {lang::Some(vztest::memberRecord(1001)), lang::None, lang::None};
  const BattleSource s =
      BattleSource::createForSingleBatttle({"c1"}, record, BattleAutoplayData::getDefaultAutoplayData());
  const auto first = s.getPartyLogic(assets);
  const auto second = s.getPartyLogic(assets);
  ASSERT_TRUE(first && second);
  // Comparing the shared pointers compares addresses: the two calls must return separate objects,
  // not one cached logic.
  EXPECT_NE(first, second);
  ASSERT_TRUE(first->getMainCharacter(0));
  EXPECT_EQ(first->getMainCharacter(0)->id, 1001);
  EXPECT_FALSE(first->getMainCharacter(1));
}

}  // namespace
