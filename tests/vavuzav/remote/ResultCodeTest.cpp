// The response check's reading of result codes: which test catches a code
// first, and the error code text shown for it.
#include <gtest/gtest.h>

#include <set>

#include "vavuzav/remote/common/ResultCode.hpp"
#include "vavuzav/remote/common/ResultCodeTools.hpp"

namespace {

using vavuzav::remote::common::ResultCode;
using vavuzav::remote::common::ResultCodeCheck;
using vavuzav::remote::common::ResultCodeTools;

TEST(ResultCode, FortyThreeDistinctNamedCodes) {
  // The table's size alone would not notice two names sharing a value. The set drops duplicates,
  // so such a pair would leave it at 42 while kConstantNames still holds 43.
  EXPECT_EQ(ResultCode::kConstantNames.size(), 43u);
  std::set<int> codes(ResultCode::kConstantValues.begin(), ResultCode::kConstantValues.end());
  EXPECT_EQ(codes.size(), 43u);
}

// The order of the tests inside classify is part of what is checked: a code that several tests
// would accept must come out under the one asked first. A code that none of them accepts ends as
// FailureResult.
TEST(ResultCode, ClassifiedByTheFirstMatchingTest) {
  struct Case {
    int code;
    ResultCodeCheck check;
    const char* errorCode;
  };
  const Case cases[] = {
      {217, ResultCodeCheck::AgreementVersionError, "A217"},
      {214, ResultCodeCheck::ResourceVersionError, "A214"},
      {204, ResultCodeCheck::AppVersionError, "A204"},
      {101, ResultCodeCheck::Maintenance, "A101"},
      // 9002 and 9003 are caught before the task-maintenance test is asked.
      {9002, ResultCodeCheck::PreparationMaintenance, "A9002"},
      {9003, ResultCodeCheck::TaskMaintenanceToDefineIndividualProcess, "A9003"},
      {9001, ResultCodeCheck::TaskMaintenance, "A9001"},
      {516, ResultCodeCheck::TakeOverOldAccessError, "A516"},
      {203, ResultCodeCheck::AccountBlockError, "A203"},
      {223, ResultCodeCheck::LoginTokenNotMatch, "A223"},
      {20000, ResultCodeCheck::CannotRegisterNewUser, "A20000"},
      {319, ResultCodeCheck::HasUnfinishedOrder, "A319"},
      {1, ResultCodeCheck::Success, "A1"},
      // Everything else goes to the request's error handler.
      {207, ResultCodeCheck::FailureResult, "A207"},
      {209, ResultCodeCheck::FailureResult, "A209"},
      {2, ResultCodeCheck::FailureResult, "A2"},
      {0, ResultCodeCheck::FailureResult, "A0"},
      {-1, ResultCodeCheck::FailureResult, "A-1"},
  };
  for (const auto& c : cases) {
    // A mismatch does not end the loop, so the code is printed to tell which row failed.
    EXPECT_EQ(ResultCodeTools::classify(ResultCode{c.code}), c.check) << c.code;
    // The text is the letter A and the code in plain decimal, without padding and with its sign: 1
    // gives A1, 20000 gives A20000 and -1 gives A-1.
    EXPECT_EQ(ResultCodeTools::errorCodeText(ResultCode{c.code}), c.errorCode);
  }
}

TEST(ResultCode, SuccessAndTaskMaintenanceTests) {
  EXPECT_TRUE(ResultCodeTools::isSuccess(ResultCode::Success));
  EXPECT_FALSE(ResultCodeTools::isSuccess(ResultCode::AlreadyTreated));
  EXPECT_TRUE(ResultCodeTools::isTaskMaintenance(ResultCode::TaskMaintenanceOfBonus));
  // The task-maintenance test refuses these two by itself, so a caller that asks it alone, without
  // going through classify, gets the same split.
  EXPECT_FALSE(ResultCodeTools::isTaskMaintenance(ResultCode::PreparationMaintenance));
  EXPECT_FALSE(ResultCodeTools::isTaskMaintenance(ResultCode::TaskMaintenanceToDefineIndividualProcess));
}

}  // namespace
