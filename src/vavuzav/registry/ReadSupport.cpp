/*
 * Turns the position and failure of a serializer walk into error text, and decides which numbers
 * and map keys count as 32-bit integers. The path is assembled only when an error is raised, from
 * frames linked innermost to outermost. The error style in the settings then selects both the
 * exception type and how much detail the path shows.
 */
#include "vavuzav/registry/ReadSupport.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::registry {

std::string pathText(const SerializerSettings& s, const PathFrame* p) {
  // Frames link towards the root, so they are collected first and then printed in reverse. A null
  // `p` leaves just the root path.
  std::vector<const PathFrame*> frames;
  for (; p; p = p->up) frames.push_back(p);
  const bool reply = s.errors == ErrorStyle::ServerReply;
  std::string out = s.rootPath;
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    const PathFrame& f = **it;
    switch (f.kind) {
      case PathFrame::Kind::Member:
        if (!out.empty()) out += '.';
        out += f.name;
        break;
      case PathFrame::Kind::Index:
        out += reply ? std::string("[i]") : "[" + lang::intToText(static_cast<std::int64_t>(f.index)) + "]";
        break;
      case PathFrame::Kind::Key:
        out += reply ? std::string("[k]") : "[" + std::string(f.name) + "]";
        break;
    }
  }
  return out;
}

bool integral32(double d) noexcept {
  // The bounds are exact as doubles: 2147483647.0 passes, 2147483648.0 and 1.5 do not.
  return std::isfinite(d) && d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0;
}

std::optional<lang::Int> parseIntKey(std::string_view s) {
  // Eleven characters fit "-2147483648", the longest key without leading zeros, and no number that
  // short can overflow the 64-bit parse below. So "2147483648" parses and is then refused by the
  // range test, while "007" reads as 7.
  if (s.empty() || s.size() > 11) return std::nullopt;
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  for (std::size_t j = i; j < s.size(); ++j)
    if (s[j] < '0' || s[j] > '9') return std::nullopt;
  std::int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < std::numeric_limits<lang::Int>::min() ||
      v > std::numeric_limits<lang::Int>::max())
    return std::nullopt;
  return static_cast<lang::Int>(v);
}

void Walk::tooDeep(const PathFrame* p) const {
  fail("nesting deeper than " + lang::intToText(static_cast<std::int64_t>(s_.maxDepth)), p);
}

void Walk::wrongKind(std::string_view expected, const std::string& found, const PathFrame* p) const {
  if (s_.errors == ErrorStyle::ServerReply) {
    // Any other expected kind keeps 8700, the Int code.
    lang::Int code = 8700;
    if (expected == "Float") code = 8701;
    if (expected == "String") code = 8702;
    if (expected == "Bool") code = 8703;
    throw vavuzav::error::ClientError(
        code, pathText(s_, p) + ":" + found + "该数据已接收，但数据类型应为" + std::string(expected) + "。");
  }
  if (expected == "String") fail("must be String", p);
  fail("must be " + std::string(expected) + " but " + found, p);
}

void Walk::badIntKey(std::string_view name, const PathFrame* p) const {
  if (s_.errors == ErrorStyle::ServerReply)
    throw vavuzav::error::ClientError(8700, pathText(s_, p) + ":" + std::string(name) + "该字符串已接收，但无法解析为Int。");
  fail("map key is not an integer: " + std::string(name), p);
}

}  // namespace vavuzav::registry
