#pragma once
// Base64 as the serialized form writes bytes: the standard alphabet (A-Z,
// a-z, 0-9, +, /), six bits a character, the last character carrying the
// remaining bits at its top, and no "=" padding. Decoding is strict: a
// character outside the alphabet (padding included) or a length that cannot
// end a byte is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lang/Bytes.hpp"

namespace vavuzav::registry {

std::string base64Encode(std::span<const std::uint8_t> bytes);
std::optional<lang::Bytes> base64Decode(std::string_view text);

}  // namespace vavuzav::registry
