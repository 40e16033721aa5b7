/*
 * Sorts a response's result code into one outcome by walking two fixed tables with the
 * task-maintenance predicate between them, then telling success from failure. Nothing is stored
 * between calls, so the outcome depends on the code alone.
 */
#include "vavuzav/remote/common/ResultCodeTools.hpp"

#include <array>
#include <utility>

#include "lang/NumberText.hpp"

namespace vavuzav::remote::common {

bool ResultCodeTools::isSuccess(ResultCode code) noexcept { return code == ResultCode::Success; }

bool ResultCodeTools::isTaskMaintenance(ResultCode code) noexcept {
  return code == ResultCode::TaskMaintenanceOfBonus;
}

ResultCodeCheck ResultCodeTools::classify(ResultCode code) noexcept {
  using C = ResultCodeCheck;
  // The codes tested before the task-maintenance test, in order.
  static constexpr std::array<std::pair<ResultCode, C>, 6> kBefore{{
      {ResultCode::AgreementVersionError, C::AgreementVersionError},
      {ResultCode::ResourceVersionError, C::ResourceVersionError},
      {ResultCode::AppVersionError, C::AppVersionError},
      {ResultCode::Maintenance, C::Maintenance},
      {ResultCode::PreparationMaintenance, C::PreparationMaintenance},
      {ResultCode::TaskMaintenanceToDefineIndividualProcess, C::TaskMaintenanceToDefineIndividualProcess},
  }};
  // And after it.
  static constexpr std::array<std::pair<ResultCode, C>, 5> kAfter{{
      {ResultCode::TakeOverOldAccessError, C::TakeOverOldAccessError},
      {ResultCode::AccountBlockError, C::AccountBlockError},
      {ResultCode::LoginTokenNotMatch, C::LoginTokenNotMatch},
      {ResultCode::CANNOT_REGISTER_NEW_USER, C::CannotRegisterNewUser},
      {ResultCode::HasUnfinishedOrder, C::HasUnfinishedOrder},
  }};
  for (const auto& [c, check] : kBefore) {
    if (code == c) return check;
  }
  // Kept as a call between the two tables, so widening isTaskMaintenance also widens this outcome;
  // a code it newly accepts would then win over a row of kAfter but not over one of kBefore.
  if (isTaskMaintenance(code)) return C::TaskMaintenance;
  for (const auto& [c, check] : kAfter) {
    if (code == c) return check;
  }
  if (isSuccess(code)) return C::Success;
  // AlreadyTreated (2), for example, matches no row and is not Success, so it ends here.
  return C::FailureResult;
}

// Code 217 gives "A217", with no padding or separator.
std::string ResultCodeTools::errorCodeText(ResultCode code) { return "A" + lang::intToText(code.value); }

}  // namespace vavuzav::remote::common
