// The share audiences: the full list is fresh each call, only random
// invitations are reset when a room is resumed, and each audience has its icon.
#include <gtest/gtest.h>

#include <string_view>

#include "support/Raised.hpp"
#include "vavuzav/common/data/cooperation/RoomShareTypeTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::cooperation::RoomShareType;
using vavuzav::common::data::cooperation::RoomShareTypeTools;
using vavuzav::error::ClientError;

TEST(RoomShareTypeTools, CreateAllGivesAFreshListInCodeOrder) {
  auto first = RoomShareTypeTools::createAll();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].value, 1);
  EXPECT_EQ(first[1].value, 2);
  EXPECT_EQ(first[2].value, 3);
  // If both calls shared one list, emptying this one would leave the next call with nothing.
  first.clear();
  EXPECT_EQ(RoomShareTypeTools::createAll().size(), 3u);
}

TEST(RoomShareTypeTools, ResetAndIconByValue) {
  struct Case {
    lang::Int value;
    bool reset;
    std::string_view icon;
  };
  // The flag and the icon of one audience stand in one row, so a new audience needs a row here as
  // well as a new size in the list test.
  const Case cases[] = {
      {1, false, "scene/general/sprite_sheet/vector_icon-assets/mutual_follow_arrow"},
      {2, false, "scene/general/sprite_sheet/vector_icon-assets/follower_arrow"},
      {3, true, "scene/general/sprite_sheet/vector_icon-assets/random_invitation"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoomShareTypeTools::needResetWhenRoomResumed(RoomShareType{c.value}), c.reset) << c.value;
    EXPECT_EQ(RoomShareTypeTools::getImagePath(RoomShareType{c.value}), lang::Some(c.icon)) << c.value;
  }
  // The values 0 and 4 lie just outside the known range of 1 to 3. An unknown audience simply has
  // no icon, whereas asking for its reset rule raises an error.
  for (const lang::Int other : {0, 4, -1}) {
    EXPECT_TRUE(RoomShareTypeTools::getImagePath(RoomShareType{other}).isNone()) << other;
  }
}

TEST(RoomShareTypeTools, AnUnknownValueHasNoResetRule) {
  // The lambda delays the call so that the helper can catch what it throws and hand it back for
  // inspection. The rejected value, 0, is part of the message.
  const auto e = vztest::raised<ClientError>([] { RoomShareTypeTools::needResetWhenRoomResumed(RoomShareType{0}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3073);
  EXPECT_EQ(e->messageText(), "为定义用于 RoomShareType(0) 的重置信息");
}

}  // namespace
