/*
 * Hands the given bytes to simdjson's validator and returns its verdict unchanged.
 */
#include "vavuzav/registry/Utf8Check.hpp"

#include <simdjson.h>

namespace vavuzav::registry {

bool isValidUtf8(const char* data, std::size_t size) { return simdjson::validate_utf8(data, size); }

}  // namespace vavuzav::registry
