#pragma once
// Raw DEFLATE streams (RFC 1951: no zlib or gzip header), the compression
// of packaged text and data files. A file comes from outside the program:
// a broken or unfinished stream, or one that inflates past the cap, raises
// lang::TextError "invalid DEFLATE stream: <reason>"; bytes after the end
// of the stream are ignored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vavuzav::asset::file {

struct RawDeflate {
  static constexpr std::size_t kMaxInflatedBytes = std::size_t{256} << 20;

  static std::vector<std::uint8_t> inflate(std::span<const std::uint8_t> data, std::size_t cap = kMaxInflatedBytes);
  // What the packager writes (fixtures and tools).
  static std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> data, int level = 6);
};

}  // namespace vavuzav::asset::file
