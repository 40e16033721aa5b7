// Frame animations: the frame table from the textures' numbers, what the
// resource sets on the clip, booking, and colour requests that only the
// colour-effect style receives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "platform/display/MeshStyle.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "velmiro/animation/frame/FrameAnimation.hpp"
#include "velmiro/animation/frame/FrameAnimationSource.hpp"
#include "velmiro/animation/parts/support/LayoutJson.hpp"
#include "velmiro/animation/support/DisplayFixtures.hpp"

namespace velmiro::animation::frame {
namespace {

using testing::Calls;
using testing::RecordingStyle;
using testing::StandInProvider;

std::shared_ptr<const vavuzav::registry::ValueTree> resourceOf(const std::string& json) {
  return std::make_shared<const vavuzav::registry::ValueTree>(parts::testing::parse(json));
}

TEST(FrameAnimationSource, TexturesCoverTheFramesUpToTheirNumbers) {
  struct Case {
    std::vector<std::string> ids;
    std::vector<lang::Int> table;
  };
  const std::vector<Case> cases = {
      {{"fx/a1", "fx/a3", "fx/a6"}, {0, 1, 1, 2, 2, 2}},
      // A first texture numbered 0 covers no frame.
      {{"fx/a0", "fx/a2"}, {1, 1}},
      // A number not above the cursor, or no number at all: no frame.
      {{"fx/a2", "fx/a2", "fx/ax", "fx/a", "fx/a3"}, {0, 0, 4}},
      // Leading zeros read as decimal.
      {{"fx/a01", "fx/a010"}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  const auto resource = resourceOf(R"({"name":"fx/a","scale":1})");
  for (const Case& c : cases) {
    const FrameAnimationSource source(c.ids, resource);
    EXPECT_EQ(source.imageFrames, c.table) << c.ids.front();
  }
  const FrameAnimationSource source({"fx/a1", "fx/a3", "fx/a6"}, resource);
  EXPECT_EQ(source.getImageFrame(1), 0);
  EXPECT_EQ(source.getImageFrame(3), 1);
  EXPECT_EQ(source.getImageFrame(6), 2);
  EXPECT_EQ(source.getImageFrame(7), 0);
  EXPECT_EQ(source.getImageFrame(0), 0);
  EXPECT_EQ(source.getImageFrame(-4), 0);
}

TEST(FrameAnimation, TheResourcePlacesTheClipAndBookingWaitsForVisibility) {
  auto provider = std::make_shared<StandInProvider>();
  provider->addFrames("fx/a", {"fx/a1", "fx/a3", "fx/a6"});
  auto a =
      FrameAnimation::parse(resourceOf(R"({"name":"fx/a","scale":0.5,"x":12,"y":-3,"smoothing":false})"), provider);
  EXPECT_EQ(a->scaleX, 0.5);
  EXPECT_EQ(a->defaultScale, 0.5);
  EXPECT_EQ(a->movieClip->x, 12.0);
  EXPECT_EQ(a->movieClip->y, -3.0);
  EXPECT_EQ(a->movieClip->textureSmoothing(), platform::display::TextureSmoothing::NONE);
  ASSERT_EQ(a->children().size(), 1u);
  EXPECT_EQ(a->get_path(), "fx/a");
  a->gotoAndStop(5);
  EXPECT_EQ(a->movieClip->currentFrame(), 2u);
  a->gotoAndStop(7);
  EXPECT_EQ(a->movieClip->currentFrame(), 0u);
  a->visible = false;
  a->gotoAndStop(2);
  EXPECT_EQ(a->movieClip->currentFrame(), 0u);
  a->visible = true;
  EXPECT_EQ(a->movieClip->currentFrame(), 1u);
  // Smoothing kept when the resource does not turn it off.
  auto smooth = FrameAnimation::parse(resourceOf(R"({"name":"fx/a","scale":1})"), provider);
  EXPECT_EQ(smooth->movieClip->textureSmoothing(), platform::display::TextureSmoothing::BILINEAR);
  a->set_color(0x336699);
  EXPECT_EQ(a->get_color(), 0x336699);
  EXPECT_EQ(a->movieClip->color(), 0x336699u);
}

TEST(FrameAnimation, ColourKindsAreRecordedAlwaysAndPassedOnlyToTheColourEffectStyle) {
  auto provider = std::make_shared<StandInProvider>();
  provider->addFrames("fx/a", {"fx/a1"});
  auto a = FrameAnimation::parse(resourceOf(R"({"name":"fx/a","scale":1})"), provider);
  // A plain style: only the kind changes.
  a->white(true);
  EXPECT_EQ(a->colorKind, Animation::kColorWhite);
  a->black(0.5);
  EXPECT_EQ(a->colorKind, Animation::kColorBlack);

  auto calls = std::make_shared<Calls>();
  auto style = std::make_shared<RecordingStyle>(calls);
  EXPECT_EQ(a->set_style(style), style);
  EXPECT_EQ(a->movieClip->style().get(), style.get());
  a->red(false);  // black -> none: passed on
  a->red(false);  // none already: nothing
  a->white(true);
  a->white(true);
  a->red(true);
  a->white(false);  // red is on: the kind clears, white(false) goes out
  a->black(0.5);
  a->black(0.5);
  a->setDefaultColorOffset(1, 2, 3);
  EXPECT_EQ(*calls,
            (Calls{"red false", "white true", "red true", "white false", "black 0.5", "black 0.5", "offset 1 2 3"}));
  EXPECT_EQ(a->colorKind, Animation::kColorBlack);
  EXPECT_THROW((void)a->get_pixelSnapScale(), lang::TextError);
}

}  // namespace
}  // namespace velmiro::animation::frame
