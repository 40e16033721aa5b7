#pragma once
// A failure that is nothing but a text: the physics engines' misuse errors
// and reading an absent optional value ("No Value").
#include <stdexcept>
#include <string>

namespace lang {

class TextError : public std::runtime_error {
 public:
  explicit TextError(const std::string& text) : std::runtime_error(text) {}
  // Out of line, so that the class's virtual table and type information are
  // emitted once, in TextError.cpp, not in every file that throws one.
  ~TextError() override;
  TextError(const TextError&) = default;
  TextError& operator=(const TextError&) = default;
  TextError(TextError&&) noexcept = default;
  TextError& operator=(TextError&&) noexcept = default;
  const std::string text() const { return what(); }
};

}  // namespace lang
