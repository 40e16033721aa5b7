// Server-sent addresses the client may open: https and the app-store
// schemes only.
#include <gtest/gtest.h>

#include "vavuzav/context/remote/ExternalUrlPolicy.hpp"

namespace {

using vavuzav::context::remote::ExternalUrlPolicy;

// Runs a table of addresses through the policy and compares each verdict, so a new case needs only
// a new row.
TEST(ExternalUrlPolicy, OnlyHttpsAndStoreSchemesOpen) {
  // The refused rows fix the form as well as the scheme: something must follow the prefix, the
  // slashes are required, and a leading space is not trimmed. Upper-case HTTPS still passes.
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example/app/123", true},
      {"HTTPS://store.example/app", true},
      {"market://details?id=com.example.game", true},
      {"itms-apps://apps.example/app/id1", true},
      {"http://store.example/app", false},
      {"https:", false},
      {"https://", false},
      {"https:store.example", false},
      {"file:///data/app.apk", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market:", false},
      {"", false},
      {" https://store.example", false},
  };
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(ExternalUrlPolicy::mayOpen(url), expected) << url;
  }
}

}  // namespace
