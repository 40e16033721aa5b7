#include "vavuzav/registry/Base64.hpp"

#include <openssl/evp.h>

#include <algorithm>

namespace vavuzav::registry {

std::string base64Encode(std::span<const std::uint8_t> bytes) {
  // In chunks of whole groups, so that lengths stay within the library's int.
  constexpr std::size_t kChunk = 3 << 20;
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  std::size_t at = 0;
  for (std::size_t i = 0; i < bytes.size(); i += kChunk) {
    const auto part = bytes.subspan(i, std::min(kChunk, bytes.size() - i));
    at += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + at), part.data(),
                                                   static_cast<int>(part.size())));
  }
  out.resize(at);
  while (!out.empty() && out.back() == '=') out.pop_back();
  return out;
}

namespace {
bool inAlphabet(char c) noexcept {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::optional<lang::Bytes> base64Decode(std::string_view text) {
  if (text.size() % 4 == 1 || text.size() > (std::size_t{1} << 30)) return std::nullopt;
  for (char c : text)
    if (!inAlphabet(c)) return std::nullopt;
  // The decoder of the library wants whole groups of four: pad, decode, and
  // drop the bytes the padding stands for.
  const std::size_t pad = (4 - text.size() % 4) % 4;
  std::string padded(text);
  padded.append(pad, '=');
  lang::Bytes out(padded.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(padded.data()),
                                static_cast<int>(padded.size()));
  if (n < 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}

}  // namespace vavuzav::registry
