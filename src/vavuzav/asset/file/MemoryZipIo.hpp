#pragma once
// ZIP archives built and read in memory through the ZIP library's I/O hooks.
#include <minizip/ioapi.h>

#include <cstdint>
#include <vector>

namespace vavuzav::asset::file {

struct MemoryZipBuffer {
  std::vector<std::uint8_t> bytes;
  std::uint64_t position = 0;
};

// Hooks over one buffer: the archive's "file" is the buffer itself.
zlib_filefunc64_def memoryZipIo(MemoryZipBuffer& buffer);

}  // namespace vavuzav::asset::file
