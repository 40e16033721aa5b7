// Written forms that stored logs and snapshots hold, worked out by hand: a
// failure result's missing text is null, a required date change is an
// anonymous record (names in ascending order) and the follow list's state
// a class record (fields in declared order); texts escape what JSON needs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "vavuzav/common/data/follow/FollowFollowerUserInfo.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/clock/ChangingDateInfo.hpp"
#include "vavuzav/context/remote/RemoteErrorKind.hpp"
#include "vavuzav/registry/JsonAppend.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::TypedSerializer;

template <class T>
void writesAndReads(std::string_view key, const T& value, const std::string& json) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  ASSERT_NE(d, nullptr) << key;
  const TypedSerializer s;
  EXPECT_EQ(s.toJsonText(*d, value), json);
  EXPECT_TRUE(s.fromJsonText<T>(*d, json) == value) << json;
}

TEST(WrittenForms, FailureResultTextIsNullOrTheText) {
  using K = vavuzav::context::remote::RemoteErrorKind;
  const std::string key = "vavuzav.context.remote.RemoteErrorKind";
  writesAndReads(key, K(K::FailureResult{{4050}, std::nullopt}), R"(["FailureResult",4050,null])");
  writesAndReads(key, K(K::FailureResult{{2366}, std::string("道具9不足")}), R"(["FailureResult",2366,"道具9不足"])");
}

TEST(WrittenForms, ChangingDateInfoIsAnAnonymousRecord) {
  vavuzav::context::clock::ChangingDateInfo info;
  info.before = vavuzav::common::time::AppTime::make(1.7e12);
  info.after = vavuzav::common::time::AppTime::make(1.7e12 + 86400000);
  writesAndReads("vavuzav.context.clock.ChangingDateInfo", info, R"({"after":1700086400000,"before":1700000000000})");
}

TEST(WrittenForms, FollowFollowerUserInfoIsAClassRecord) {
  vavuzav::common::data::follow::FollowFollowerUserInfo info;
  info.followFollowerList.followed_count = 2;
  info.id = {700001};
  info.maxFollowsCount = 30;
  info.maxFollowersCount = 40;
  info.maxDisplayFollowersCount = 50;
  writesAndReads("vavuzav.common.data.follow.FollowFollowerUserInfo", info,
                 R"({"followFollowerList":{"follow":[],"followed_count":2,"follower":[],"mutual_follow":[]},)"
                 R"("inhibitRefreshListOnlyNextTime":false,"id":700001,"twitterRelated":false,"maxFollowsCount":30,)"
                 R"("maxFollowersCount":40,"maxDisplayFollowersCount":50})");
}

}  // namespace

// A text is scanned eight bytes at a time for what must be escaped (a
// shorter one byte by byte, the last word overlapping the one before):
// each such byte at every place of a text of every length up to a few
// words (in the first word, across a word boundary, in the last) is
// escaped, and the bytes that need nothing (DEL, UTF-8) pass as they are.
TEST(WrittenForms, TextsEscapeWhatNeedsItWhereverItStands) {
  using K = vavuzav::context::remote::RemoteErrorKind;
  const std::string key = "vavuzav.context.remote.RemoteErrorKind";
  const std::string plain = "abcdefghijklmnopqrst";
  const struct {
    std::string in;
    std::string out;
  } cases[] = {{"\"", "\\\""}, {"\\", "\\\\"}, {"\n", "\\n"},      {"\t", "\\t"},        {std::string(1, '\x01'), "\\u0001"},
               {"\x1f", "\\u001f"}, {"\x7f", "\x7f"}, {"é", "é"}, {"道", "道"}};
  for (const auto& c : cases) {
    for (std::size_t length = 0; length <= plain.size(); ++length) {
      const std::string around = plain.substr(0, length);
      for (std::size_t at = 0; at <= length; ++at) {
        const std::string text = around.substr(0, at) + c.in + around.substr(at);
        const std::string json = "[\"FailureResult\",1,\"" + around.substr(0, at) + c.out + around.substr(at) + "\"]";
        writesAndReads(key, K(K::FailureResult{{1}, text}), json);
      }
    }
  }
  writesAndReads(key, K(K::FailureResult{{1}, plain}), "[\"FailureResult\",1,\"" + plain + "\"]");
}

// Commas and container ends as written, worked out by hand: empty and
// nested containers, a comma inside the last text, a value alone, and a
// value appended after text that itself ends with a comma.
TEST(WrittenForms, SeparatorsStandOnlyBetweenElements) {
  for (const std::string json : {R"([])", R"({})", R"([[],{},[[]],[{}]])", R"({"a":[],"b":{},"c":[1,{"d":[]}]})",
                                 R"([null,false,true,-12,1.5])", R"(["x,",","])", R"([{"a":1},{"b":"]"}])", R"(null)",
                                 R"(-7)", R"("alone,")", R"({"k":["v",[],{}]})"}) {
    EXPECT_EQ(vavuzav::registry::toJson(vavuzav::registry::parseJson(json)), json);
  }
  using K = vavuzav::context::remote::RemoteErrorKind;
  const auto* d = SerializedTypeRegistry::lookup("vavuzav.context.remote.RemoteErrorKind");
  ASSERT_NE(d, nullptr);
  std::string out = "[0,";
  vavuzav::registry::appendJsonText(TypedSerializer(), *d, K(K::FailureResult{{4050}, std::nullopt}), out);
  EXPECT_EQ(out, R"([0,["FailureResult",4050,null])");
  out = "[,";
  vavuzav::registry::appendJsonText(TypedSerializer(), *d, K(K::FailureResult{{1}, std::string(",")}), out);
  EXPECT_EQ(out, R"([,["FailureResult",1,","])");
}
