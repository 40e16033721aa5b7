#include <gtest/gtest.h>

#include "lang/Utf16.hpp"

namespace {

TEST(Utf16, CountsCodeUnits) {
  EXPECT_EQ(lang::utf16Length("abc"), 3u);
  EXPECT_EQ(lang::utf16Length("エラー"), 3u);
  EXPECT_EQ(lang::utf16Length("\xF0\x9F\x98\x80"), 2u);  // U+1F600
  EXPECT_EQ(lang::fromUtf16(lang::toUtf16("日本語 and \xF0\x9F\x98\x80")), "日本語 and \xF0\x9F\x98\x80");
}

TEST(Utf16, ComparesByCodeUnitsNotCodePoints) {
  // U+FF61 sorts after U+1F600 by code point, before it by UTF-16 units.
  EXPECT_LT(lang::compareUtf16("\xF0\x9F\x98\x80", "\xEF\xBD\xA1"), 0);
  EXPECT_EQ(lang::compareUtf16("abc", "abc"), 0);
  EXPECT_LT(lang::compareUtf16("ab", "abc"), 0);
  EXPECT_GT(lang::compareUtf16("b", "abc"), 0);
}

TEST(Utf16, SplitsWithoutBreakingPairs) {
  auto pieces = lang::splitUtf16("abcdefg", 3);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[2], "g");
  pieces = lang::splitUtf16("ab\xF0\x9F\x98\x80", 3);  // the pair cannot fit after "ab"
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], "ab");
  EXPECT_EQ(pieces[1], "\xF0\x9F\x98\x80");
  EXPECT_EQ(lang::splitUtf16("", 5).size(), 1u);
}

}  // namespace
