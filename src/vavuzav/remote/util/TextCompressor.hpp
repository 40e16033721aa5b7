#pragma once
// The compression of CompressUtil::compressString for a caller that
// compresses often: the local store writes a whole record at every change,
// on the frame thread. The deflate state (about a quarter megabyte) and the
// buffers are made once and reused, so each text costs its compression
// alone, not the allocation and first touch of that memory. The bytes are
// those compressString gives for the same text.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vavuzav::remote::util {

class TextCompressor {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.remote.util.TextCompressor";

  TextCompressor();
  ~TextCompressor();
  TextCompressor(const TextCompressor&) = delete;
  TextCompressor& operator=(const TextCompressor&) = delete;
  TextCompressor(TextCompressor&&) noexcept;
  TextCompressor& operator=(TextCompressor&&) noexcept;

  // The zlib stream of the text's 16-bit big-endian count and the text; a
  // text longer than CompressUtil::MAX_TEXT_BYTES is refused
  // (lang::TextError). The bytes stay valid until the next call.
  std::span<const std::uint8_t> compress(std::string_view text);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vavuzav::remote::util
