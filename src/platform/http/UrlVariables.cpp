/*
 * Turns form text into name and value pairs and back. Decoding cuts the text at each "&", then
 * each piece at its first "=", and only then undoes the escapes, so an escaped "&" or "=" stays
 * inside its name or value.
 */
#include "platform/http/UrlVariables.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "lang/TextError.hpp"

namespace platform::http {

namespace {

std::string unescape(std::string_view part) {
  std::string s(part);
  // Done before the percent-decoding, so that "%2B" still comes out as a plus sign and not as a
  // space.
  std::replace(s.begin(), s.end(), '+', ' ');
  int n = 0;
  char* out = curl_easy_unescape(nullptr, s.data(), static_cast<int>(s.size()), &n);
  if (!out) throw lang::TextError("URL variables: cannot decode \"" + s + "\"");
  // Built from the returned length, since a decoded "%00" puts a null byte inside the text.
  std::string decoded(out, static_cast<std::size_t>(n));
  curl_free(out);
  return decoded;
}

void escapeInto(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // Unsigned, so that bytes from 0x80 up give table indexes of 8 to 15: 0xE9 becomes "%E9".
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '*' || b == '-' ||
        b == '.' || b == '_') {
      out += c;
    } else if (b == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
}

}  // namespace

std::string encodeUrlVariables(const UrlVariables& pairs) {
  std::string out;
  for (const auto& [name, value] : pairs) {
    if (!out.empty()) out += '&';
    escapeInto(out, name);
    out += '=';
    escapeInto(out, value);
  }
  return out;
}

UrlVariables decodeUrlVariables(std::string_view text) {
  UrlVariables out;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (pair.empty()) continue;
    // The first "=" alone divides the pair: "a=b=c" is the name "a" with the value "b=c".
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos)
      out.emplace_back(unescape(pair), std::string());
    else
      out.emplace_back(unescape(pair.substr(0, eq)), unescape(pair.substr(eq + 1)));
  }
  return out;
}

}  // namespace platform::http
