// The animation contract: frames booked while hidden and shown once on
// becoming visible, the reset for reuse, and the bare base's refusals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "platform/display/BlendModes.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "velmiro/animation/Animation.hpp"

namespace velmiro::animation {
namespace {

// Shows frames as the concrete animations do: booked while hidden.
class FrameLog final : public Animation {
 public:
  using Animation::Animation;
  // While hidden only the latest frame is kept, so booking 5 and then 7 leaves 7. Once visible, a
  // call goes straight to the log and leaves bookedFrame alone.
  void gotoAndStop(lang::Int frame) override {
    if (!visible) {
      bookedFrame = frame;
      return;
    }
    shown.push_back(frame);
    // Showing a frame raises notifications of its own.
    setRequiresRedraw();
  }
  // Needed because the base version throws and resetProperties calls red(false). It logs each
  // request, repeated ones too, and red(false) clears the kind whatever it was before.
  void red(bool on) override {
    reds.push_back(on);
    colorKind = on ? kColorRed : kColorNone;
  }
  std::vector<lang::Int> shown;
  std::vector<bool> reds;
};

TEST(Animation, AHiddenAnimationShowsOnlyTheLastBookedFrameOnceWhenShown) {
  // The constructor argument sets both scales.
  auto a = std::make_shared<FrameLog>(2.0);
  EXPECT_EQ(a->scaleX, 2.0);
  EXPECT_EQ(a->scaleY, 2.0);
  EXPECT_FALSE(a->touchable);
  a->visible = false;
  a->gotoAndStop(5);
  a->gotoAndStop(7);
  EXPECT_TRUE(a->shown.empty());
  EXPECT_EQ(a->bookedFrame, 7);
  a->visible = true;
  // A single 7 also shows that the redraw notification raised inside gotoAndStop does not play the
  // booked frame a second time.
  EXPECT_EQ(a->shown, std::vector<lang::Int>{7});
  // -1 means that nothing is booked.
  EXPECT_EQ(a->bookedFrame, -1);
  // Setting visible again, moving and fading may all raise notifications, but with nothing booked
  // none of them shows a frame.
  a->visible = true;
  a->x = 30;
  a->alpha = 0.5;
  EXPECT_EQ(a->shown, std::vector<lang::Int>{7});
  // Visible: shown at once, nothing booked.
  a->gotoAndStop(2);
  EXPECT_EQ(a->shown, (std::vector<lang::Int>{7, 2}));
  EXPECT_EQ(a->bookedFrame, -1);
}

TEST(Animation, ResetPropertiesReturnsAHiddenAnimationToANewOnesState) {
  // A scale other than 1 tells a reset to the constructor's scale apart from a reset to a fixed 1.
  auto a = std::make_shared<FrameLog>(0.5);
  a->visible = false;
  // This booking must be dropped by the reset, not played when the animation becomes visible.
  a->gotoAndStop(9);
  a->x = 3;
  a->y = 4;
  a->pivotX = 5;
  a->pivotY = 6;
  a->zIndex1 = 7;
  a->zIndex2 = 8;
  a->alpha = 0.25;
  a->scaleX = 3;
  a->scaleY = 3;
  a->blendMode = platform::display::BlendModes::ADD;
  a->filter = std::make_shared<platform::display::FragmentFilter>();
  // Set directly, since white() is not overridden in FrameLog and would throw.
  a->colorKind = Animation::kColorWhite;

  a->resetProperties();
  // Only frame 1 was shown: the reset makes the animation visible again without first playing the
  // booked 9.
  EXPECT_EQ(a->shown, std::vector<lang::Int>{1});
  EXPECT_EQ(a->bookedFrame, -1);
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(a->x, 0.0);
  EXPECT_EQ(a->y, 0.0);
  EXPECT_EQ(a->pivotX, 0.0);
  EXPECT_EQ(a->pivotY, 0.0);
  EXPECT_EQ(a->zIndex1, 0.0);
  EXPECT_EQ(a->zIndex2, 0.0);
  EXPECT_EQ(a->alpha, 1.0);
  EXPECT_EQ(a->scaleX, 0.5);
  EXPECT_EQ(a->scaleY, 0.5);
  EXPECT_EQ(a->blendMode, platform::display::BlendModes::AUTO);
  EXPECT_EQ(a->filter.get(), nullptr);
  // Only red is switched off.
  EXPECT_EQ(a->reds, std::vector<bool>{false});
  // The kind was white, yet red(false) alone is enough to bring it back to none.
  EXPECT_EQ(a->colorKind, Animation::kColorNone);
}

TEST(Animation, EveryOperationOfTheBareBaseIsNotImplemented) {
  Animation a;
  // Each call sits in its own function so that one that throws does not keep the next from being
  // tried.
  const std::vector<std::function<void()>> operations = {
      [&] { a.gotoAndStop(1); },
      [&] { a.white(true); },
      [&] { a.red(true); },
      [&] { a.black(0.5); },
      [&] { a.setDefaultColorOffset(1, 2, 3); },
      [&] { a.set_style(nullptr); },
      [&] { a.set_smoothing("none"); },
      [&] { a.set_pixelSnapScale(2); },
      [&] { (void)a.get_pixelSnapScale(); },
      [&] { a.set_color(0xFF0000); },
      [&] { (void)a.get_color(); },
      [&] { (void)a.get_path(); },
  };
  for (std::size_t i = 0; i < operations.size(); ++i) {
    try {
      operations[i]();
      // Reached only when the call returned normally. The failure is not fatal, so the loop goes
      // on and reports every such operation by its position in the list.
      ADD_FAILURE() << "operation " << i << " did not fail";
    } catch (const lang::TextError& e) {
      // Only lang::TextError is caught; an exception of another type would leave the loop and fail
      // the test.
      EXPECT_EQ(e.text(), "not implemented") << i;
    }
  }
}

}  // namespace
}  // namespace velmiro::animation
