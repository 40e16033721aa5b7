/*
 * Derives a seed from text by hashing, so equal text gives an equal seed.
 */
#include "vavuzav/common/random/RandomSeed.hpp"

#include <openssl/sha.h>

#include <cstdint>

namespace vavuzav::common::random {

RandomSeed RandomSeed::fromString(std::string_view text) {
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), d);
  // Shifts fix the byte order whatever the machine's: 01 00 00 80 gives 0x80000001, a negative
  // seed.
  const std::uint32_t u = static_cast<std::uint32_t>(d[0]) | (static_cast<std::uint32_t>(d[1]) << 8) |
                          (static_cast<std::uint32_t>(d[2]) << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
  return RandomSeed{static_cast<lang::Int>(u)};
}

}  // namespace vavuzav::common::random
