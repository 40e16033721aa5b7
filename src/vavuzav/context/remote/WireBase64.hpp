#pragma once
// Base64 as request bodies and MessagePack answers carry it: the standard
// alphabet with "=" padding to whole groups of four, as RFC 4648 has it.
// This is not the serialized form's Base64 (registry/Base64.hpp), which
// drops the padding; the two are kept apart so that a change to one never
// changes what the server is sent.
//
// Decoding is strict: a text whose length is not a multiple of four, a
// character outside the alphabet, padding anywhere but in the last one or
// two places of the last group, or a group of three "=" is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lang/Bytes.hpp"

namespace vavuzav::context::remote {

struct WireBase64 {
  static std::string encode(std::span<const std::uint8_t> bytes);
  static std::optional<lang::Bytes> decode(std::string_view text);
};

}  // namespace vavuzav::context::remote
