// The AMF3 data-file decoder over arbitrary bytes: cut values, lengths and
// counts beyond the data, references to nothing or to what is being read,
// reference fans that multiply a value, deep nesting. A value that reads
// must write, and what it writes must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "vavuzav/registry/Amf3.hpp"
#include "vavuzav/registry/SerialError.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vavuzav::registry::Amf3;
  vavuzav::registry::SerializerSettings limits;
  limits.maxDepth = 64;
  limits.maxInputBytes = 1 << 20;
  limits.maxDecodedBytes = std::size_t{64} << 20;
  vavuzav::registry::ValueTree tree;
  try {
    tree = Amf3::parse(std::span(data, size), limits);
  } catch (const vavuzav::registry::SerialError&) {
    return 0;
  }
  const auto written = Amf3::write(tree);
  if (Amf3::write(Amf3::parse(written, limits)) != written) __builtin_trap();
  return 0;
}
