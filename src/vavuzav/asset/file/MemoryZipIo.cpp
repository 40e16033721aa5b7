/*
 * Lets minizip work on a byte vector as if it were a file. The opaque pointer given to each hook
 * is the buffer, so reads, writes and seeks share its one position, and the buffer must outlive
 * the archive handle.
 */
#include "vavuzav/asset/file/MemoryZipIo.hpp"

#include <algorithm>
#include <cstring>

namespace vavuzav::asset::file {

namespace {

MemoryZipBuffer& buf(voidpf opaque) { return *static_cast<MemoryZipBuffer*>(opaque); }

// The result only has to be non-null, since minizip takes null as a failed open. Bytes and
// position stay as they are.
voidpf zopen(voidpf opaque, const void*, int) { return opaque; }
uLong zread(voidpf opaque, voidpf, void* out, uLong size) {
  auto& b = buf(opaque);
  // A position past the end leaves 0 rather than wrapping round. With 10 bytes and position 8, a
  // request for 4 returns 2.
  std::uint64_t left = b.position < b.bytes.size() ? b.bytes.size() - b.position : 0;
  uLong n = static_cast<uLong>(std::min<std::uint64_t>(size, left));
  if (n) std::memcpy(out, b.bytes.data() + b.position, n);
  b.position += n;
  return n;
}
uLong zwrite(voidpf opaque, voidpf, const void* data, uLong size) {
  auto& b = buf(opaque);
  // Grows only past the end, so rewriting an earlier header keeps the length.
  if (b.bytes.size() < b.position + size) b.bytes.resize(b.position + size);
  if (size) std::memcpy(b.bytes.data() + b.position, data, size);
  b.position += size;
  return size;
}
ZPOS64_T ztell(voidpf opaque, voidpf) { return buf(opaque).position; }
long zseek(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  auto& b = buf(opaque);
  std::uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? b.position : b.bytes.size();
  b.position = base + offset;
  return 0;
}
int zclose(voidpf, voidpf) { return 0; }
int zerror(voidpf, voidpf) { return 0; }

}  // namespace

zlib_filefunc64_def memoryZipIo(MemoryZipBuffer& buffer) {
  zlib_filefunc64_def f{};
  f.zopen64_file = zopen;
  f.zread_file = zread;
  f.zwrite_file = zwrite;
  f.ztell64_file = ztell;
  f.zseek64_file = zseek;
  f.zclose_file = zclose;
  f.zerror_file = zerror;
  f.opaque = &buffer;
  return f;
}

}  // namespace vavuzav::asset::file
