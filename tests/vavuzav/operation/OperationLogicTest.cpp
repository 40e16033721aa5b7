// The overlay's logic keeps the latest log lines, in order, from its making
// until it is disposed (or dropped without a tree).
#include "vavuzav/operation/OperationLogic.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "jp/tenu/kabo/core/Gear.hpp"

namespace vztest::operationlogic {

using vavuzav::operation::OperationLogic;

TEST(OperationLogic, KeepsTheLatestLinesUntilItGoes) {
  OperationLogic::LogLines lines;
  {
    auto logic = std::make_shared<OperationLogic>(&lines);
    for (std::size_t i = 0; i <= OperationLogic::kRecentMessages; ++i) lines.execute("line " + std::to_string(i));
    ASSERT_EQ(logic->messages().size(), OperationLogic::kRecentMessages);
    EXPECT_EQ(logic->messages().front(), "line 1");
    EXPECT_EQ(logic->messages().back(), "line " + std::to_string(OperationLogic::kRecentMessages));
    // Disposed with its tree, it hears no more.
    logic->gearOutside().initializeTop();
    logic->gearOutside().disposeTop();
    EXPECT_TRUE(lines.empty());
    lines.execute("after");
    EXPECT_EQ(logic->messages().back(), "line " + std::to_string(OperationLogic::kRecentMessages));
  }
  // One dropped without a tree stops listening all the same.
  { OperationLogic dropped(&lines); }
  EXPECT_TRUE(lines.empty());
  lines.execute("nobody");
}

}  // namespace vztest::operationlogic
