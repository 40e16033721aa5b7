#include "vavuzav/asset/master/Zlib.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "vavuzav/asset/master/MasterDataErrors.hpp"

namespace vavuzav::asset::master {

namespace {

// One inflate state per thread, reset for each stream (a stream left
// unfinished by an error included): making and ending one for each stream
// cost two allocations and the state's setup, about what inflating a leaf
// of one short row costs.
class Inflater {
 public:
  Inflater() = default;
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() {
    if (ready_) inflateEnd(&z_);
  }
  z_stream& begin() {
    if (!ready_) {
      if (inflateInit(&z_) != Z_OK) throw std::runtime_error("zlib inflateInit failed");
      ready_ = true;
    } else if (inflateReset(&z_) != Z_OK) {
      throw std::runtime_error("zlib inflateReset failed");
    }
    return z_;
  }

 private:
  z_stream z_{};
  bool ready_ = false;
};

// where(): the text naming the stream, made only for an error.
template <class Where>
std::size_t inflateInto(std::vector<std::uint8_t>& room, const std::uint8_t* data, std::size_t size, std::size_t cap,
                        const Where& where) {
  if (size > std::numeric_limits<uInt>::max()) throwCorrupt("zlib stream too long", where());
  thread_local Inflater inflater;
  z_stream& z = inflater.begin();
  // The room is grown (and its new bytes cleared) only past its size: a
  // room kept between streams clears nothing once it is as large as they.
  std::size_t limit = std::min(cap, std::max<std::size_t>(size * 4, 256));
  if (room.size() < limit) room.resize(limit);
  limit = std::min(cap, room.size());
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = static_cast<uInt>(size);
  std::size_t produced = 0;
  int rc = Z_OK;
  for (;;) {
    if (produced == limit) {
      if (limit >= cap) {
        // Full at the cap: the stream may still end without more output.
        std::uint8_t probe;
        z.next_out = &probe;
        z.avail_out = 1;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_STREAM_END && z.avail_out == 1) break;
        throwCorrupt("zlib stream inflates past " + std::to_string(cap) + " bytes", where());
      }
      limit = std::min(cap, limit * 2);
      if (room.size() < limit) room.resize(limit);
    }
    const std::size_t chunk = std::min<std::size_t>(limit - produced, std::numeric_limits<uInt>::max());
    z.next_out = room.data() + produced;
    z.avail_out = static_cast<uInt>(chunk);
    // Asked to finish: a stream that ends within the room is inflated
    // without being copied into the state's window as well. One that
    // does not fit is reported as Z_BUF_ERROR with the room full, and goes
    // on as it would have.
    rc = inflate(&z, Z_FINISH);
    produced += chunk - z.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc == Z_OK || (rc == Z_BUF_ERROR && z.avail_out == 0)) continue;
    if (rc == Z_BUF_ERROR && z.avail_in == 0) throwCorrupt("zlib stream ends early", where());
    if (rc == Z_BUF_ERROR) continue;
    const std::string msg = z.msg ? z.msg : "error " + std::to_string(rc);
    throwCorrupt("invalid zlib stream: " + msg, where());
  }
  return produced;
}

}  // namespace

std::size_t inflateZlibInto(std::vector<std::uint8_t>& room, const std::uint8_t* data, std::size_t size,
                            std::size_t cap, std::string_view where) {
  return inflateInto(room, data, size, cap, [where] { return std::string(where); });
}

std::size_t inflateZlibIntoFile(std::vector<std::uint8_t>& room, const std::uint8_t* data, std::size_t size,
                                std::size_t cap, std::string_view file) {
  return inflateInto(room, data, size, cap, [file] { return "file:" + std::string(file); });
}

std::vector<std::uint8_t> inflateZlib(const std::uint8_t* data, std::size_t size, std::size_t cap,
                                      std::string_view where) {
  std::vector<std::uint8_t> out;
  out.resize(inflateZlibInto(out, data, size, cap, where));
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
