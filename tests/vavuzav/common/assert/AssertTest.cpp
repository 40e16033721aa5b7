/*
 * Checks that equal values pass an assertion and that unequal ones raise a ClientError with a
 * fixed code and text. Most failing cases hand in a made-up source position so the whole message
 * can be compared; one leaves it out to see the caller's own place used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/assert/Assert.hpp"

namespace {

using vavuzav::common::assert::Assert;
using vavuzav::error::ClientError;

// Returns a copy of the raised error. If nothing is raised it records a failure and returns a
// default error, so the calling test still runs on.
ClientError caught(void (*f)()) {
  try {
    f();
  } catch (const ClientError& e) {
    return e;
  }
  ADD_FAILURE() << "no ClientError";
  return {};
}

TEST(Assert, EqualValuesPass) {
  EXPECT_NO_THROW(Assert::assert_(6, 6));
  EXPECT_NO_THROW(Assert::assert_(6, 6.0));
  EXPECT_NO_THROW(Assert::assert_(true, true));
  // Texts compare by content, also between a literal and a built text.
  std::string built = std::string("ab") + "c";
  EXPECT_NO_THROW(Assert::assert_("abc", built));
  // Both sides are character pointers here, to different buffers, so comparing addresses would
  // fail.
  EXPECT_NO_THROW(Assert::assert_("abc", built.c_str()));
}

TEST(Assert, MismatchRaises10000WithBothValuesAndPosition) {
  lang::SourcePos pos{"Rule.cpp", 7, "vavuzav.Rule", "check"};
  struct Case {
    void (*call)(const lang::SourcePos&);
    const char* message;
  };
  const Case cases[] = {
      {[](const lang::SourcePos& p) { Assert::assert_(true, false, p); },
       "\"true\" expected but \"false\" found. (Rule.cpp:7 vavuzav.Rule.check)"},
      {[](const lang::SourcePos& p) { Assert::assert_(17.8, 3, p); },
       "\"17.8\" expected but \"3\" found. (Rule.cpp:7 vavuzav.Rule.check)"},
      {[](const lang::SourcePos& p) { Assert::assert_("a", std::string("b"), p); },
       "\"a\" expected but \"b\" found. (Rule.cpp:7 vavuzav.Rule.check)"},
  };
  for (const auto& c : cases) {
    try {
      c.call(pos);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const ClientError& e) {
      EXPECT_EQ(e.code(), 10000);
      EXPECT_EQ(e.messageText(), c.message);
    }
  }
}

TEST(Assert, DefaultPositionIsTheCaller) {
  auto e = caught([] { Assert::assert_(1, 2); });
  // The line number is left out of the expected text, because it moves with each edit above the
  // call.
  EXPECT_THAT(e.messageText(), ::testing::HasSubstr("found. (AssertTest.cpp:"));
}

TEST(Assert, FailRaisesGivenCodeWithPositionDirectlyAfterMessage) {
  lang::SourcePos pos{"Rule.cpp", 9, "vavuzav.Rule", "load"};
  try {
    Assert::fail(2500, "abc", pos);
  } catch (const ClientError& e) {
    EXPECT_EQ(e.code(), 2500);
    // No space stands before the bracket, unlike the mismatch message, which ends in "found. (".
    EXPECT_EQ(e.messageText(), "abc(Rule.cpp:9 vavuzav.Rule.load)");
    return;
  }
  FAIL() << "no error";
}

}  // namespace
