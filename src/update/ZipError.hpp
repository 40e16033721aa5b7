#pragma once
// A failure of reading a ZIP archive: its text says what was wrong. The text
// is kept whole (an entry name in it may hold a NUL byte, which `what()`
// would cut).
#include <stdexcept>
#include <string>

namespace update {

class ZipError : public std::runtime_error {
 public:
  explicit ZipError(const std::string& text) : std::runtime_error(text), text_(text) {}
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
};

}  // namespace update
