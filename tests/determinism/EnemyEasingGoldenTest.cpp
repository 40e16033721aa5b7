// The eased progress of every enemy movement kind at t = 0.25, 0.5 and
// 0.75, as bits: enemies move alike on every device only while every
// compiler and optimisation level computes these exactly.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "vavuzav/common/data/battle/enemy/GeneralEnemyMovementEasingTools.hpp"

namespace {

using E = vavuzav::common::data::battle::enemy::GeneralEnemyMovementEasingTools;

TEST(EnemyEasingGolden, EveryKindAtThreeInnerPoints) {
  struct Row {
    lang::Int kind;
    // The expected doubles as bit patterns, in the order of ts below. For example,
    // 0x3fd0000000000000 has the exponent field 0x3fd, which is 1021; less the bias of 1023 that
    // is -2, so the value is 0.25.
    std::uint64_t at[3];
  };
  // Progress may leave the range 0 to 1: the back and elastic rows hold patterns starting with
  // 0xbf, which are negative, and others starting with 0x3ff above 1. In every in-out and out-in
  // row the middle value is exactly 0.5, where the two halves meet.
  const Row rows[] = {
      // linear
      {0, {0x3fd0000000000000ull, 0x3fe0000000000000ull, 0x3fe8000000000000ull}},
      // sine
      {1, {0x3fb37ca1866b95d0ull, 0x3fd2bec333018868ull, 0x3fe3c10eaca8ab4eull}},
      {2, {0x3fd87de2a6aea963ull, 0x3fe6a09e667f3bccull, 0x3fed906bcf328d46ull}},
      {3, {0x3fc2bec333018868ull, 0x3fe0000000000000ull, 0x3feb504f333f9de6ull}},
      {4, {0x3fd6a09e667f3bccull, 0x3fe0000000000000ull, 0x3fe4afb0ccc0621aull}},
      // quadratic
      {5, {0x3fb0000000000000ull, 0x3fd0000000000000ull, 0x3fe2000000000000ull}},
      {6, {0x3fdc000000000000ull, 0x3fe8000000000000ull, 0x3fee000000000000ull}},
      {7, {0x3fc0000000000000ull, 0x3fe0000000000000ull, 0x3fec000000000000ull}},
      {8, {0x3fd8000000000000ull, 0x3fe0000000000000ull, 0x3fe4000000000000ull}},
      // cubic
      {9, {0x3f90000000000000ull, 0x3fc0000000000000ull, 0x3fdb000000000000ull}},
      {10, {0x3fe2800000000000ull, 0x3fec000000000000ull, 0x3fef800000000000ull}},
      {11, {0x3fb0000000000000ull, 0x3fe0000000000000ull, 0x3fee000000000000ull}},
      {12, {0x3fdc000000000000ull, 0x3fe0000000000000ull, 0x3fe2000000000000ull}},
      // quartic
      {13, {0x3f70000000000000ull, 0x3fb0000000000000ull, 0x3fd4400000000000ull}},
      {14, {0x3fe5e00000000000ull, 0x3fee000000000000ull, 0x3fefe00000000000ull}},
      {15, {0x3fa0000000000000ull, 0x3fe0000000000000ull, 0x3fef000000000000ull}},
      {16, {0x3fde000000000000ull, 0x3fe0000000000000ull, 0x3fe1000000000000ull}},
      // quintic
      {17, {0x3f50000000000000ull, 0x3fa0000000000000ull, 0x3fce600000000000ull}},
      {18, {0x3fe8680000000000ull, 0x3fef000000000000ull, 0x3feff80000000000ull}},
      {19, {0x3f90000000000000ull, 0x3fe0000000000000ull, 0x3fef800000000000ull}},
      {20, {0x3fdf000000000000ull, 0x3fe0000000000000ull, 0x3fe0800000000000ull}},
      // exponential
      {21, {0x3f76a09e667f3bceull, 0x3fa0000000000001ull, 0x3fc6a09e667f3bccull}},
      {22, {0x3fea57d86660310dull, 0x3fef000000000000ull, 0x3fefd2bec3330188ull}},
      {23, {0x3f90000000000001ull, 0x3fe0000000000000ull, 0x3fef800000000000ull}},
      {24, {0x3fdf000000000000ull, 0x3fe0000000000000ull, 0x3fe0800000000000ull}},
      // circular
      {25, {0x3fa04214eb0b1260ull, 0x3fc126145e9ecd58ull, 0x3fd5ab00ac5a0e2cull}},
      {26, {0x3fe52a7fa9d2f8eaull, 0x3febb67ae8584caaull, 0x3feefbdeb14f4edaull}},
      {27, {0x3fb126145e9ecd58ull, 0x3fe0000000000000ull, 0x3feddb3d742c2655ull}},
      {28, {0x3fdbb67ae8584caaull, 0x3fe0000000000000ull, 0x3fe224c28bd3d9abull}},
      // bounce
      {29, {0x3f9c000000000000ull, 0x3fce000000000000ull, 0x3fe0e00000000000ull}},
      {30, {0x3fde400000000000ull, 0x3fe8800000000000ull, 0x3fef200000000000ull}},
      {31, {0x3fbe000000000000ull, 0x3fe0000000000000ull, 0x3fec400000000000ull}},
      {32, {0x3fd8800000000000ull, 0x3fe0000000000000ull, 0x3fe3c00000000000ull}},
      // back
      {33, {0xbfb06b40f66a5509ull, 0xbfb67357e670e2c4ull, 0x3fc75f1e8e608070ull}},
      {34, {0x3fea28385c67dfe4ull, 0x3ff167357e670e2cull, 0x3ff106b40f66a551ull}},
      {35, {0xbfb984bfd2e94680ull, 0x3fe0000000000000ull, 0x3ff1984bfd2e9468ull}},
      {36, {0x3fe167357e670e2cull, 0x3fe0000000000000ull, 0x3fdd31950331e3a8ull}},
      // elastic
      {37, {0xbf76a09e667f3bceull, 0xbf90000000000003ull, 0x3fb6a09e667f3bbcull}},
      {38, {0x3fed2bec33301885ull, 0x3ff0400000000000ull, 0x3ff016a09e667f3cull}},
      {39, {0xbf80000000000003ull, 0x3fe0000000000000ull, 0x3ff0200000000000ull}},
      {40, {0x3fe0400000000000ull, 0x3fe0000000000000ull, 0x3fdf800000000000ull}},
      // steps
      {41, {0x3ff0000000000000ull, 0x3ff0000000000000ull, 0x3ff0000000000000ull}},
      {42, {0x0000000000000000ull, 0x0000000000000000ull, 0x0000000000000000ull}},
      {43, {0x0000000000000000ull, 0x3ff0000000000000ull, 0x3ff0000000000000ull}},
      {44, {0x3fe0000000000000ull, 0x3fe0000000000000ull, 0x3fe0000000000000ull}},
  };
  // All three are sums of powers of two, so the inputs are exact and a difference in a result
  // comes from the easing itself.
  const double ts[] = {0.25, 0.5, 0.75};
  for (const auto& r : rows) {
    for (int i = 0; i < 3; ++i) {
      // A failed comparison prints two large integers, so the kind and the time are attached to
      // tell which row and column it was.
      SCOPED_TRACE(testing::Message() << "kind " << r.kind << " at " << ts[i]);
      // Comparing bits is stricter than comparing doubles: it tells -0.0 from 0.0 and notices a
      // single last bit. Kind 21 at 0.5 is expected one bit above 1/32, which a tolerance would
      // hide. The check does not stop the test, so one run lists every mismatch.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(E::ease(r.kind, ts[i])), r.at[i]);
    }
  }
}

}  // namespace
