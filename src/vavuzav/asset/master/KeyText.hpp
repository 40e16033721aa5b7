#pragma once
// The strict grammar of integers written as text in master files and asset
// keys: an optional "-", then "0" or a digit 1-9 followed by digits, inside
// the signed 32-bit range. No blanks, no "+", no leading zeros, no "-0".
#include <optional>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::asset::master {

std::optional<lang::Int> parseIntKey(std::string_view text) noexcept;

}  // namespace vavuzav::asset::master
