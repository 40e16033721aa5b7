#include "vavuzav/asset/master/Zlib.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "vavuzav/asset/master/MasterDataErrors.hpp"

namespace vavuzav::asset::master {

std::vector<std::uint8_t> inflateZlib(const std::uint8_t* data, std::size_t size, std::size_t cap,
                                      std::string_view where) {
  if (size > std::numeric_limits<uInt>::max()) throwCorrupt("zlib stream too long", where);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw std::runtime_error("zlib inflateInit failed");
  std::vector<std::uint8_t> out(std::min(cap, std::max<std::size_t>(size * 4, 256)));
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = static_cast<uInt>(size);
  std::size_t produced = 0;
  int rc = Z_OK;
  for (;;) {
    if (produced == out.size()) {
      if (out.size() >= cap) {
        // Full at the cap: the stream may still end without more output.
        std::uint8_t probe;
        z.next_out = &probe;
        z.avail_out = 1;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_STREAM_END && z.avail_out == 1) break;
        inflateEnd(&z);
        throwCorrupt("zlib stream inflates past " + std::to_string(cap) + " bytes", where);
      }
      out.resize(std::min(cap, out.size() * 2));
    }
    z.next_out = out.data() + produced;
    z.avail_out = static_cast<uInt>(out.size() - produced);
    rc = inflate(&z, Z_NO_FLUSH);
    produced = out.size() - z.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc == Z_OK) continue;
    if (rc == Z_BUF_ERROR && z.avail_in == 0) {
      inflateEnd(&z);
      throwCorrupt("zlib stream ends early", where);
    }
    if (rc == Z_BUF_ERROR) continue;
    std::string msg = z.msg ? z.msg : "error " + std::to_string(rc);
    inflateEnd(&z);
    throwCorrupt("invalid zlib stream: " + msg, where);
  }
  inflateEnd(&z);
  out.resize(produced);
  return out;
}

std::vector<std::uint8_t> deflateZlib(const std::uint8_t* data, std::size_t size, int level) {
  uLongf bound = compressBound(static_cast<uLong>(size));
  std::vector<std::uint8_t> out(bound);
  if (compress2(out.data(), &bound, data, static_cast<uLong>(size), level) != Z_OK) {
    throw std::runtime_error("zlib compress failed");
  }
  out.resize(bound);
  return out;
}

}  // namespace vavuzav::asset::master
