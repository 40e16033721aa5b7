/*
 * Checks number formatting and string helpers by comparing their exact output. Tables of inputs
 * and expected texts cover rounding and digit grouping; single calls cover sign marks, coloured
 * padding, tag removal, splitting, case and character-width conversion. The edge cases fix
 * behaviour that callers may depend on, such as what happens to an empty string, an exact half or
 * a character outside the converted range.
 */
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/tools/FormatTools.hpp"
#include "vavuzav/common/tools/StringExtended.hpp"

namespace {

using vavuzav::common::tools::FormatTools;
using vavuzav::common::tools::StringExtended;

TEST(FormatTools, FixedDecimals) {
  struct Case {
    double x;
    int digits;
    bool trim;
    const char* text;
  };
  // Halves round away from zero, so 2.5 gives 3 where rounding half to even would give 2. A carry
  // may lengthen the number (9.999 to 10.00), a result of zero loses its minus sign, and trimming
  // removes zeros after the point but not those of 100 or 120.
  const Case cases[] = {
      {1.5, 2, true, "1.5"},
      {2, 2, true, "2"},
      {100, 2, true, "100"},
      {0.25, 2, true, "0.25"},
      {0.5, 3, false, "0.500"},
      {1.50, 2, false, "1.50"},
      {12.3456, 2, false, "12.35"},
      {12.3449, 2, false, "12.34"},
      {7, 0, false, "7"},
      {0.5, 0, false, "1"},
      {2.5, 0, false, "3"},
      {-2.5, 0, false, "-3"},
      {0.125, 2, false, "0.13"},  // exactly halfway: away from zero
      {1.005, 2, false, "1.00"},  // 1.005 is stored a little below the half
      {9.999, 2, false, "10.00"},
      {99.996, 2, true, "100"},
      {-0.001, 2, false, "0.00"},
      {-1.25, 1, false, "-1.3"},
      {1e21, 1, false, "1000000000000000000000.0"},
      {120, 2, true, "120"},
      {0.1, 20, false, "0.10000000000000000555"},
      // Past the last exact digit only zeros follow.
      {0.1, 60, false, "0.100000000000000005551115123125782702118158340454101562500000"},
      {5e-324, 2, false, "0.00"},
      {-1e-300, 3, true, "0"},
  };
  // The input is printed on failure because several rows share an expected text.
  for (const auto& c : cases) EXPECT_EQ(FormatTools::toFormatedString(c.x, c.digits, c.trim), c.text) << c.x;
  EXPECT_EQ(FormatTools::standardFloatFormat(33.333333), "33.33");
  EXPECT_EQ(FormatTools::toFormatedString(NAN, 2, true), "NaN");
}

TEST(StringExtended, NumberTexts) {
  struct Case {
    double n;
    const char* text;
  };
  const Case cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {123456, "123,456"}};
  for (const auto& c : cases) EXPECT_EQ(StringExtended::commaSeparate(c.n), c.text);
  // Groups of three are counted from the end and any characters will do, so the short group comes
  // first.
  EXPECT_EQ(StringExtended::commaSeparateString("abcdefg"), "a,bcd,efg");
  EXPECT_EQ(StringExtended::commaSeparateString(""), "");
  EXPECT_EQ(StringExtended::commaSeparateWithMaxValue(150, 99, "+"), "99+");
  // The cap itself is still shown plainly; the suffix appears only above it.
  EXPECT_EQ(StringExtended::commaSeparateWithMaxValue(99, 99, "+"), "99");
  // The cap is comma-separated too when it replaces the number.
  EXPECT_EQ(StringExtended::commaSeparateWithMaxValue(12345678, 9999999, "+"), "9,999,999+");
  EXPECT_EQ(StringExtended::formatWithSign(5), "+5");
  // Zero gets no sign.
  EXPECT_EQ(StringExtended::formatWithSign(0), "0");
  EXPECT_EQ(StringExtended::formatWithSign(-3), "-3");
  EXPECT_EQ(StringExtended::formatWithAnySign(7, "↑"), "↑7");
}

TEST(StringExtended, ColouredZeroPadding) {
  using Cap = StringExtended::MaxValue;
  const lang::Option<Cap> none;
  // Padded to seven digits the number reads 0,012,345. The tag takes the two added zeros and the
  // comma between them, and the number's own digits stay outside.
  EXPECT_EQ(StringExtended::commaSeparateWithColorZeroPadding(12345, 7, none, 0x808080),
            "<font color=\"#808080\">0,0</font>12,345");
  // The colour is written as six digits, so 0xFF becomes 0000FF.
  EXPECT_EQ(StringExtended::commaSeparateWithColorZeroPadding(5, 3, none, 0xFF), "<font color=\"#0000FF\">00</font>5");
  // No padding: no colour tag.
  EXPECT_EQ(StringExtended::commaSeparateWithColorZeroPadding(12345, 0, none, 0x808080), "12,345");
  EXPECT_EQ(StringExtended::commaSeparateWithColorZeroPadding(1234567, 7, none, 0x808080), "1,234,567");
  EXPECT_EQ(StringExtended::commaSeparateWithColorZeroPadding(12345, 5, none, 0x808080), "12,345");
  // The padding is measured on the uncapped number.
  EXPECT_EQ(StringExtended::commaSeparateWithColorZeroPadding(150, 5, lang::Option<Cap>::some(Cap{99, "+"}), 0xABCDEF),
            "<font color=\"#ABCDEF\">00,</font>99+");
}

TEST(StringExtended, TextOperations) {
  EXPECT_EQ(StringExtended::repeat("ab", 3), "ababab");
  EXPECT_EQ(StringExtended::repeat("ab", 0), "");
  EXPECT_EQ(StringExtended::repeat("ab", -2), "");
  EXPECT_EQ(StringExtended::removeHtmlTag("<font color=\"#fff\">A</font><b>B</b>"), "AB");
  // A run ends at the next ">", whatever lies between.
  EXPECT_EQ(StringExtended::removeHtmlTag("A < B <b>C"), "A C");
  // Without a closing ">" nothing is removed.
  EXPECT_EQ(StringExtended::removeHtmlTag("1 < 2"), "1 < 2");
  // Only the first newline character goes. In the next case that is the "\r", so the "\n" of the
  // pair remains.
  EXPECT_EQ(StringExtended::stripNewLineCharacters("a\nb\nc"), "ab\nc");
  EXPECT_EQ(StringExtended::stripNewLineCharacters("a\r\nb"), "a\nb");
  EXPECT_EQ(StringExtended::stripNewLineCharacters("abc"), "abc");
  EXPECT_TRUE(StringExtended::hasSpace("a\tb"));
  EXPECT_TRUE(StringExtended::hasSpace("a b"));
  EXPECT_FALSE(StringExtended::hasSpace("a\u3000b"));  // the full-width blank is not one
  // The delimiter follows each piece, the short last one included, so the result ends with it.
  EXPECT_EQ(StringExtended::delimit("abcdefg", 3, "/"), "abc/def/g/");
  EXPECT_EQ(StringExtended::delimit("abcdef", 3, "/"), "abc/def/");
  // A length of 1 returns the text unchanged instead of splitting every character.
  EXPECT_EQ(StringExtended::delimit("abcdef", 1, "/"), "abcdef");
  // Length counts characters, not the bytes of their encoding.
  EXPECT_EQ(StringExtended::delimit("あいうえお", 2, "|"), "あい|うえ|お|");
  EXPECT_TRUE(StringExtended::startsWith("abc", ""));
  EXPECT_TRUE(StringExtended::startsWith("abc", "ab"));
  EXPECT_FALSE(StringExtended::startsWith("ab", "abc"));
  EXPECT_TRUE(StringExtended::endsWith("abc", "bc"));
  EXPECT_TRUE(StringExtended::endsWith("abc", ""));
  EXPECT_FALSE(StringExtended::endsWith("bc", "abc"));
  EXPECT_EQ(StringExtended::camelToSnake("camelToSnake"), "camel_to_snake");
  // Each capital starts a new word, but no underscore is put before the first.
  EXPECT_EQ(StringExtended::camelToSnake("ABC"), "a_b_c");
  EXPECT_EQ(StringExtended::camelToSnake("x1Y"), "x1_y");
}

TEST(StringExtended, WidthConversion) {
  // Just letters and digits are converted; the full-width mark and blank stay as they are. The
  // same holds in the other direction.
  EXPECT_EQ(StringExtended::doubleToHalfCharacters("Ａ１ｂ！　Ｚｚ９"), "A1b！　Zz9");
  EXPECT_EQ(StringExtended::halfToDoubleCharacters("A1b! Zz9"), "Ａ１ｂ! Ｚｚ９");
  EXPECT_EQ(StringExtended::halfToDoubleCharacters(StringExtended::doubleToHalfCharacters("Ａ１ｂ")), "Ａ１ｂ");
  EXPECT_EQ(StringExtended::doubleToHalfCharacters("日本語"), "日本語");
}

}  // namespace
