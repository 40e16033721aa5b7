/*
 * Joins hex digits drawn from the caller's source with fixed separators and a clock value;
 * createUID makes 27 draws, one for each random place.
 */
#include "vavuzav/common/tools/UIDUtil.hpp"

#include <cstdint>
#include <cstdio>

#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::tools {

namespace {
// Makes n draws, yet the text comes out shorter when a draw adds no character; n of zero or less
// draws nothing.
std::string randomDigits(platform::random::UniformRandomSource& random, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += UIDUtil::randomHex(random);
  return out;
}
}  // namespace

std::string UIDUtil::randomHex(platform::random::UniformRandomSource& random) {
  const lang::Int i = math::tolerantTrunc(random.random() * 16);
  if (i < 0 || i >= static_cast<lang::Int>(HEX_CHARACTERS.size())) return "";
  return std::string(1, HEX_CHARACTERS[static_cast<std::size_t>(i)]);
}

std::string UIDUtil::createUID(const lang::Clock& clock, platform::random::UniformRandomSource& random) {
  // One statement per piece: the digits must be drawn from left to right.
  std::string uid = randomDigits(random, 8);
  uid += "-";
  uid += randomDigits(random, 4);
  uid += "-4";
  uid += randomDigits(random, 3);
  uid += "-";
  uid += randomDigits(random, 4);
  uid += "-";
  const lang::Int seconds = math::tolerantTrunc(clock.nowMs() / 1000);
  char hex[9];
  // The unsigned cast keeps the 32 bits, so the field is eight digits even for a negative count:
  // 255 gives 000000FF.
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(static_cast<std::uint32_t>(seconds)));
  uid += hex;
  uid += randomDigits(random, 8);
  return uid;
}

}  // namespace vavuzav::common::tools
