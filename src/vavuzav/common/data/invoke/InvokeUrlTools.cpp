#include "vavuzav/common/data/invoke/InvokeUrlTools.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <string>
#include <utility>
#include <vector>

#include "lang/NumberText.hpp"
#include "platform/http/UrlVariables.hpp"
#include "vavuzav/common/data/cooperation/RoomAccessToken.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"
#include "vavuzav/debug/ReproduceLogId.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::invoke {

namespace {

// The largest integer a double holds exactly, the viewer id's upper bound.
constexpr double kMaxViewerId = 9007199254740991.0;

// The query as name and value pairs; none when it is not such pairs (empty,
// or a piece without "=").
std::optional<platform::http::UrlVariables> readQuery(std::string_view query) {
  if (query.empty()) return std::nullopt;
  for (std::size_t pos = 0;;) {
    const auto end = query.find('&', pos);
    const auto piece = query.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (piece.find('=') == std::string_view::npos) return std::nullopt;
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return platform::http::decodeUrlVariables(query);
}

const std::string* find(const platform::http::UrlVariables& vars, std::string_view name) {
  for (const auto& [key, value] : vars) {
    if (key == name) return &value;
  }
  return nullptr;
}

int digitOf(char c, int base) {
  int d = -1;
  if (c >= '0' && c <= '9') d = c - '0';
  if (c >= 'a' && c <= 'z') d = c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') d = c - 'A' + 10;
  return d < base ? d : -1;
}

// The integer the text begins with: blanks skipped, an optional sign, "0x"
// for hexadecimal digits, else decimal digits (no octal), up to the first
// other character; none without digits. Not limited to 32 bits.
std::optional<double> leadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                             text[i] == '\f' || text[i] == '\v')) {
    ++i;
  }
  double sign = 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  int base = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // The digits are read as one exact integer and rounded to a double once:
  // adding them up in doubles rounds at every digit past 2^53 and can end
  // a unit in the last place off.
  const std::size_t first = i;
  while (i < text.size() && digitOf(text[i], base) >= 0) ++i;
  if (i == first) return std::nullopt;
  double value = 0;
  const std::from_chars_result read = std::from_chars(text.data() + first, text.data() + i, value,
                                                      base == 16 ? std::chars_format::hex : std::chars_format::fixed);
  if (read.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return sign * value;
}

}  // namespace

std::optional<InvokeUrlTools::SplitUrl> InvokeUrlTools::split(std::string_view url) {
  // The scheme runs to the first colon, which must open "://".
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || url.substr(colon, 3) != "://") return std::nullopt;
  const auto rest = url.substr(colon + 3);
  const auto mark = rest.find('?');
  if (mark == std::string_view::npos) return SplitUrl{std::string(rest), std::nullopt};
  const auto query = rest.substr(mark + 1);
  // The query is one line.
  if (query.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
  return SplitUrl{std::string(rest.substr(0, mark)), std::string(query)};
}

lang::Option<InvokeUrl> InvokeUrlTools::parse(std::string_view url) {
  const auto parts = split(url);
  if (!parts) return lang::None;
  platform::http::UrlVariables vars;
  if (parts->query) {
    auto read = readQuery(*parts->query);
    if (!read) return lang::None;
    vars = std::move(*read);
  }
  const std::string& path = parts->name;
  if (path == "profile") {
    const auto* id = find(vars, "id");
    if (id == nullptr) return lang::None;
    const auto value = leadingInteger(*id);
    if (!value) return lang::None;
    if (*value > kMaxViewerId) throw error::ClientError(5230, "该值对于ViewerId太大:" + lang::numberToText(*value));
    if (*value < 1) throw error::ClientError(5230, "该值对于ViewerId太小:" + lang::numberToText(*value));
    return lang::Some(InvokeUrl{InvokeUrl::PlayerProfile{player::ViewerId{*value}}});
  }
  if (path == "reproduce-log") {
    const auto* id = find(vars, "id");
    if (id == nullptr) return lang::None;
    return lang::Some(InvokeUrl{InvokeUrl::ReproduceLog{::vavuzav::debug::ReproduceLogId{*id}}});
  }
  if (path == "social-room") {
    const auto* k = find(vars, "k");
    if (k == nullptr) return lang::None;
    return lang::Some(InvokeUrl{InvokeUrl::Room{cooperation::RoomAccessToken{*k}}});
  }
  if (path == "verify/") {
    const auto* token = find(vars, "oauth_token");
    const auto* verifier = find(vars, "oauth_verifier");
    if (token == nullptr || verifier == nullptr) return lang::None;
    return lang::Some(InvokeUrl{InvokeUrl::TwitterOauthCallback{*token, *verifier}});
  }
  return lang::None;
}

bool InvokeUrlTools::isInterruptible(const InvokeUrl& url) { return !url.is<InvokeUrl::TwitterOauthCallback>(); }

std::string InvokeUrlTools::buildUrl(std::string_view path) {
  std::string out(SCHEME);
  out += "://";
  out += path;
  return out;
}

std::string_view InvokeUrlTools::kindName(const InvokeUrl& url) { return InvokeUrl::kConstructors[url.index()]; }

}  // namespace vavuzav::common::data::invoke
