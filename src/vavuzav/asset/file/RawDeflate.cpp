/*
 * Inflates and deflates headerless streams with zlib, which negative window bits select. Inflating
 * feeds the input in pieces and grows the output up to the cap, turning zlib's errors into
 * TextError; deflating does everything in one call on a buffer sized beforehand.
 */
#include "vavuzav/asset/file/RawDeflate.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "lang/TextError.hpp"

namespace vavuzav::asset::file {

namespace {

[[noreturn]] void fail(const std::string& reason) { throw lang::TextError("invalid DEFLATE stream: " + reason); }

// Ends the stream whatever way the work leaves it.
struct Inflater {
  // Zeroed because zlib reads the allocator and input fields during initialisation.
  z_stream z{};
  Inflater() {
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) fail("inflater could not start");
  }
  ~Inflater() { inflateEnd(&z); }
};

}  // namespace

std::vector<std::uint8_t> RawDeflate::inflate(std::span<const std::uint8_t> data, std::size_t cap) {
  Inflater in;
  z_stream& z = in.z;
  z.next_in = const_cast<Bytef*>(data.data());
  std::size_t fed = 0;
  // A first guess of four times the input, at least 256 and at most the cap: 1000 bytes start with
  // 4000, 10 bytes with 256.
  std::vector<std::uint8_t> out(std::min(cap, std::max<std::size_t>(data.size() * 4, 256)));
  std::size_t produced = 0;
  for (;;) {
    // zlib counts input in a uInt, which can be narrower than size_t, so larger data is fed in
    // several pieces.
    if (z.avail_in == 0 && fed < data.size()) {
      const std::size_t n = std::min<std::size_t>(data.size() - fed, std::numeric_limits<uInt>::max());
      z.next_in = const_cast<Bytef*>(data.data() + fed);
      z.avail_in = static_cast<uInt>(n);
      fed += n;
    }
    if (produced == out.size()) {
      if (out.size() >= cap) {
        // Full at the cap: the stream may still end without more output.
        std::uint8_t probe;
        z.next_out = &probe;
        z.avail_out = 1;
        const int rc = ::inflate(&z, Z_NO_FLUSH);
        // Output of exactly the cap may still have its end marker unread. Ending with the probe
        // byte unused accepts it; a byte written there means the data is too long.
        if (rc == Z_STREAM_END && z.avail_out == 1) break;
        fail("inflates past " + std::to_string(cap) + " bytes");
      }
      // The size is not zero here, since only a zero cap gives an empty buffer and the branch
      // above takes that case; doubling therefore always makes room.
      out.resize(std::min(cap, out.size() * 2));
    }
    const std::size_t room = std::min<std::size_t>(out.size() - produced, std::numeric_limits<uInt>::max());
    // Set anew on each round, because the resize may have moved the buffer.
    z.next_out = out.data() + produced;
    z.avail_out = static_cast<uInt>(room);
    const int rc = ::inflate(&z, Z_NO_FLUSH);
    produced += room - z.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc == Z_OK) continue;
    // Z_BUF_ERROR means no progress was possible; with all input used up, the stream was cut
    // short.
    if (rc == Z_BUF_ERROR && z.avail_in == 0 && fed == data.size()) fail("data ends inside the stream");
    if (rc == Z_BUF_ERROR) continue;
    fail(z.msg ? z.msg : "error " + std::to_string(rc));
  }
  out.resize(produced);
  return out;
}

std::vector<std::uint8_t> RawDeflate::deflate(std::span<const std::uint8_t> data, int level) {
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw lang::TextError("deflater could not start");
  }
  // deflateBound() covers the worst case for a single Z_FINISH call, so any result but
  // Z_STREAM_END is a failure.
  std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())));
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = ::deflate(&z, Z_FINISH);
  const std::size_t n = out.size() - z.avail_out;
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw lang::TextError("deflater failed");
  out.resize(n);
  return out;
}

}  // namespace vavuzav::asset::file
