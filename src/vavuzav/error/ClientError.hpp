#pragma once
// The coded error of game code: a number grouped by area and a detail text.
#include <exception>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::error {

class ClientError : public std::exception {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.error.ClientError";
  // The one text the player is shown for every ClientError.
  static constexpr std::string_view kDescription = "エラーが発生しました。";

  ClientError() = default;
  ClientError(lang::Int code, std::string internalMessage);
  ClientError(lang::Int code, lang::Option<std::string> internalMessage);
  // Out of line, so that the class's virtual table and type information are
  // emitted once, in ClientError.cpp, not in every file that throws one.
  ~ClientError() override;
  ClientError(const ClientError&) = default;
  ClientError(ClientError&&) = default;
  ClientError& operator=(const ClientError&) = default;
  ClientError& operator=(ClientError&&) = default;

  lang::Int code() const noexcept { return code_; }
  const lang::Option<std::string>& internalMessage() const noexcept { return internalMessage_; }
  // The detail, or "null" when absent.
  std::string messageText() const;

  // "[ClientError]:" code ":" message (an absent message prints "null").
  std::string toString() const;
  std::string getDescription() const { return std::string(kDescription); }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  lang::Int code_ = 0;
  lang::Option<std::string> internalMessage_;
  std::string what_;
};

}  // namespace vavuzav::error
