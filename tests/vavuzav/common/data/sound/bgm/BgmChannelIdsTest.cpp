// The music channels: both, the main one first.
#include <gtest/gtest.h>

#include "vavuzav/common/data/sound/bgm/BgmChannelIds.hpp"

namespace {

namespace bgm = vavuzav::common::data::sound::bgm;

TEST(BgmChannelIds, MainBeforeSub) {
  ASSERT_EQ(bgm::allIds.size(), 2u);
  EXPECT_EQ(bgm::allIds[0], bgm::BgmChannelId::Main);
  EXPECT_EQ(bgm::allIds[1], bgm::BgmChannelId::Sub);
  EXPECT_EQ(bgm::allIds[0].value, 0);
  EXPECT_EQ(bgm::allIds[1].value, 1);
}

}  // namespace
