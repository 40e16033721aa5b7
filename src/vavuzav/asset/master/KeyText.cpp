/*
 * Reads a decimal integer strictly: text outside the grammar or the 32-bit range gives nullopt,
 * with no exception.
 */
#include "vavuzav/asset/master/KeyText.hpp"

#include <cstdint>

namespace vavuzav::asset::master {

std::optional<lang::Int> parseIntKey(std::string_view text) noexcept {
  bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  // Ten digits are enough for 2147483647 and cannot overflow the 64-bit v.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  if (digits.front() == '0' && (digits.size() > 1 || negative)) return std::nullopt;
  std::int64_t v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  // Negated before the range test, so -2147483648 passes.
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<lang::Int>(v);
}

}  // namespace vavuzav::asset::master
