#pragma once
// A text that must never reach a log, a message or a trace: keys, passwords,
// tokens. Its text form (lang::show, toString) is a fixed mask; the value
// itself is read only through reveal(), at the one place that sends it.
#include <string>
#include <utility>

namespace lang {

class SecretText {
 public:
  static constexpr const char* kMask = "(secret)";

  SecretText() = default;
  explicit SecretText(std::string value) : value_(std::move(value)) {}

  const std::string& reveal() const noexcept { return value_; }
  bool empty() const noexcept { return value_.empty(); }
  std::string toString() const { return kMask; }
  bool operator==(const SecretText&) const = default;

 private:
  std::string value_;
};

}  // namespace lang
