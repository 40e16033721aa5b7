#pragma once
// A byte string: raw binary data as it travels through codecs and files.
#include <cstdint>
#include <vector>

namespace lang {

using Bytes = std::vector<std::uint8_t>;

}  // namespace lang
