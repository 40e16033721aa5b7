#pragma once
// The text of an entry name as the archive stores it: UTF-8 when the entry
// says so (general purpose flag bit 11), otherwise code page 437, the
// format's original character set, turned into UTF-8.
#include <cstdint>
#include <span>
#include <string>

namespace update {

std::string zipNameText(std::span<const std::uint8_t> raw, bool utf8);

}  // namespace update
