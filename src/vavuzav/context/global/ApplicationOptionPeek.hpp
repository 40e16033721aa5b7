#pragma once
// The application options as the sections outside the game logic read
// them: the two notification switches and the weight-saving code.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::context::global {

class ApplicationOptionPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.ApplicationOptionPeek";
  // Weight-saving codes.
  static constexpr lang::Int kOff = 0;
  static constexpr lang::Int kOn = 1;

  virtual ~ApplicationOptionPeek() = default;
  virtual bool shouldNotifyStamina() const = 0;
  virtual bool shouldNotifyServerPush() const = 0;
  // 1 when the mode is set and on; 0 when off or not yet decided.
  virtual lang::Int getWeightSavingMode() const = 0;

 protected:
  ApplicationOptionPeek() = default;
  ApplicationOptionPeek(const ApplicationOptionPeek&) = default;
  ApplicationOptionPeek& operator=(const ApplicationOptionPeek&) = default;
};

}  // namespace vavuzav::context::global
