#pragma once
// The coded error of the component framework, its record/replay, the input
// hook and the tagged logger. Carries the position of the raising call.
#include <exception>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::util {

class TenuError : public std::exception {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.util.TenuError";

  TenuError(lang::Int code, std::string message, lang::SourcePos pos = lang::SourcePos::here());

  lang::Int code() const noexcept { return code_; }
  const std::string& message() const noexcept { return message_; }
  const lang::SourcePos& pos() const noexcept { return pos_; }

  // "[TenuError]:" code ":" message; the position is not part of it.
  std::string toString() const;
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  lang::Int code_;
  std::string message_;
  lang::SourcePos pos_;
  std::string what_;
};

}  // namespace jp::tenu::util
