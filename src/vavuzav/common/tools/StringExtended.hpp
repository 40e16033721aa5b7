#pragma once
// Text operations of the screens: thousands separators, caps with a
// suffix, zero padding in a second colour, signs, full-width and
// half-width letters, line breaks, HTML tags, cutting, case conversion.
// Characters are counted as 16-bit code units, as the texts' own rules
// count them.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::tools {

struct StringExtended {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.StringExtended";
  // The distance from a half-width letter or digit to its full-width form.
  static constexpr char16_t kWidthShift = 0xFEE0;

  // A cap on a shown value: above `value` the cap is shown with the suffix.
  struct MaxValue {
    double value = 0;
    std::string exceededSuffix;
  };

  // The number's standard text separated by commas (for whole numbers that
  // are not negative).
  static std::string commaSeparate(double n);
  // "," before every group of three characters counted from the right,
  // never before the first: 1234567 gives 1,234,567.
  static std::string commaSeparateString(std::string_view text);
  static std::string commaSeparateWithMaxValue(double n, double max, std::string_view suffix);
  // n separated by commas and padded on the left with zeros to `digits`
  // digits, the padding inside a font colour tag: 12345 with 7 digits reads
  // 0,012,345 with "0,0" coloured.
  static std::string commaSeparateWithColorZeroPadding(double n, lang::Int digits, const lang::Option<MaxValue>& cap,
                                                       lang::Int color);
  static std::string formatWithSign(lang::Int n) { return formatWithAnySign(n, "+"); }
  // sign followed by n when n > 0, otherwise n alone.
  static std::string formatWithAnySign(lang::Int n, std::string_view sign);
  static std::string repeat(std::string_view text, lang::Int count);
  // Drops every run from "<" to the next ">"; a "<" without ">" stays.
  static std::string removeHtmlTag(std::string_view text);
  // Drops the first line feed or carriage return only.
  static std::string stripNewLineCharacters(std::string_view text);
  // Full-width letters and digits to half-width, and back.
  static std::string doubleToHalfCharacters(std::string_view text);
  static std::string halfToDoubleCharacters(std::string_view text);
  // A blank or a control character 9 to 13.
  static bool hasSpace(std::string_view text) noexcept;
  // Pieces of `width` characters, each followed by the separator (the last
  // one too); a width of 1 or less leaves the text unchanged.
  static std::string delimit(std::string_view text, lang::Int width, std::string_view separator);
  static bool startsWith(std::string_view text, std::string_view prefix) noexcept;
  static bool endsWith(std::string_view text, std::string_view suffix) noexcept;
  // camelToSnake gives camel_to_snake; ABC gives a_b_c.
  static std::string camelToSnake(std::string_view text);
};

}  // namespace vavuzav::common::tools
