// The battle's log of the flippers' tuning: the line through the logger
// tagged FlipperAjust in flipper lengths, only while the detail flag is off.
#include "vavuzav/scene/battle/battle/FlipperAdjusterNote.hpp"

#include <gtest/gtest.h>

#include "physics/vavuzav/Flipper.hpp"
#include "physics/vavuzav/FlipperAdjuster.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::scene::battle::battle {
namespace {

using physics::vavuzav::Flipper;
using physics::vavuzav::FlipperAdjuster;

// A flipper whose frame is the world's own.
void plainFrame(Flipper& f) {
  f.xAxisX = 1;
  f.yAxisY = 1;
}

// A one-sample tuning with the battle's log, over a flipper in the plain
// frame. Made after the logger's filter is set.
struct Tuned {
  Tuned() {
    plainFrame(frame);
    note.prepare(adjuster);
  }
  Flipper frame;
  FlipperAdjusterNote note;
  FlipperAdjuster adjuster{1, 1};
};

class FlipperAdjusterLogTest : public ::testing::Test {
 protected:
  void SetUp() override { jp::tenu::util::Note::setTags({}, {}); }
  void TearDown() override { config::core::DevConfig::BattleDetailLog = false; }
  vztest::NoteCapture capture;
};

TEST_F(FlipperAdjusterLogTest, WritesTheLineInFlipperLengthsOnlyWhileTheDetailFlagIsOff) {
  Tuned t;
  // r = 64: half the battle's flipper length.
  t.adjuster.interpolateData(64, 0, t.frame);
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0].text, "[Note]Asjust 0.5(0)\tangle=[0,\t0]\tvScale=1\tvOffset=0\t\t <FlipperAjust>");

  config::core::DevConfig::BattleDetailLog = true;
  t.adjuster.interpolateData(64, 0, t.frame);
  EXPECT_EQ(capture.lines.size(), 1u);
}

TEST(FlipperAdjusterHiddenLogTest, WritesNothingWhenTheTagIsHidden) {
  vztest::NoteCapture capture;
  jp::tenu::util::Note::setTags({}, {NoteTag::FlipperAjust});
  Tuned t;
  t.adjuster.interpolateData(1, 0, t.frame);
  EXPECT_TRUE(capture.lines.empty());
}

}  // namespace
}  // namespace vavuzav::scene::battle::battle
