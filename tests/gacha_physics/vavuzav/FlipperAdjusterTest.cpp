// The reflection tables: defaults, the row and column search at and beyond
// the axes' ends, the angle in the flipper's axes, degrees to radians, the
// debug line, and the refusals instead of out-of-bounds reads.
#include "gacha_physics/vavuzav/FlipperAdjuster.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "gacha_physics/support/Errors.hpp"
#include "gacha_physics/vavuzav/Flipper.hpp"

namespace gacha_physics::vavuzav {
namespace {

using testing::errorOf;
constexpr double kPi = std::numbers::pi;

// A flipper whose axes are the world's (the adjuster reads nothing else).
struct PlainAxes {
  PlainAxes() {
    f.xAxisX = 1;
    f.yAxisY = 1;
  }
  Flipper f;
};

TEST(GachaFlipperAdjuster, DefaultTablesGiveScaleOneAndOffsetZero) {
  FlipperAdjuster a(2, 3);
  a.rAxis = {10, 20};
  a.thetaAxis = {0, 1, 2};
  Flipper f;
  f.initFlipper(0, 0, true, 60, 10, 5);
  for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {15, 3}, {-40, -40}}) {
    const FlipperAdjustment r = a.interpolateData(x, y, f);
    EXPECT_EQ(r.interpolatedTargetAngle, 0);
    EXPECT_EQ(r.interpolatedAngleAdjustmentCoefficient, 0);
    EXPECT_EQ(r.interpolatedVelocityAdjustmentScale, 1);
    EXPECT_EQ(r.interpolatedVelocityAdjustmentOffset, 0);
  }
}

TEST(GachaFlipperAdjuster, BilinearAlongTheDistanceThenTheAngle) {
  FlipperAdjuster a(2, 2);
  a.rAxis = {10, 20};
  a.thetaAxis = {0, kPi / 2};
  a.setTargetAngle(0, 0, 0);
  a.setTargetAngle(1, 0, 90);
  a.setTargetAngle(0, 1, 180);
  a.setTargetAngle(1, 1, 270);
  const PlainAxes plain;
  const Flipper& f = plain.f;
  struct Case {
    double x;
    double y;
    double degrees;
  };
  const Case cases[] = {
      {15, 0, 45},          // halfway along r, column 0
      {5, 0, 0},            // below the first distance: row 0 alone
      {50, 0, 90},          // beyond the last: the last row
      {0, 20, 270},         // θ at the last entry: the last column
      {0, -20, 270},        // below the axis: θ above π, never negative
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    SCOPED_TRACE(k.y);
    EXPECT_NEAR(a.interpolateData(k.x, k.y, f).interpolatedTargetAngle, k.degrees / 180 * kPi, 1e-12);
  }
  EXPECT_NEAR(a.interpolatedTargetAngle, 1.5 * kPi, 1e-12);
}

TEST(GachaFlipperAdjuster, TheAngleIsMeasuredInTheFlippersSkewAxes) {
  FlipperAdjuster a(1, 2);
  a.rAxis = {0};
  a.thetaAxis = {0, 2 * kPi};
  a.setAngleAdjustmentCoefficient(0, 1, 2 * kPi);
  Flipper f;
  f.initFlipper(0, 0, true, 60, 10, 5);
  // Straight along its x axis the angle is not 0 (about 0.714).
  a.interpolateData(f.xAxisX, f.xAxisY, f);
  EXPECT_NEAR(a.interpolatedAngleAdjustmentCoefficient, 0.714, 1e-3);
}

TEST(GachaFlipperAdjuster, MisuseIsRefusedNotReadOutOfBounds) {
  const std::string outside = "範囲外のサンプルは設定できません";
  FlipperAdjuster a(2, 2);
  EXPECT_EQ(errorOf([&] { a.setTargetAngle(2, 0, 1); }), outside);
  EXPECT_EQ(errorOf([&] { a.setAngleAdjustmentCoefficient(0, -1, 1); }), outside);
  EXPECT_EQ(errorOf([&] { a.setVelocityAdjustmentCoefficient(0, 2, 1, 1); }), outside);
  const PlainAxes plain;
  const Flipper& f = plain.f;
  for (auto [rows, columns] : std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {3, 0}, {-1, 2}}) {
    FlipperAdjuster empty(rows, columns);
    EXPECT_EQ(errorOf([&] { empty.interpolateData(1, 1, f); }), "補間するには軸にサンプルが必要です");
  }
}

TEST(GachaFlipperAdjuster, TheDebugLine) {
  struct Lines : physics::common::AdjusterLog {
    bool wanted() const override { return true; }
    void write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
  } log;
  FlipperAdjuster a(1, 1);
  a.log = &log;
  const PlainAxes plain;
  a.interpolateData(0, 0, plain.f);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "Asjust 0(0)\tangle=[0,\t0]\tvScale=1\tvOffset=0\t\t");
}

}  // namespace
}  // namespace gacha_physics::vavuzav
