#include "vavuzav/common/time/DeviceTimeZone.hpp"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace vavuzav::common::time {

namespace {

// Seconds east of UTC at the given second, from the zone rules.
long offsetSecondsAt(std::int64_t second) noexcept {
  const auto t = static_cast<std::time_t>(second);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

std::int64_t floorSeconds(double ms) noexcept { return static_cast<std::int64_t>(std::floor(std::trunc(ms) / 1000)); }

}  // namespace

CalendarDate DeviceTimeZone::fields(double ms) {
  // Validates the range (2026) before any conversion.
  CalendarDate::fromUtcMilliseconds(ms);
  const double offsetMs = static_cast<double>(offsetSecondsAt(floorSeconds(ms))) * 1000;
  return CalendarDate::fromUtcMilliseconds(std::trunc(ms) + offsetMs);
}

double DeviceTimeZone::toMilliseconds(lang::Int year, lang::Int month, lang::Int day, lang::Int hours,
                                      lang::Int minutes, lang::Int seconds) noexcept {
  // Read the fields as UTC, then correct by the offset in force there; a
  // second pass settles instants next to an offset change.
  const double asUtc = CalendarDate::toUtcMilliseconds(year, lang::wrapAdd(month, 1), day, hours, minutes, seconds);
  const auto sec = static_cast<std::int64_t>(std::floor(asUtc / 1000));
  long off = offsetSecondsAt(sec);
  off = offsetSecondsAt(sec - off);
  return asUtc - static_cast<double>(off) * 1000;
}

double DeviceTimeZone::offsetHoursAt(double ms) noexcept {
  return static_cast<double>(offsetSecondsAt(floorSeconds(ms))) / 3600;
}

}  // namespace vavuzav::common::time
