// The deep-link parser: the link grammar, the query as name and value
// pairs, the four paths and the viewer id's range; which links interrupt;
// the links of the game's scheme.
#include "vavuzav/common/data/invoke/InvokeUrlTools.hpp"

#include <gtest/gtest.h>

#include <string>

#include "lang/Show.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::invoke {
namespace {

std::string parsed(std::string_view url) {
  const auto link = InvokeUrlTools::parse(url);
  return link.isSome() ? "Some(" + lang::show(link.get()) + ")" : "None";
}

TEST(InvokeUrlToolsTest, ParsesTheFourLinksAndGivesNoneForEveryOtherShape) {
  struct Case {
    const char* url;
    const char* parsed;
  };
  const Case cases[] = {
      {"vantorel://profile?id=123", "Some(PlayerProfile(123))"},
      {"other://profile?id=123abc", "Some(PlayerProfile(123))"},  // any scheme; the digits it begins with
      {"vantorel://profile?id=0x1F", "Some(PlayerProfile(31))"},
      {"vantorel://profile?id=%2012&x=1", "Some(PlayerProfile(12))"},  // blanks skipped, other keys ignored
      {"vantorel://profile?id=abc", "None"},
      {"vantorel://profile", "None"},
      {"vantorel://profile?", "None"},   // an empty query
      {"vantorel://profile?x", "None"},  // a pair without "="
      {"vantorel://profile?id=1&x", "None"},
      {"vantorel://profile/?id=1", "None"},
      {"profile?id=1", "None"},
      {"vantorel://social-room?k=a%20b", "Some(Room(a b))"},
      {"vantorel://reproduce-log?id=0_abc_3", "Some(ReproduceLog(0_abc_3))"},
      {"vantorel://reproduce-log?k=1", "None"},
      {"vantorel://verify/?oauth_verifier=v&oauth_token=t", "Some(TwitterOauthCallback((secret),(secret)))"},
      {"vantorel://verify?oauth_token=t&oauth_verifier=v", "None"},
      {"vantorel://verify/?oauth_token=t", "None"},
      {"vantorel://news?id=1", "None"},
      {"vantorel:/profile?id=1", "None"},         // one slash is no "://"
      {"://profile?id=1", "None"},                // the scheme needs a character
      {"a:b://profile?id=1", "None"},             // nor may it hold a colon
      {"vantorel://profile?id=1\n", "None"},      // the query is one line
      {"vantorel://profile?id=1\r&x=2", "None"},
      {"vantorel://social-room?k=a?b", "Some(Room(a?b))"},  // the first "?" opens the query
  };
  for (const auto& c : cases) EXPECT_EQ(parsed(c.url), c.parsed) << c.url;
}

TEST(InvokeUrlToolsTest, TheOAuthCallbackCarriesTheTokenFirst) {
  const auto link = InvokeUrlTools::parse("vantorel://verify/?oauth_verifier=v&oauth_token=t");
  ASSERT_TRUE(link.isSome());
  const auto& callback = link.get().as<InvokeUrl::TwitterOauthCallback>();
  EXPECT_EQ(callback.p0, "t");
  EXPECT_EQ(callback.p1, "v");
}

TEST(InvokeUrlToolsTest, AProfileIdOutsideTheViewerIdRangeIsError5230) {
  struct Case {
    std::string url;
    const char* message;
  };
  const Case cases[] = {
      {"vantorel://profile?id=0", "该值对于ViewerId太小:0"},
      {"vantorel://profile?id=-4", "该值对于ViewerId太小:-4"},
      {"vantorel://profile?id=9007199254740992", "该值对于ViewerId太大:9007199254740992"},
      // Twenty digits: the nearest double to the whole integer, not the sum
      // of its digits rounded at each step (12345678901234570000).
      {"vantorel://profile?id=12345678901234567891", "该值对于ViewerId太大:12345678901234567000"},
      {"vantorel://profile?id=-12345678901234567891", "该值对于ViewerId太小:-12345678901234567000"},
      {"vantorel://profile?id=0x20000000000001", "该值对于ViewerId太大:9007199254740992"},
      {"vantorel://profile?id=1" + std::string(400, '0'), "该值对于ViewerId太大:Infinity"},
  };
  for (const auto& c : cases) {
    try {
      InvokeUrlTools::parse(c.url);
      ADD_FAILURE() << c.url << " parsed";
    } catch (const error::ClientError& e) {
      EXPECT_EQ(e.code(), 5230) << c.url;
      EXPECT_EQ(e.internalMessage(), lang::Some(std::string(c.message))) << c.url;
    }
  }
  EXPECT_EQ(parsed("vantorel://profile?id=9007199254740991"), "Some(PlayerProfile(9007199254740991))");
}

TEST(InvokeUrlToolsTest, AVeryLongLinkIsReadInOnePass) {
  const std::string room(1 << 20, 'r');
  EXPECT_EQ(parsed("vantorel://social-room?k=" + room), "Some(Room(" + room + "))");
  EXPECT_EQ(parsed(std::string(1 << 20, 'v') + "://profile?id=8"), "Some(PlayerProfile(8))");
}

TEST(InvokeUrlToolsTest, OnlyTheOAuthCallbackIsNotInterruptible) {
  struct Case {
    const char* url;
    bool interruptible;
  };
  const Case cases[] = {
      {"vantorel://verify/?oauth_token=t&oauth_verifier=v", false},
      {"vantorel://social-room?k=1", true},
      {"vantorel://profile?id=1", true},
      {"vantorel://reproduce-log?id=1", true},
  };
  for (const auto& c : cases) EXPECT_EQ(InvokeUrlTools::isInterruptible(InvokeUrlTools::parse(c.url).get()), c.interruptible) << c.url;
}

TEST(InvokeUrlToolsTest, BuiltLinksUseTheGameSchemeAndReadBack) {
  const std::string url = InvokeUrlTools::buildUrl("social-room?k=a%20b");
  EXPECT_EQ(url, "vantorel://social-room?k=a%20b");
  EXPECT_EQ(parsed(url), "Some(Room(a b))");
  EXPECT_EQ(InvokeUrlTools::buildUrl(""), "vantorel://");
}

}  // namespace
}  // namespace vavuzav::common::data::invoke
