#pragma once
// How often an interning table was asked and how often it already held the
// value asked for: what the hit rate of a layout's expansion is read from.
#include <cstdint>

namespace velmiro::animation::parts {

struct InternCounts {
  std::uint64_t lookups = 0;
  std::uint64_t hits = 0;
};

// What a table keeps: a hit costs one count, a miss two.
struct InternTally {
  std::uint64_t lookups = 0;
  std::uint64_t misses = 0;
};

}  // namespace velmiro::animation::parts
