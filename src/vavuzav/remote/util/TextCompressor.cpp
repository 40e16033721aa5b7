/*
 * Builds the counted text in a kept buffer and deflates it in one call into a second kept buffer,
 * returning a view of the latter. The first call initialises the zlib stream and later calls reset
 * it, while both buffers stay with the object.
 */
#include "vavuzav/remote/util/TextCompressor.hpp"

#include <zlib.h>

#include <cstring>
#include <string>

#include "lang/Bytes.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/remote/util/CompressUtil.hpp"

namespace vavuzav::remote::util {

struct TextCompressor::State {
  z_stream z{};
  // True once deflateInit has succeeded; it selects reset over init and tells the destructor
  // whether there is a stream to end.
  bool ready = false;
  lang::Bytes plain;
  lang::Bytes out;

  ~State() {
    if (ready) deflateEnd(&z);
  }
};

TextCompressor::TextCompressor() : state_(std::make_unique<State>()) {}
TextCompressor::~TextCompressor() = default;
// Moving hands over the state pointer and leaves the source without one, so the source must be
// assigned a new compressor before it compresses again.
TextCompressor::TextCompressor(TextCompressor&&) noexcept = default;
TextCompressor& TextCompressor::operator=(TextCompressor&&) noexcept = default;

std::span<const std::uint8_t> TextCompressor::compress(std::string_view text) {
  if (text.size() > CompressUtil::MAX_TEXT_BYTES) {
    throw lang::TextError("CompressUtil: a text of " + std::to_string(text.size()) + " bytes exceeds " +
                          std::to_string(CompressUtil::MAX_TEXT_BYTES));
  }
  State& s = *state_;
  s.plain.resize(2 + text.size());
  s.plain[0] = static_cast<std::uint8_t>(text.size() >> 8);
  s.plain[1] = static_cast<std::uint8_t>(text.size() & 0xFF);
  // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (!text.empty()) std::memcpy(s.plain.data() + 2, text.data(), text.size());
  // A reset stream compresses as a new one (compress2's level and window).
  const int init = s.ready ? deflateReset(&s.z) : deflateInit(&s.z, Z_DEFAULT_COMPRESSION);
  if (init != Z_OK) throw lang::TextError("CompressUtil: deflate failed");
  s.ready = true;
  const uLong bound = compressBound(static_cast<uLong>(s.plain.size()));
  // Grows but never shrinks, so after a long text the buffer may exceed this text's bound.
  if (s.out.size() < bound) s.out.resize(bound);
  s.z.next_in = s.plain.data();
  s.z.avail_in = static_cast<uInt>(s.plain.size());
  s.z.next_out = s.out.data();
  s.z.avail_out = static_cast<uInt>(s.out.size());
  if (deflate(&s.z, Z_FINISH) != Z_STREAM_END) throw lang::TextError("CompressUtil: deflate failed");
  // The reset also zeroes total_out, so the view covers this text's stream and not older bytes
  // behind it.
  return {s.out.data(), static_cast<std::size_t>(s.z.total_out)};
}

}  // namespace vavuzav::remote::util
