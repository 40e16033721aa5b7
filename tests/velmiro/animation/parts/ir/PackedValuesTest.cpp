// The packed 32-bit values of layout files: encoders with their limit
// texts, and the decoders.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lang/TextError.hpp"
#include "velmiro/animation/parts/ir/DurationValues.hpp"
#include "velmiro/animation/parts/ir/FrameAndGraphicsLoopKind.hpp"
#include "velmiro/animation/parts/ir/FrameAndPartStateKind.hpp"
#include "velmiro/animation/parts/ir/MatrixIndexAlphaAndBlendMode.hpp"

namespace velmiro::animation::parts::ir {
namespace {

// Pins the bit layouts of the packed 32-bit layout values by encoding known fields, checking the
// stored bits and decoding them again. Some packed numbers are built by hand, so that matching
// mistakes in an encoder and its decoder cannot cancel out. The refusal tests go through failure,
// which returns the text of the lang::TextError its callable throws. When nothing is thrown it
// returns an empty string, so an encoder that accepts a bad value fails the comparison.
template <class F>
std::string failure(F&& f) {
  try {
    f();
  } catch (const lang::TextError& e) {
    return e.text();
  }
  return "";
}

TEST(DurationValues, EncodesAndReadsBack) {
  struct Case {
    lang::Int duration;
    DurationKind kind;
    lang::Int easing;
    lang::Int field;  // bits 18-31 as stored
  };
  // Tween easings are stored 63 higher: -63 becomes 0, 100 becomes 163, and 16320 reaches the
  // 14-bit maximum 16383. The Custom easing is stored unchanged.
  const Case cases[] = {
      {10, DurationKind::Tween, -63, 0},     {10, DurationKind::Tween, 100, 163},    {65535, DurationKind::None, 0, 0},
      {0, DurationKind::Custom, 8191, 8191}, {1, DurationKind::Tween, 16320, 16383},
  };
  for (const Case& c : cases) {
    const lang::Int packed = DurationValues::_new(c.duration, c.kind, c.easing);
    EXPECT_EQ(static_cast<std::uint32_t>(packed) >> 18, static_cast<std::uint32_t>(c.field));
    EXPECT_EQ(DurationValues::get_duration(packed), c.duration);
    EXPECT_EQ(DurationValues::get_kind(packed), c.kind);
  }
  EXPECT_EQ(DurationValues::get_easingValue(DurationValues::_new(10, DurationKind::Tween, -63)), -63);
  EXPECT_EQ(DurationValues::get_easingValue(DurationValues::_new(10, DurationKind::Tween, 100)), 100);
}

TEST(DurationValues, EasingFieldReadsAsSignedFourteenBits) {
  struct Case {
    lang::Int field;
    DurationKind kind;
    lang::Int easing;
  };
  // Fields from 8192 up read as negative: 16347 - 16384 = -37, and Tween then takes off its 63 to
  // give -100.
  const Case cases[] = {
      {16347, DurationKind::Tween, -100}, {163, DurationKind::Tween, 100},   {63, DurationKind::Tween, 0},
      {8191, DurationKind::Custom, 8191}, {16383, DurationKind::Custom, -1}, {8192, DurationKind::None, -8192},
  };
  for (const Case& c : cases) {
    // Duration sits in bits 0-15, the kind in bits 16-17 and the easing above them. The shifts are
    // done unsigned because a field of 8192 or more reaches the sign bit.
    const auto packed = static_cast<lang::Int>((static_cast<std::uint32_t>(c.field) << 18) |
                                               (static_cast<std::uint32_t>(c.kind.value) << 16) | 4u);
    EXPECT_EQ(DurationValues::get_easingValue(packed), c.easing) << c.field;
    EXPECT_EQ(DurationValues::get_duration(packed), 4);
  }
}

TEST(DurationValues, RefusesTheEasingFirstThenTheDuration) {
  // The limit is applied to the stored easing, so the text shows -64 + 63 = -1. Values below zero
  // are refused with the same upper-limit text.
  EXPECT_EQ(failure([] { DurationValues::_new(10, DurationKind::Tween, -64); }),
            "easingValue-1が上限値16383を超えています");
  EXPECT_EQ(failure([] { DurationValues::_new(10, DurationKind::Custom, 16384); }),
            "easingValue16384が上限値16383を超えています");
  EXPECT_EQ(failure([] { DurationValues::_new(65536, DurationKind::None, 0); }),
            "duration65536が上限値65535を超えています");
  EXPECT_EQ(failure([] { DurationValues::_new(-1, DurationKind::None, 0); }), "duration-1が上限値65535を超えています");
  // Both arguments are out of range, so the text shows which check runs first.
  EXPECT_EQ(failure([] { DurationValues::_new(65536, DurationKind::Tween, -64); }),
            "easingValue-1が上限値16383を超えています");
}

TEST(FrameAndKind, PacksTheKindAboveThirtyBitsOfFrame) {
  const lang::Int s = FrameAndPartStateKind::_new(5, PartStateKind::Graphics);
  // Graphics is kind 2, which sets the top bit: 0x80000005 is negative as a signed integer.
  EXPECT_EQ(s, -2147483643);
  EXPECT_EQ(FrameAndPartStateKind::get_kind(s), PartStateKind::Graphics);
  EXPECT_EQ(FrameAndPartStateKind::get_referencingFrame(s), 5);
  // All 32 bits are set here, so a kind read with a sign-extending shift would come back as -1
  // instead of 3.
  EXPECT_EQ(FrameAndPartStateKind::get_kind(FrameAndPartStateKind::_new(1073741823, PartStateKind{3})).value, 3);
  const lang::Int r = FrameAndGraphicsLoopKind::_new(1073741823, GraphicsLoopKind::LOOP);
  EXPECT_EQ(FrameAndGraphicsLoopKind::get_kind(r), GraphicsLoopKind::LOOP);
  EXPECT_EQ(FrameAndGraphicsLoopKind::get_referencingFrame(r), 1073741823);
  EXPECT_EQ(FrameAndGraphicsLoopKind::_new(3, GraphicsLoopKind::PLAY_ONCE), 0x40000003);
  // Only the kind's two low bits are kept.
  EXPECT_EQ(FrameAndPartStateKind::_new(0, PartStateKind{5}), 0x40000000);
}

TEST(FrameAndKind, RefusesAFrameOutsideThirtyBits) {
  // 1073741824 is 2^30, the first frame that would run into the kind bits.
  EXPECT_EQ(failure([] { FrameAndPartStateKind::_new(1073741824, PartStateKind::Image); }),
            "参照フレーム数1073741824が上限値1073741823を超えています");
  EXPECT_EQ(failure([] { FrameAndGraphicsLoopKind::_new(-1, GraphicsLoopKind::LOOP); }),
            "参照フレーム数-1が上限値1073741823を超えています");
}

TEST(MatrixIndexAlphaAndBlendMode, SplitsIndexFromAlphaAndBlend) {
  // The low 12 bits, 0x180, hold alpha and blend together; the index 7 starts at bit 12.
  EXPECT_EQ(MatrixIndexAlphaAndBlendMode::get_matrixIndex(0x7180), 7);
  EXPECT_EQ(MatrixIndexAlphaAndBlendMode::get_alphaAndMatrix(0x7180), 0x180);
  // The index is read unsigned.
  EXPECT_EQ(MatrixIndexAlphaAndBlendMode::get_matrixIndex(-1), 1048575);
  EXPECT_EQ(MatrixIndexAlphaAndBlendMode::get_alphaAndMatrix(-1), 0xFFF);
}

}  // namespace
}  // namespace velmiro::animation::parts::ir
