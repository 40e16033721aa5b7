#pragma once
// The failure of a file-storage operation, as the runtime reports it: an
// error id and the runtime's text. Callers that need a coded error wrap it.
#include <stdexcept>
#include <string>

namespace platform::file {

class FileIoError : public std::runtime_error {
 public:
  // Ids follow the runtime's numbering of its file errors.
  static constexpr int kNotFound = 3003;
  static constexpr int kIo = 3013;
  static constexpr int kNotOpen = 3014;
  static constexpr int kEndOfFile = 2030;

  FileIoError(int errorId, const std::string& text) : std::runtime_error(text), errorId_(errorId) {}
  int errorId() const noexcept { return errorId_; }
  std::string text() const { return what(); }

 private:
  int errorId_;
};

}  // namespace platform::file
