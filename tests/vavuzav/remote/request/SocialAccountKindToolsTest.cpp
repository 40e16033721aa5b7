// The platform-account proof as a server request carries it: each kind's
// fields as texts under the request field names (worked out by hand here),
// written over what the request holds of the same names and beside what
// else it holds, and the account type codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/request/SocialAccountKindTools.hpp"

namespace {

using vavuzav::registry::ValueTree;
using vavuzav::remote::request::SocialAccountKind;
using vavuzav::remote::request::SocialAccountKindTools;

ValueTree object(std::vector<std::pair<std::string, std::string>> members) {
  ValueTree::Object o;
  for (auto& [k, v] : members) o.emplace_back(k, ValueTree::text(v));
  return ValueTree::object(std::move(o));
}

TEST(SocialAccountKindTools, EachKindWritesItsOwnFieldsAsTextsAndNothingElse) {
  struct Case {
    const char* name;
    SocialAccountKind kind;
    int type;
    ValueTree expected;  // after filling {"other": "x"}
  };
  const std::vector<Case> cases{
      {"google", SocialAccountKind::Google{"tok"}, 2, object({{"other", "x"}, {"id_token", "tok"}})},
      {"apple from the empty generator", SocialAccountKind::Apple{"p1", "", "", "", 0}, 1,
       object({{"other", "x"},
               {"social_account_id", "p1"},
               {"public_key_url", ""},
               {"signature", ""},
               {"salt", ""},
               {"timestamp", "0"}})},
      {"apple, negative and wide timestamp", SocialAccountKind::Apple{"p", "u", "s", "n", -9007199254740993}, 1,
       object({{"other", "x"},
               {"social_account_id", "p"},
               {"public_key_url", "u"},
               {"signature", "s"},
               {"salt", "n"},
               {"timestamp", "-9007199254740993"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = object({{"other", "x"}});
    SocialAccountKindTools::fillRequest(c.kind, request);
    EXPECT_EQ(request, c.expected);
    EXPECT_EQ(SocialAccountKindTools::getType(c.kind), c.type);
  }
}

TEST(SocialAccountKindTools, AFieldTheRequestHoldsAlreadyIsReplacedInPlace) {
  auto request = object({{"id_token", "old"}, {"other", "x"}});
  SocialAccountKindTools::fillRequest(SocialAccountKind::Google{"new"}, request);
  EXPECT_EQ(request, object({{"id_token", "new"}, {"other", "x"}}));
}

}  // namespace
