#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "physics/support/Errors.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "physics/vavuzav/FlipperAdjuster.hpp"

namespace physics::vavuzav {
namespace {

constexpr double kPi = 3.141592653589793;
// The six-decimal angles of the four axis directions, as the adjuster
// measures them.
constexpr double kQuarter = 1.570796;
constexpr double kHalf = 3.141592;

// A flipper whose frame is the world's own, so that theta is the plain
// direction angle of (dx, dy).
void plainFrame(Flipper& f) {
  f.xAxisX = 1;
  f.yAxisY = 1;
}

struct Values {
  double degrees;
  double coefficient;
  double scale;
  double offset;
};

Values read(const FlipperAdjuster& a) {
  return {a.interpolatedTargetAngle / kPi * 180, a.interpolatedAngleAdjustmentCoefficient,
          a.interpolatedVelocityAdjustmentScale, a.interpolatedVelocityAdjustmentOffset};
}

// Three distances and two angles; every table differs, and none is linear,
// so a wrong row, column or order of blending shows.
FlipperAdjuster tuned() {
  FlipperAdjuster a(3, 2);
  a.rAxis = {10, 20, 40};
  a.thetaAxis = {0, kHalf};
  const double degrees[3][2] = {{0, 90}, {10, 50}, {20, -40}};
  const double coefficient[3][2] = {{0.5, 1}, {0.25, 0}, {0, 0.75}};
  const double scale[3][2] = {{1, 2}, {1.5, 1}, {0.5, 3}};
  const double offset[3][2] = {{0, 4}, {-2, 0}, {1, 1}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 2; ++j) {
      a.setTargetAngle(i, j, degrees[i][j]);
      a.setAngleAdjustmentCoefficient(i, j, coefficient[i][j]);
      a.setVelocityAdjustmentCoefficient(i, j, scale[i][j], offset[i][j]);
    }
  }
  return a;
}

class FlipperAdjusterTest : public ::testing::Test {
 protected:
  FlipperAdjusterTest() { plainFrame(frame); }
  Flipper frame;
};

TEST_F(FlipperAdjusterTest, NewTablesLeaveTheVelocityAlone) {
  FlipperAdjuster a(1, 1);
  a.interpolateData(3, -4, frame);
  EXPECT_EQ(a.interpolatedTargetAngle, 0);
  EXPECT_EQ(a.interpolatedAngleAdjustmentCoefficient, 0);
  EXPECT_EQ(a.interpolatedVelocityAdjustmentScale, 1);
  EXPECT_EQ(a.interpolatedVelocityAdjustmentOffset, 0);
}

TEST_F(FlipperAdjusterTest, InterpolatesBilinearlyAndHoldsAtTheEnds) {
  struct Case {
    const char* what;
    double dx, dy;
    Values want;
  };
  const Case cases[] = {
      {"on a sample", 20, 0, {10, 0.25, 1.5, -2}},
      {"on the last sample of both axes", -40, 0, {-40, 0.75, 3, 1}},
      {"half way along r", 15, 0, {5, 0.375, 1.25, -1}},
      {"half way along theta", 0, 20, {30, 0.125, 1.25, -1}},
      {"half way along both", 0, 15, {37.5, 0.4375, 1.375, 0.5}},
      {"nearer than the first r sample", 4, 0, {0, 0.5, 1, 0}},
      {"beyond the last r sample", 0, 1000, {-10, 0.375, 1.75, 1}},
      {"past the last theta sample, under 2 pi", 0, -20, {50, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    FlipperAdjuster a = tuned();
    a.interpolateData(c.dx, c.dy, frame);
    const Values got = read(a);
    EXPECT_NEAR(got.degrees, c.want.degrees, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(got.coefficient, c.want.coefficient) << c.what;
    EXPECT_DOUBLE_EQ(got.scale, c.want.scale) << c.what;
    EXPECT_DOUBLE_EQ(got.offset, c.want.offset) << c.what;
  }
}

TEST_F(FlipperAdjusterTest, AngleIsMeasuredInTheFlippersFrame) {
  // The frame a left flipper at its default rest angle gets: the pair is
  // used as it comes, not made orthonormal.
  Flipper left;
  left.xAxisX = 0.866025;
  left.xAxisY = -0.5;
  left.yAxisX = 0.5;
  left.yAxisY = -0.866025;
  FlipperAdjuster a(1, 3);
  a.rAxis = {0};
  a.thetaAxis = {0, kQuarter, 6};
  a.setTargetAngle(0, 0, 0);
  a.setTargetAngle(0, 1, 90);
  a.setTargetAngle(0, 2, 0);
  // No projection on the x axis, a positive one on the y axis: a quarter
  // turn exactly.
  a.interpolateData(-0.5, -0.866025, left);
  EXPECT_NEAR(read(a).degrees, 90, 1e-9);
  // A projection on the y axis slightly below 0 (and a positive one on the
  // x axis) is just under 2 pi, in the last column, not at a small negative
  // angle in the first.
  a.setTargetAngle(0, 2, 45);
  a.interpolateData(10, 5.8, left);
  EXPECT_NEAR(read(a).degrees, 45, 1e-9);
}

TEST_F(FlipperAdjusterTest, ASingleSampleAxisDoesNotVary) {
  FlipperAdjuster a(1, 2);
  a.rAxis = {30};
  a.thetaAxis = {0, kHalf};
  a.setVelocityAdjustmentCoefficient(0, 0, 2, 6);
  a.setVelocityAdjustmentCoefficient(0, 1, 4, 10);
  for (double r : {1.0, 30.0, 500.0}) {
    a.interpolateData(0, r, frame);
    EXPECT_DOUBLE_EQ(a.interpolatedVelocityAdjustmentScale, 3) << r;
    EXPECT_DOUBLE_EQ(a.interpolatedVelocityAdjustmentOffset, 8) << r;
  }
}

TEST_F(FlipperAdjusterTest, MisuseIsRefused) {
  FlipperAdjuster empty;
  EXPECT_EQ(testing::errorOf([&] { empty.interpolateData(1, 1, frame); }), "補間するには軸にサンプルが必要です");
  FlipperAdjuster a(2, 2);
  for (auto [row, column] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
    EXPECT_EQ(testing::errorOf([&] { a.setTargetAngle(row, column, 1); }), "範囲外のサンプルは設定できません");
    EXPECT_EQ(testing::errorOf([&] { a.setAngleAdjustmentCoefficient(row, column, 1); }),
              "範囲外のサンプルは設定できません");
    EXPECT_EQ(testing::errorOf([&] { a.setVelocityAdjustmentCoefficient(row, column, 1, 1); }),
              "範囲外のサンプルは設定できません");
  }
  // A position that is not a number spreads into the values instead of
  // reading outside the tables.
  FlipperAdjuster t = tuned();
  t.interpolateData(std::numeric_limits<double>::quiet_NaN(), 0, frame);
  EXPECT_TRUE(std::isnan(t.interpolatedVelocityAdjustmentScale));
}

// Collects the lines an adjuster writes; `wanted` says whether it takes
// any.
struct LineLog : IFlipperAdjusterLog {
  bool wanted() const override { return open; }
  void write(const std::string& line) override { lines.push_back(line); }
  bool open = true;
  std::vector<std::string> lines;
};

TEST(FlipperAdjusterLogTest, WritesTheRoundedLineToItsLogInFlipperLengths) {
  Flipper frame;
  plainFrame(frame);
  FlipperAdjuster a(2, 1);
  a.rAxis = {0, 128};
  a.thetaAxis = {0};
  a.setTargetAngle(0, 0, 45);
  a.setTargetAngle(1, 0, 0);
  a.setAngleAdjustmentCoefficient(0, 0, 0.25);
  a.setAngleAdjustmentCoefficient(1, 0, 0);
  a.setVelocityAdjustmentCoefficient(0, 0, 1.5, 0);
  a.setVelocityAdjustmentCoefficient(1, 0, 1, 1);
  // No log: nothing is written anywhere.
  a.interpolateData(64, 0, frame);
  LineLog log;
  a.log = &log;
  a.flipperLength = 32;
  // r = 64: two flipper lengths, half way from row 0 to row 1; the angle
  // 22.5 and the coefficient 0.125 round up.
  a.interpolateData(64, 0, frame);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "Asjust 2(0.5)\tangle=[23,\t0.13]\tvScale=1.25\tvOffset=0.5\t\t");
  log.open = false;
  a.interpolateData(64, 0, frame);
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace physics::vavuzav
