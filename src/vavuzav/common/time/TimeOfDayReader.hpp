#pragma once
// Reads a time of day "HH:MM:SS" (two digits each, 00-23, 00-59, 00-59),
// as the server-zone time strings and the master tables write it. Faults
// raise ClientError 7100 naming the faulty piece.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::time {

struct TimeOfDay {
  lang::Int hours = 0;
  lang::Int minutes = 0;
  lang::Int seconds = 0;
  bool operator==(const TimeOfDay&) const = default;
};

struct TimeOfDayReader {
  static TimeOfDay read(std::string_view text);
};

}  // namespace vavuzav::common::time
