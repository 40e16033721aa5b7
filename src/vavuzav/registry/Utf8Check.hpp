#pragma once
// Whether bytes are valid UTF-8, for codecs that need only this of the JSON
// library: its validator compiled once here, so that a codec does not parse
// the library's header (seconds and a third of a gigabyte) for one call.
#include <cstddef>

namespace vavuzav::registry {

bool isValidUtf8(const char* data, std::size_t size);

}  // namespace vavuzav::registry
