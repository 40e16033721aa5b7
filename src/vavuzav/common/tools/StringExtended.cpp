/*
 * Builds display texts from numbers and rewrites strings by scanning them once from left to right.
 * The number formatters rest on commaSeparateString, which groups plain characters and knows
 * nothing of numeric values. Grouping, width conversion and cutting work on UTF-16 units, while
 * the other scans work on the bytes of the text.
 */
#include "vavuzav/common/tools/StringExtended.hpp"

#include <cstdio>

#include "lang/NumberText.hpp"
#include "lang/Utf16.hpp"

namespace vavuzav::common::tools {

std::string StringExtended::commaSeparate(double n) { return commaSeparateString(lang::numberToText(n)); }

std::string StringExtended::commaSeparateString(std::string_view text) {
  const std::u16string units = lang::toUtf16(text);
  std::u16string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    // With seven units, commas go in at i = 1 (six left) and i = 4 (three left), so 1234567
    // becomes 1,234,567.
    if (i > 0 && (units.size() - i) % 3 == 0) out += u',';
    out += units[i];
  }
  return lang::fromUtf16(out);
}

std::string StringExtended::commaSeparateWithMaxValue(double n, double max, std::string_view suffix) {
  // A value equal to max is shown without the suffix.
  if (n > max) return commaSeparate(max) + std::string(suffix);
  return commaSeparate(n);
}

std::string StringExtended::commaSeparateWithColorZeroPadding(double n, lang::Int digits,
                                                              const lang::Option<MaxValue>& cap, lang::Int color) {
  const std::string body = commaSeparate(n);
  // The zeros are grouped like the number, so their commas line up. For 12345 and 7 digits,
  // "0,000,000" has 9 characters and "12,345" has 6, so the first 3, "0,0", become the padding.
  const std::string zeros = commaSeparateString(repeat("0", digits));
  const std::string main =
      cap.isSome() ? commaSeparateWithMaxValue(n, cap.get().value, cap.get().exceededSuffix) : body;
  // Both texts are ASCII, so bytes are characters here.
  if (zeros.size() <= body.size()) return main;
  const std::string padding = zeros.substr(0, zeros.size() - body.size());
  // An unsigned of 32 bits prints as at most 8 hex digits, so the buffer has room even when color
  // exceeds six digits.
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(color));
  return "<font color=\"#" + std::string(hex) + "\">" + padding + "</font>" + main;
}

std::string StringExtended::formatWithAnySign(lang::Int n, std::string_view sign) {
  return n > 0 ? std::string(sign) + lang::intToText(n) : lang::intToText(n);
}

std::string StringExtended::repeat(std::string_view text, lang::Int count) {
  std::string out;
  // A count of zero or less gives an empty text.
  for (lang::Int i = 0; i < count; ++i) out += text;
  return out;
}

std::string StringExtended::removeHtmlTag(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) break;
    out += text.substr(i, open - i);
    i = close + 1;
  }
  // i still points just past the last complete tag, so an unclosed "<" is kept with the text
  // before it: "a<b>c<d" gives "ac<d".
  out += text.substr(i);
  return out;
}

std::string StringExtended::stripNewLineCharacters(std::string_view text) {
  std::string out(text);
  const std::size_t at = out.find_first_of("\n\r");
  if (at != std::string::npos) out.erase(at, 1);
  return out;
}

namespace {
bool isFullWidthAlnum(char16_t c) noexcept {
  return (c >= u'Ａ' && c <= u'Ｚ') || (c >= u'ａ' && c <= u'ｚ') || (c >= u'０' && c <= u'９');
}
bool isHalfWidthAlnum(char16_t c) noexcept {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}
}  // namespace

std::string StringExtended::doubleToHalfCharacters(std::string_view text) {
  // As UTF-16, each of these letters and digits is a single unit, so a fixed shift converts it in
  // place: U+FF21 less 0xFEE0 is U+0041, "A".
  std::u16string units = lang::toUtf16(text);
  for (auto& c : units)
    if (isFullWidthAlnum(c)) c = static_cast<char16_t>(c - kWidthShift);
  return lang::fromUtf16(units);
}

std::string StringExtended::halfToDoubleCharacters(std::string_view text) {
  std::u16string units = lang::toUtf16(text);
  for (auto& c : units)
    if (isHalfWidthAlnum(c)) c = static_cast<char16_t>(c + kWidthShift);
  return lang::fromUtf16(units);
}

bool StringExtended::hasSpace(std::string_view text) noexcept {
  for (char c : text)
    if (c == ' ' || (c >= '\t' && c <= '\r')) return true;
  return false;
}

std::string StringExtended::delimit(std::string_view text, lang::Int width, std::string_view separator) {
  if (width <= 1) return std::string(text);
  std::string out;
  for (const auto& piece : lang::splitUtf16(text, static_cast<std::size_t>(width)))
    out += piece + std::string(separator);
  return out;
}

bool StringExtended::startsWith(std::string_view text, std::string_view prefix) noexcept {
  // substr stops at the end of the text, so a longer prefix simply compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

bool StringExtended::endsWith(std::string_view text, std::string_view suffix) noexcept {
  // The size check must come first, since the unsigned subtraction would wrap for a suffix longer
  // than the text.
  return suffix.size() <= text.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string StringExtended::camelToSnake(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      if (i > 0) out += '_';
      out += static_cast<char>(c - 'A' + 'a');
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace vavuzav::common::tools
