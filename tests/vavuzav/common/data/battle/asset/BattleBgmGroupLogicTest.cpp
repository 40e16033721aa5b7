// A floor's battle music: the lists each group kind builds, the track for
// every kind and phase, the fanfare and what is booked.
#include "vavuzav/common/data/battle/asset/BattleBgmGroupLogic.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/common/data/battle/EnemyFixtures.hpp"

namespace {

using namespace vavuzav::common::data::battle::asset;
using Kind = vavuzav::scene::battle::battle::sound::BattleBgmKind;
using Phase = vavuzav::scene::battle::battle::sound::BattleBgmPhase;

// A typed None is kept here because the tests compare resolveBgm results against a
// lang::Option<std::string>.
const lang::Option<std::string> kNone = lang::None;
lang::Option<std::string> track(const char* path) { return lang::Some(std::string(path)); }

// Wraps the kind in Some; the floor without a group passes lang::None to the constructor instead.
BattleBgmGroupLogic group(BattleBgmGroupKind kind) { return BattleBgmGroupLogic(lang::Some(BattleBgmGroupValues{kind})); }

// Runs resolvePathCollection on a fresh builder, so the lines belong to this one call. They keep
// booking order and carry a type prefix: path "n0" is read back as "bgm n0".
std::vector<std::string> booked(const BattleBgmGroupLogic& logic) {
  vztest::RecordingBuilder builder;
  logic.resolvePathCollection(builder);
  return builder.lines;
}

TEST(BattleBgmGroupLogic, AFloorWithoutAGroupPlaysAndBooksNothing) {
  const BattleBgmGroupLogic none(lang::None);
  // Battle is tried with both values of its flag, since the flag selects between boss and normal
  // music.
  for (const Kind& kind : {Kind(Kind::Battle{true}), Kind(Kind::Battle{false}), Kind(Kind::Tsunagi{}),
                           Kind(Kind::Fanfare{})}) {
    EXPECT_EQ(none.resolveBgm(kind, Phase::Default), kNone) << lang::show(kind);
  }
  EXPECT_TRUE(booked(none).empty());
  EXPECT_FALSE(none.useGeneralTsunagi);
}

TEST(BattleBgmGroupLogic, PrefixGroupsPlayTheirSuffixedPaths) {
  const auto tsunagi = group(BattleBgmGroupKind::NormalAndTsunagi{{"bgm/q1"}});
  // This group has no boss list, so a battle flagged true falls back to the normal track.
  EXPECT_EQ(tsunagi.resolveBgm(Kind::Battle{true}, Phase::Default), track("bgm/q1_normal"));
  // A prefix yields a single track per list, so phase 3 still gets the one tsunagi path.
  EXPECT_EQ(tsunagi.resolveBgm(Kind::Tsunagi{}, Phase{3}), track("bgm/q1_tsunagi"));
  // The fanfare is a shared path that is not built from the prefix, and it is missing from the
  // booked list below.
  EXPECT_EQ(tsunagi.resolveBgm(Kind::Fanfare{}, Phase{2}), track("bgm/common/vantorel_battle_fanfare"));
  EXPECT_EQ(booked(tsunagi), (std::vector<std::string>{"bgm bgm/q1_normal", "bgm bgm/q1_tsunagi"}));

  const auto boss = group(BattleBgmGroupKind::NormalAndBoss{{"bgm/q2"}});
  EXPECT_EQ(boss.resolveBgm(Kind::Battle{true}, Phase::Default), track("bgm/q2_boss"));
  EXPECT_EQ(boss.resolveBgm(Kind::Battle{false}, Phase::Default), track("bgm/q2_normal"));
  // The tsunagi path is booked for this kind as well, and the boss path comes last.
  EXPECT_EQ(booked(boss),
            (std::vector<std::string>{"bgm bgm/q2_normal", "bgm bgm/q2_tsunagi", "bgm bgm/q2_boss"}));
}

TEST(BattleBgmGroupLogic, CustomListsAreIndexedByPhaseAndHeldAtTheLast) {
  BattleBgmCustomPaths paths;
  paths.normal_path = lang::Some(std::vector<std::string>{"n0", "n1", "n2"});
  paths.tsunagi_path = lang::Some(std::vector<std::string>{"t0"});
  paths.boss_path = lang::Some(std::vector<std::string>{});
  const auto custom = group(BattleBgmGroupKind::Custom{paths});
  // A phase past the end holds the last entry, so 7 gives "n2" from three entries, and a negative
  // phase is held at the first, so -1 gives "n0".
  const struct {
    lang::Int phase;
    const char* normal;
  } phases[] = {{0, "n0"}, {1, "n1"}, {2, "n2"}, {7, "n2"}, {-1, "n0"}};
  for (const auto& p : phases) {
    // An empty boss list is no boss music: the normal track is played.
    EXPECT_EQ(custom.resolveBgm(Kind::Battle{true}, Phase{p.phase}), track(p.normal)) << p.phase;
    EXPECT_EQ(custom.resolveBgm(Kind::Tsunagi{}, Phase{p.phase}), track("t0")) << p.phase;
  }
  EXPECT_FALSE(custom.useGeneralTsunagi);
  // The empty boss list adds no line, and the fallback to normal does not book a normal track
  // twice.
  EXPECT_EQ(booked(custom), (std::vector<std::string>{"bgm n0", "bgm n1", "bgm n2", "bgm t0"}));

  BattleBgmCustomPaths noNormal;
  noNormal.tsunagi_path = lang::Some(std::vector<std::string>{"t"});
  noNormal.boss_path = lang::Some(std::vector<std::string>{"b"});
  const auto general = group(BattleBgmGroupKind::CustomGeneralTsunagi{noNormal});
  EXPECT_TRUE(general.useGeneralTsunagi);
  // The prefix group above has a fanfare, but this custom group yields none.
  EXPECT_EQ(general.resolveBgm(Kind::Fanfare{}, Phase::Default), kNone);
  // With no normal list, an ordinary battle stays silent; it does not borrow the boss track "b".
  EXPECT_EQ(general.resolveBgm(Kind::Battle{false}, Phase::Default), kNone);
  EXPECT_EQ(general.resolveBgm(Kind::Battle{true}, Phase::Default), track("b"));
}

}  // namespace
