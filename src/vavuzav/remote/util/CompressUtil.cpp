/*
 * Packs a text into a counted, zlib-compressed block and takes it apart again in two steps.
 * Reading back means passing the result of uncompress to readUtf, which alone interprets the
 * count. Failures leave as lang::TextError, and no state is kept between calls.
 */
#include "vavuzav/remote/util/CompressUtil.hpp"

#include <zlib.h>

#include <string>

#include "lang/TextError.hpp"

namespace vavuzav::remote::util {

namespace {
// The two count bytes plus the longest text: 65,537 bytes.
constexpr std::size_t kMaxInflated = 2 + CompressUtil::MAX_TEXT_BYTES;
}

lang::Bytes CompressUtil::compressString(std::string_view text) {
  if (text.size() > MAX_TEXT_BYTES) {
    throw lang::TextError("CompressUtil: a text of " + std::to_string(text.size()) + " bytes exceeds " +
                          std::to_string(MAX_TEXT_BYTES));
  }
  lang::Bytes plain;
  plain.reserve(2 + text.size());
  // A text of 300 bytes gets the count bytes 1 and 44, as 1 * 256 + 44 = 300.
  plain.push_back(static_cast<std::uint8_t>(text.size() >> 8));
  plain.push_back(static_cast<std::uint8_t>(text.size() & 0xFF));
  plain.insert(plain.end(), text.begin(), text.end());
  // The worst-case size for this input, so compress2 cannot run out of room; the call then
  // overwrites it with the real length, to which the buffer is cut.
  uLongf size = compressBound(static_cast<uLong>(plain.size()));
  lang::Bytes out(size);
  if (compress2(out.data(), &size, plain.data(), static_cast<uLong>(plain.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw lang::TextError("CompressUtil: deflate failed");
  }
  out.resize(size);
  return out;
}

lang::Bytes CompressUtil::uncompress(std::span<const std::uint8_t> bytes) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw lang::TextError("CompressUtil: inflateInit failed");
  // One byte more than allowed, to see a stream that goes on past the limit.
  lang::Bytes out(kMaxInflated + 1);
  z.next_in = const_cast<Bytef*>(bytes.data());
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&z, Z_FINISH);
  const std::size_t produced = out.size() - z.avail_out;
  // Released before either test below can throw, so the inflate state is freed on the failure
  // paths too.
  inflateEnd(&z);
  // A stream of exactly 65,538 bytes can still end with Z_STREAM_END, so the return code alone
  // would let it through.
  if (produced > kMaxInflated) throw lang::TextError("CompressUtil: the stream inflates past the limit");
  if (rc != Z_STREAM_END) throw lang::TextError("CompressUtil: broken or unfinished zlib stream");
  out.resize(produced);
  return out;
}

std::string CompressUtil::readUtf(std::span<const std::uint8_t> inflated) {
  if (inflated.size() < 2) throw lang::TextError("CompressUtil: no byte count");
  const std::size_t count = (std::size_t{inflated[0]} << 8) | inflated[1];
  // The size test above keeps this subtraction from wrapping around. Bytes after the counted ones
  // are ignored: 0, 2, 'a', 'b', 'c' reads as "ab".
  if (count > inflated.size() - 2) throw lang::TextError("CompressUtil: the byte count passes the end");
  return std::string(reinterpret_cast<const char*>(inflated.data() + 2), count);
}

}  // namespace vavuzav::remote::util
