#pragma once
// A text as a JSON string literal: quotes and backslashes escaped, control
// characters as \u00XX, everything else (UTF-8 included) as it stands. For
// the platform's own small JSON texts, which the registry's codec is above.
#include <string>
#include <string_view>

namespace platform {

inline std::string jsonQuoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace platform
