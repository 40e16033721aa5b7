#pragma once
// A failure that is nothing but a text: the physics engines' misuse errors
// and reading an absent optional value ("No Value").
#include <stdexcept>
#include <string>

namespace lang {

class TextError : public std::runtime_error {
 public:
  explicit TextError(const std::string& text) : std::runtime_error(text) {}
  const std::string text() const { return what(); }
};

}  // namespace lang
