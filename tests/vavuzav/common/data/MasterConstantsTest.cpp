#include <gtest/gtest.h>

#include "vavuzav/common/data/MasterConstants.hpp"

namespace {

using vavuzav::common::data::MasterConstants;

TEST(MasterConstants, PackedParameterBoundsAndStartUpValues) {
  // The lower 24 bits of a packed kind, and the id ceiling below 2^31 - 1.
  EXPECT_EQ(MasterConstants::ABSTRACT_INT_PARAMETER_MAX_VALUE, (1 << 24) - 1);
  EXPECT_LT(MasterConstants::MULTIPLE_ID_MAX_VALUE, 2147483647.0);
  // Set by the start-up routine the test entry runs.
  ASSERT_EQ(MasterConstants::DEFAULT_TERRAIN_VALIDATIONS().size(), 1u);
  EXPECT_EQ(MasterConstants::DEFAULT_TERRAIN_VALIDATIONS()[0],
            vavuzav::master::builder::validate::TerrainValidationKind::Common);
}

}  // namespace
