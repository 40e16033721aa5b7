#pragma once
// The id of this installation: a whole number from 0 to 2^42 - 1 held in a
// double (which holds it exactly). The local store makes it once and keeps
// it in its device record; reproduce-log ids and their debug information
// carry it.
#include <compare>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/NumberText.hpp"

namespace platform::random {
class UniformRandomSource;
}

namespace vavuzav::common::data::option {

struct DeviceId {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.option.DeviceId";
  // 2^42 - 1.
  static constexpr double kMost = 4398046511103.0;

  double value = 0;

  // Five draws of the platform's unseeded source, in this order: four bytes
  // r0..r3 (0 to 255), then r4 (0 to 1023); the id is
  // r0 + r1 * 2^8 + r2 * 2^16 + r3 * 2^24 + r4 * 2^32.
  static DeviceId createRandom(platform::random::UniformRandomSource& random);

  friend constexpr auto operator<=>(const DeviceId&, const DeviceId&) = default;
  auto tie() const { return std::tie(value); }
  std::string toString() const { return lang::numberToText(value); }
};

}  // namespace vavuzav::common::data::option
