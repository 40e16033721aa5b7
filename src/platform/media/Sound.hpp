#pragma once
// The runtime's sound object, as the client uses it: it takes a whole MP3
// file's bytes and plays them. Stand-in: it keeps the bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::media {

class Sound {
 public:
  // The bytes from `offset` on, `length` of them (0: to the end).
  void loadCompressedDataFromByteArray(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t length = 0) {
    if (offset > bytes.size()) offset = bytes.size();
    const std::size_t n = length == 0 || length > bytes.size() - offset ? bytes.size() - offset : length;
    data_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.begin() + static_cast<std::ptrdiff_t>(offset + n));
  }
  const std::vector<std::uint8_t>& data() const noexcept { return data_; }

 private:
  std::vector<std::uint8_t> data_;
};

}  // namespace platform::media
