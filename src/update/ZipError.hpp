#pragma once
// A failure of reading a ZIP archive: its text says what was wrong.
#include <stdexcept>
#include <string>

namespace update {

class ZipError : public std::runtime_error {
 public:
  explicit ZipError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace update
