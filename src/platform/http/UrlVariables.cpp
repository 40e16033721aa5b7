#include "platform/http/UrlVariables.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "lang/TextError.hpp"

namespace platform::http {

namespace {

std::string unescape(std::string_view part) {
  std::string s(part);
  std::replace(s.begin(), s.end(), '+', ' ');
  int n = 0;
  char* out = curl_easy_unescape(nullptr, s.data(), static_cast<int>(s.size()), &n);
  if (!out) throw lang::TextError("URL variables: cannot decode \"" + s + "\"");
  std::string decoded(out, static_cast<std::size_t>(n));
  curl_free(out);
  return decoded;
}

}  // namespace

UrlVariables decodeUrlVariables(std::string_view text) {
  UrlVariables out;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos)
      out.emplace_back(unescape(pair), std::string());
    else
      out.emplace_back(unescape(pair.substr(0, eq)), unescape(pair.substr(eq + 1)));
  }
  return out;
}

}  // namespace platform::http
