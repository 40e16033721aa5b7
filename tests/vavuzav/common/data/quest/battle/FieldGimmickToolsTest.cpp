// The field gimmicks without master rows: fixed dash panel speeds by
// angle, serial and rotating panels, one-way wall bearings, layers and
// animation paths, and the availability read before the start word.
#include <gtest/gtest.h>

#include <vector>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/battle/FieldGimmickTools.hpp"

namespace {

namespace yk = vavuzav::common::data::battle::yakumono;
using vavuzav::common::data::quest::battle::FieldGimmickTools;
using Available = yk::YakumonoAvailableTime;

// The last word of each text is the availability and the words before it are angles in degrees.
// For a fixed panel the angle also picks the speed: in these rows 0 gives 40, 45 and 315 give 30,
// and 90 and 180 give 20, while the cooldown stays 60.
TEST(FieldGimmickTools, DashPanels) {
  const struct {
    const char* text;
    double velocity;
    int direction;
    Available available;
  } fixed[] = {
      {"45_usual", 30, 45, Available::OnlyUsual{}},
      {"0_always", 40, 0, Available::Always{}},
      {"180_fever", 20, 180, Available::OnlyFeverMode{}},
      {"315_always", 30, 315, Available::Always{}},
      {"90_always", 20, 90, Available::Always{}},
  };
  for (const auto& c : fixed) {
    const auto p = FieldGimmickTools::resolveDashPanelFixed(c.text);
    EXPECT_EQ(p.velocity, c.velocity) << c.text;
    EXPECT_EQ(p.cooldownTime, 60) << c.text;
    EXPECT_EQ(p.direction, c.direction) << c.text;
    EXPECT_EQ(p.availableTime, c.available) << c.text;
  }
  // Every word before the last becomes a direction, kept in text order. Speed is 30 and cooldown 0
  // for the whole panel, although a fixed panel at 90 or 180 would get 20 and 60.
  const auto serial = FieldGimmickTools::resolveDashPanelSerial("0_90_180_always");
  EXPECT_EQ(serial.directions, (std::vector<lang::Int>{0, 90, 180}));
  EXPECT_EQ(serial.velocity, 30);
  EXPECT_EQ(serial.cooldownTime, 0);
  const auto rotating = FieldGimmickTools::resolveDashPanelRotating("anticlockwise_fever");
  EXPECT_EQ(rotating.direction, yk::DashPanelRotationDirection::Anticlockwise);
  EXPECT_EQ(rotating.rotationSpeed, 0.7);
  EXPECT_EQ(rotating.velocity, 30);
  EXPECT_EQ(rotating.cooldownTime, 0);
  EXPECT_EQ(FieldGimmickTools::resolveDashPanelRotating("clockwise_usual").direction,
            yk::DashPanelRotationDirection::Clockwise);
  // The leading word is a mere placeholder here; only the cooldown is checked, under each of the
  // three availability words.
  for (const char* text : {"x_always", "x_usual", "x_fever"}) {
    EXPECT_EQ(FieldGimmickTools::resolveDashPanelSmart(text).cooldownTime, 60) << text;
  }
}

TEST(FieldGimmickTools, WallsBumpersAndLayers) {
  // Angles are read as compass bearings, clockwise from north, so 270 is west and 315 is
  // northwest.
  EXPECT_EQ(FieldGimmickTools::resolveOneWayWall("270_always").direction, yk::OneWayWallDirection::West);
  EXPECT_EQ(FieldGimmickTools::resolveOneWayWall("315_usual").direction, yk::OneWayWallDirection::Northwest);
  EXPECT_EQ(FieldGimmickTools::resolveBumper("small_always").size, yk::BumperSize::Small);
  const auto big = FieldGimmickTools::resolveBumper("big_fever");
  EXPECT_EQ(big.size, yk::BumperSize::Big);
  EXPECT_EQ(big.availableTime, Available::OnlyFeverMode{});
  EXPECT_EQ(FieldGimmickTools::resolveSlingshot("right_always").position, yk::SlingshotPosition::RightSide);
  // A warp hole takes nothing from the words before its availability, so any text may stand there.
  // The error comparison at the end of this test relies on that.
  EXPECT_EQ(FieldGimmickTools::resolveWarpHole("anything_usual").availableTime, Available::OnlyUsual{});
  // The text splits at "@" into the folder and the object name. The last word gives the layer and
  // is dropped, and what remains is lowercased for the path: "Tree_A_fore" leaves "tree_a".
  const auto tree = FieldGimmickTools::resolveYuremono("forest@Tree_A_fore");
  EXPECT_EQ(tree.layerDepth, yk::YakumonoLayerDepth::Foreground);
  EXPECT_EQ(tree.animationPath, "battle/field_object/forest/yakumono/yuremono/tree_a");
  // Only the last word goes: the layer word stays in a block's path.
  EXPECT_EQ(FieldGimmickTools::resolveBlock("rock@wall_back_always").animationPath,
            "battle/field_object/rock/yakumono/block/wall_back");
  // Exact case: "Fore" is no layer. A text wrong in both respects fails
  // at its availability.
  EXPECT_TRUE(vztest::raised<lang::TextError>([] { FieldGimmickTools::resolveYuremono("forest@Tree_A_Fore"); }));
  // Both "huge" and "never" are wrong in the bumper's text, but only "never" can be wrong in the
  // warp hole's. Equal messages therefore show that the bumper's availability is read before its
  // size; reading the size first would change the message and fail this test.
  const auto both = vztest::raised<lang::TextError>([] { FieldGimmickTools::resolveBumper("huge_never"); });
  const auto availability = vztest::raised<lang::TextError>([] { FieldGimmickTools::resolveWarpHole("x_never"); });
  // Both results are dereferenced next, so a call that did not raise has to stop the test here.
  ASSERT_TRUE(both && availability);
  EXPECT_STREQ(both->what(), availability->what());
}

}  // namespace
