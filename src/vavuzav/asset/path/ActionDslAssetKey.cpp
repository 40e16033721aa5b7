/*
 * Builds and takes apart text keys whose fields are separated by colons. nth() throws when a field
 * is absent, whereas element() falls back to 0 for a number it cannot use.
 */
#include "vavuzav/asset/path/ActionDslAssetKey.hpp"

#include <cstdint>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::asset::path {

std::string ActionDslAssetKey::_new(std::string_view path, lang::Int element) {
  return std::string(path) + ":" + lang::intToText(element);
}

std::string ActionDslAssetKey::nth(std::string_view key, std::size_t n) {
  std::size_t start = 0;
  for (std::size_t i = 0;; ++i) {
    std::size_t end = key.find(':', start);
    // For "a:" field 1 is the empty text after the colon, and field 2 throws.
    if (i == n) return std::string(key.substr(start, end == std::string_view::npos ? key.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  throw lang::TextError("action program key without field " + lang::intToText(static_cast<std::int64_t>(n)) + ": " +
                        std::string(key));
}

lang::Int ActionDslAssetKey::element(std::string_view key) {
  const std::size_t colon = key.find(':');
  if (colon == std::string_view::npos) return 0;
  std::string_view field = key.substr(colon + 1);
  field = field.substr(0, field.find(':'));
  bool negative = false;
  std::size_t i = 0;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  if (i == field.size() || field[i] < '0' || field[i] > '9') return 0;
  std::int64_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
    // Checked at each digit, so a long run of digits cannot overflow 64 bits. 2147483648 itself
    // passes here because its negative fits 32 bits; the positive one becomes 0 below.
    if (value > std::int64_t{1} << 31) return 0;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return 0;
  return static_cast<lang::Int>(value);
}

}  // namespace vavuzav::asset::path
