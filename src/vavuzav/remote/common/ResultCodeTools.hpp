#pragma once
// The tests on an API response's result code and the order in which the
// response check applies them. The check stops at the first test that
// matches; a code that none matches and that is not a success is a failure
// result handed to the request's error handler, never retried.
#include <string>

#include "vavuzav/remote/common/ResultCode.hpp"
#include "vavuzav/remote/common/ResultCodeCheck.hpp"

namespace vavuzav::remote::common {

struct ResultCodeTools {
  static constexpr std::string_view kTypeName = "vavuzav.remote.common.ResultCodeTools";

  // True for Success only: AlreadyTreated (2) goes to the error handler as a
  // failure result, where the call that expects it can accept it.
  static bool isSuccess(ResultCode code) noexcept;
  // True for the maintenance of single features (TaskMaintenanceOfBonus).
  static bool isTaskMaintenance(ResultCode code) noexcept;
  // The first test that matches, in the order 217, 214, 204, 101, 9002,
  // 9003, isTaskMaintenance, 516, 203, 223, 20000, 319, isSuccess.
  static ResultCodeCheck classify(ResultCode code) noexcept;
  // The error code shown after "(No." in the error dialog: "A" and the code.
  static std::string errorCodeText(ResultCode code);
};

}  // namespace vavuzav::remote::common
