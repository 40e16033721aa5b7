#pragma once
// A fault in the machine's settings: a settings file that is missing where
// one was named, unreadable, a directory or too large, or a line that does
// not read. The text names the file and the line number only, never any
// part of a line, since a line may hold a secret.
#include <string>

#include "lang/TextError.hpp"

namespace vavuzav::config::setting {

class SettingsError : public lang::TextError {
 public:
  explicit SettingsError(const std::string& text) : lang::TextError(text) {}
};

}  // namespace vavuzav::config::setting
