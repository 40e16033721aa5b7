#include <gtest/gtest.h>

#include <vector>

#include "vavuzav/config/DevConfigTools.hpp"
#include "vavuzav/config/core/DevConfig_individual.hpp"
#include "vavuzav/online/socket/SocketConfig.hpp"

namespace {

using vavuzav::config::DevConfigTools;

TEST(DevConfigTools, QuestIdsAreMixedRadixInThirtyTwoBits) {
  EXPECT_EQ(DevConfigTools::convertToQuestId(1, 2, 3), 1002003);
  EXPECT_EQ(DevConfigTools::convertToMultiNormalQuestId(12, 34, 56), 12034056);
  EXPECT_EQ(DevConfigTools::convertToChallengeDungeonEventQuestCompositeId(7, 4), 7004);
  EXPECT_EQ(DevConfigTools::convertToChallengeDungeonEventId(123), 123);
  // 3000 x 1000 x 1000 does not fit: it wraps modulo 2^32 as every integer.
  EXPECT_EQ(DevConfigTools::convertToQuestId(3000, 0, 0), -1294967296);
}

TEST(DevConfigTools, DummyCharacterManaNodes) {
  // Board 1 of character 10 starts at (10 x 10 + 1) x 200.
  EXPECT_EQ(DevConfigTools::getDummyManaNodeIds(10, {{1, 3}, {5, 6}}), (std::vector<lang::Int>{20201, 20202, 20205}));
  EXPECT_EQ(DevConfigTools::getDummyManaNodeIds(10, {{5, 6}, {1, 2}}), (std::vector<lang::Int>{20205, 20201}));
  EXPECT_TRUE(DevConfigTools::getDummyManaNodeIds(10, {{3, 3}, {4, 2}}).empty());
}

TEST(DevConfigTools, FakeServerSettingsAreMadeOnceAndShared) {
  ASSERT_NE(DevConfigTools::dummyRemoteConfig, nullptr);
  EXPECT_EQ(DevConfigTools::dummyRemoteConfig->socket, vavuzav::online::socket::SocketConfig("127.0.0.1", 9090));
  EXPECT_EQ(vavuzav::online::socket::SocketConfig::LOCALHOST_CONFIG,
            vavuzav::online::socket::SocketConfig("localhost", 9090));
  // Every build of the offline variant carries the same settings object.
  vavuzav::config::core::DevConfig_individual a;
  vavuzav::config::core::DevConfig_individual b;
  using Dummy = vavuzav::config::kind::RemoteKind::DummyRemote;
  EXPECT_EQ(a.remote.as<Dummy>().config, DevConfigTools::dummyRemoteConfig);
  EXPECT_EQ(b.remote.as<Dummy>().config, DevConfigTools::dummyRemoteConfig);
}

}  // namespace
