#pragma once
// The zlib streams (RFC 1950) of master files: inflation with a size cap,
// and the deflation the encoder uses.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vavuzav::asset::master {

// Inflates one zlib stream; bytes after its end are ignored. A broken or
// unfinished stream, or one that inflates to more than `cap` bytes, raises
// ClientError 7052 naming `where`.
std::vector<std::uint8_t> inflateZlib(const std::uint8_t* data, std::size_t size, std::size_t cap,
                                      std::string_view where);
// The same into `room`, which is grown as the stream needs and never cut:
// the stream's bytes are its first bytes, their count the result; what lies
// beyond them is unspecified. A reader that keeps one room for many streams
// allocates and clears it only while it grows.
std::size_t inflateZlibInto(std::vector<std::uint8_t>& room, const std::uint8_t* data, std::size_t size,
                            std::size_t cap, std::string_view where);
// The same, naming the stream "file:" followed by file's text (made only
// for an error).
std::size_t inflateZlibIntoFile(std::vector<std::uint8_t>& room, const std::uint8_t* data, std::size_t size,
                                std::size_t cap, std::string_view file);
std::vector<std::uint8_t> deflateZlib(const std::uint8_t* data, std::size_t size, int level = 6);

}  // namespace vavuzav::asset::master
