/*
 * Turns tables into CSV text: `rows` joins what `row` makes, and `row` passes each value through
 * `field`, which quotes only where the pattern matches. `initStatic` must have run before any of
 * them is used on a field.
 */
#include "vavuzav/format/csv/Writer.hpp"

#include <optional>

namespace vavuzav::format::csv {

namespace {
std::optional<lang::Regex> specialChar_;
}

const lang::Regex& Writer::specialChar() noexcept { return *specialChar_; }

void Writer::initStatic() { specialChar_.emplace(SPECIAL_CHAR_PATTERN); }

std::string Writer::field(std::string_view text) {
  if (!specialChar().search(text)) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    // Doubles an inner quote: a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string Writer::row(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += field(fields[i]);
  }
  // Ended even when `fields` is empty, which gives a bare line feed.
  out += '\n';
  return out;
}

std::string Writer::rows(const std::vector<std::vector<std::string>>& table) {
  std::string out;
  for (const auto& r : table) out += row(r);
  return out;
}

}  // namespace vavuzav::format::csv
