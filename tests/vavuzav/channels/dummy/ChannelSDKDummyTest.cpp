// The dummy channel: every login step answers at once with "", it counts
// as logged in and answered, and has no login data before or after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/channels/dummy/ChannelSDKDummy.hpp"

namespace vavuzav::channels::dummy {
namespace {

using Lines = std::vector<std::string>;

TEST(ChannelSDKDummyTest, EveryStepAnswersAtOnceWithEmptyTextAndNothingIsKept) {
  dummy::ChannelSDKDummy channel;
  Lines answers;
  auto record = [&answers](const char* step) {
    return [&answers, step](const std::string& id) { answers.push_back(std::string(step) + ":" + id); };
  };
  int ready = 0;
  channel.sdkInit("ignored", [&] { ++ready; });
  channel.sdKAgreePrivacyComplete(record("agreed"));
  channel.sdkLogin(record("login"));
  channel.sdkLoginManual(record("manual"));
  channel.startLoginServer(record("server"));
  EXPECT_EQ(ready, 1);
  // Each in the same call, in order.
  EXPECT_EQ(answers, (Lines{"agreed:", "login:", "manual:", "server:"}));
  EXPECT_TRUE(channel.isSDKLoginOk());
  EXPECT_TRUE(channel.isServerloginResponsed());
  EXPECT_TRUE(channel.getResponeLoginData().isNone());
  EXPECT_TRUE(channel.getResponeLoginReportData().isNone());
  EXPECT_FALSE(channel.isRealSDK());
  EXPECT_EQ(channel.getLoginReportPath(), "");
  EXPECT_EQ(channel.getLogoutReportPath(), "");
}

}  // namespace
}  // namespace vavuzav::channels::dummy
