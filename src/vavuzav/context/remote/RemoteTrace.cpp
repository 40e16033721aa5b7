/*
 * Turns the pieces of a request or answer into trace text with sensitive values replaced by kMask.
 * Separate tests decide what is sensitive among header names, member names and addresses, and the
 * formatting functions apply them; record masks a whole value tree before writing it as JSON. No
 * state is kept between calls.
 */
#include "vavuzav/context/remote/RemoteTrace.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "lang/NumberText.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::remote {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which the
// bytes of UTF-8 text can be as plain char.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Only the text is lowered, so the words must be given in lower case to match.
bool containsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  const std::string l = lower(text);
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return l.find(w) != std::string::npos; });
}

registry::ValueTree masked(const registry::ValueTree& t) {
  using registry::NodeKind;
  using registry::ValueTree;
  switch (t.kind()) {
    case NodeKind::Text:
      return RemoteTrace::isSignedUrl(t.asText()) ? ValueTree::text(std::string(RemoteTrace::kMask)) : t;
    case NodeKind::Array: {
      ValueTree::Array a;
      for (const auto& e : t.asArray()) a.push_back(masked(e));
      return ValueTree::array(std::move(a));
    }
    case NodeKind::Object: {
      ValueTree::Object o;
      for (const auto& [name, v] : t.asObject()) {
        // A secret member is replaced whole, even when it holds an object or array. A null one
        // stays null, so the trace still shows that it had no value.
        o.emplace_back(name, RemoteTrace::isSecretMember(name) && !v.isNull()
                                 ? ValueTree::text(std::string(RemoteTrace::kMask))
                                 : masked(v));
      }
      return ValueTree::object(std::move(o));
    }
    default:
      return t;
  }
}

}  // namespace

bool RemoteTrace::isSecretHeader(std::string_view name) {
  static constexpr std::array<std::string_view, 11> kNames{"udid",         "short_udid",    "imei",   "mac",
                                                           "oaid",         "android_id",    "login_token",
                                                           "authorization", "cookie",       "set-cookie",
                                                           "proxy-authorization"};
  const std::string l = lower(name);
  return std::find(kNames.begin(), kNames.end(), l) != kNames.end();
}

// Matches parts of names, so "old_login_token" counts too. "mac" is compared whole, because as a
// part it would also hit names such as "machine".
bool RemoteTrace::isSecretMember(std::string_view name) {
  return containsAny(name, {"password", "token", "udid", "secret", "imei", "oaid", "android_id", "androidid",
                            "device_id", "signature", "mac_address", "idcard", "id_card", "receipt", "verifier"}) ||
         lower(name) == "mac";
}

bool RemoteTrace::isSignedUrl(std::string_view text) {
  const auto q = text.find('?');
  if (q == std::string_view::npos || text.find("://") == std::string_view::npos) return false;
  return containsAny(text.substr(q), {"signature", "x-amz-", "sig=", "token", "expires=", "policy=", "key-pair-id"});
}

std::string RemoteTrace::header(const platform::http::HttpHeader& h) {
  return h.name + ": " + (isSecretHeader(h.name) ? std::string(kMask) : h.value);
}

std::string RemoteTrace::headers(const std::vector<platform::http::HttpHeader>& hs, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < hs.size(); ++i) {
    if (i) out += separator;
    out += header(hs[i]);
  }
  return out;
}

std::string RemoteTrace::url(std::string_view u) {
  if (!isSignedUrl(u)) return std::string(u);
  return std::string(u.substr(0, u.find('?') + 1)) + std::string(kMask);
}

std::string RemoteTrace::record(const registry::ValueTree& tree) { return registry::toJson(masked(tree)); }

std::string RemoteTrace::length(std::string_view text) { return "<" + lang::intToText(static_cast<std::int64_t>(text.size())) + " characters>"; }

}  // namespace vavuzav::context::remote
