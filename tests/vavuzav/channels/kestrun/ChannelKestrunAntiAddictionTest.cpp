// The rules for guests and minors over the channel endpoints' records: the
// play-time thresholds around the limit, guests, exempt accounts, missing
// members and data, and the payment notices.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "vavuzav/channels/kestrun/ChannelKestrunAntiAddiction.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::channels::kestrun {
namespace {

using registry::ValueTree;
using Rules = ChannelKestrunAntiAddiction;

// The rules take both records as options, so a parsed record is wrapped here and lang::None stands
// for one that never arrived.
lang::Option<ValueTree> json(const std::string& text) { return lang::Some(registry::parseJson(text)); }

// Builds a report record with the times nested under "data", as the login record has its members.
// Both times are in seconds.
lang::Option<ValueTree> report(long long onlineTime, long long limitTime) {
  return json("{\"data\":{\"onlineTime\":" + std::to_string(onlineTime) + ",\"limitTime\":" +
              std::to_string(limitTime) + "}}");
}

// The warning and the stop carry the same text and differ in the flag and the number after it, so
// the tests compare whole verdicts rather than texts.
const GameTimeVerdict kNothing{"", true, 0};
const GameTimeVerdict kWarning{std::string(Rules::PLAY_TIME_TIP), true, 3};
const GameTimeVerdict kStop{std::string(Rules::PLAY_TIME_TIP), false, 0};

TEST(ChannelKestrunAntiAddictionTest, AMinorIsWarnedThenStoppedAroundTheLimit) {
  const auto minor = json(R"({"data":{"isGuest":0,"auth":0,"age":12}})");
  const lang::Int limit = 3600;
  struct Case {
    lang::Int onlineTime;
    lang::Int elapsed;
    GameTimeVerdict expected;
  };
  // With a limit of 3600, the time left decides: 421 s gives nothing, 420 down to 121 s the
  // warning, 120 s or less the stop, also once the limit is passed. The later rows reach the same
  // edges by adding play time: 2600 + 579 = 3179 leaves 421 s, and one second more leaves 420 and
  // warns.
  const Case cases[] = {
      {limit - 421, 0, kNothing}, {limit - 420, 0, kWarning}, {limit - 121, 0, kWarning},
      {limit - 120, 0, kStop},    {limit + 50, 0, kStop},
      // During play the elapsed seconds add to the online time.
      {limit - 1000, 579, kNothing}, {limit - 1000, 580, kWarning}, {limit - 1000, 879, kWarning},
      {limit - 1000, 880, kStop},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rules::updateGameTime(c.elapsed, minor, report(c.onlineTime, limit)), c.expected)
        << c.onlineTime << " + " << c.elapsed;
  }
}

TEST(ChannelKestrunAntiAddictionTest, GuestsExemptAccountsAndMissingData) {
  // With no time used out of 100000 s the play-time rule has nothing to say, so a stop in the
  // guest cases can only come from the guest rule.
  const auto farFromLimit = report(0, 100000);
  const GameTimeVerdict registerStop{std::string(Rules::REGISTER_TIP), false, 0};
  // Being a guest outweighs auth 1, and isGuest is understood as a number and as text.
  EXPECT_EQ(Rules::updateGameTime(0, json(R"({"data":{"isGuest":1,"auth":1}})"), farFromLimit), registerStop);
  EXPECT_EQ(Rules::updateGameTime(0, json(R"({"data":{"isGuest":"1"}})"), farFromLimit), registerStop);
  // auth 1 lifts the limit altogether: 5000 s played against a limit of 100 still gives no
  // verdict.
  EXPECT_EQ(Rules::updateGameTime(0, json(R"({"data":{"isGuest":0,"auth":1}})"), report(5000, 100)), kNothing);
  // A record without auth counts as a minor's.
  EXPECT_EQ(Rules::updateGameTime(0, json(R"({"data":{"isGuest":0}})"), report(100, 100)), kStop);
  // Without a login record or without a report there is nothing to judge, so play goes on even
  // where the times alone would stop it.
  EXPECT_EQ(Rules::updateGameTime(0, lang::None, report(100, 100)), kNothing);
  EXPECT_EQ(Rules::updateGameTime(0, json(R"({"data":{}})"), lang::None), kNothing);
}

// The guest rule comes first, so a guest aged 30 with auth 1 still gets the guest text. For others
// auth 1 means no notice, even at age 10. The age text changes at 16 exactly: 15 gets the lower
// one, 16 already the upper.
TEST(ChannelKestrunAntiAddictionTest, PaymentNoticeByGuestAndAge) {
  EXPECT_EQ(Rules::getChargeTip(registry::parseJson(R"({"data":{"isGuest":1,"age":30,"auth":1}})")),
            Rules::GUEST_CHARGE_TIP);
  EXPECT_EQ(Rules::getChargeTip(registry::parseJson(R"({"data":{"isGuest":0,"auth":0,"age":15}})")),
            Rules::UNDER_16_CHARGE_TIP);
  EXPECT_EQ(Rules::getChargeTip(registry::parseJson(R"({"data":{"isGuest":0,"auth":0,"age":16}})")),
            Rules::FROM_16_CHARGE_TIP);
  EXPECT_EQ(Rules::getChargeTip(registry::parseJson(R"({"data":{"isGuest":0,"auth":1,"age":10}})")), "");
}

}  // namespace
}  // namespace vavuzav::channels::kestrun
