/*
 * Saves how far a download has come as JSON text and reads it back mostly by comparing text, not
 * by parsing JSON. Writing and reading both build the list part with the same helper, so a saved
 * record is accepted only if the list asked for now gives the same bytes. Only the two numbers
 * after the list are parsed.
 */
#include "platform/download/PartialRecord.hpp"

#include <charconv>

#include "platform/JsonQuoted.hpp"

namespace platform::download {

namespace {

// Leaves the object open for the numbers: one location "a" of size 5 gives
// {"list":[{"location":"a","size":5}], with the trailing comma.
std::string listJson(const std::vector<ArchiveLocation>& list) {
  std::string out = "{\"list\":[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"location\":" + jsonQuoted(list[i].location) + ",\"size\":" + std::to_string(list[i].size) + "}";
  }
  return out + "],";
}

// Reads `"key":<digits>` at the position; advances past it.
bool readNumber(const std::string& text, std::size_t& at, const std::string& key, std::int64_t& out) {
  const std::string head = "\"" + key + "\":";
  if (text.compare(at, head.size(), head) != 0) return false;
  at += head.size();
  const auto* begin = text.data() + at;
  const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
  // from_chars accepts a minus sign, so negatives are refused here; no digits or an overflow shows
  // in ec.
  if (ec != std::errc() || out < 0) return false;
  at += static_cast<std::size_t>(end - begin);
  return true;
}

}  // namespace

std::string PartialRecord::toJson() const {
  return listJson(list) + "\"archive\":" + std::to_string(archive) + ",\"staged\":" + std::to_string(staged) + "}";
}

std::optional<PartialRecord> PartialRecord::read(const std::string& text, const std::vector<ArchiveLocation>& list) {
  const std::string head = listJson(list);
  if (text.compare(0, head.size(), head) != 0) return std::nullopt;
  std::size_t at = head.size();
  std::int64_t archive = 0;
  std::int64_t staged = 0;
  if (!readNumber(text, at, "archive", archive) || text.compare(at, 1, ",") != 0) return std::nullopt;
  ++at;
  // Comparing through to the end means that nothing may follow the closing brace, not even a line
  // break.
  if (!readNumber(text, at, "staged", staged) || text.compare(at, std::string::npos, "}") != 0) return std::nullopt;
  // The index may equal the list's length: with two archives, 2 is accepted and 3 is not.
  if (static_cast<std::size_t>(archive) > list.size()) return std::nullopt;
  return PartialRecord{list, static_cast<std::size_t>(archive), staged};
}

}  // namespace platform::download
