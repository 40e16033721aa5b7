// A scenario path cell is its path text alone; read back it names the
// scenario command table.
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"

namespace {

using vavuzav::master::runtime::parseCell;
using vavuzav::master::runtime::writeCell;
using vavuzav::master::runtime::scenario::MasterScenarioPath;

TEST(MasterScenarioPathCell, ThePathTextAlone) {
  const auto path = parseCell<MasterScenarioPath>("scenario/main/1_1");
  EXPECT_EQ(path.value.value.path, "scenario/main/1_1");
  EXPECT_EQ(path.value.value.clazz.name(), "vavuzav.master.generated.ScenarioCommandTable");
  EXPECT_EQ(writeCell(path), "scenario/main/1_1");
}

}  // namespace
