#pragma once
// A value that does not fit its type, an unregistered type, or input a codec
// cannot read: a plain-text failure whose text is the reason followed by
// where it happened ("must be Int but 1.5 (at $.k[1].i)").
#include <string>

#include "lang/TextError.hpp"

namespace vavuzav::registry {

class SerialError : public lang::TextError {
 public:
  SerialError(std::string reason, std::string path)
      : lang::TextError(path.empty() ? reason : reason + " (at " + path + ")"),
        reason_(std::move(reason)),
        path_(std::move(path)) {}
  const std::string& reason() const noexcept { return reason_; }
  const std::string& path() const noexcept { return path_; }

 private:
  std::string reason_;
  std::string path_;
};

}  // namespace vavuzav::registry
