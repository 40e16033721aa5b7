// The boss health gauge drawn against animations that keep their
// visibility, position, tint and frame (booked while hidden, as every
// animation does).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "vavuzav/common/data/battle/boss/HealthPointGaugeView.hpp"
#include "velmiro/animation/Animation.hpp"

namespace {

using namespace vavuzav::common::data::battle::boss;
using platform::display::DisplayNode;
using velmiro::animation::Animation;

// Stands in for a loaded animation and records the tint and frame the gauge applies, so both can
// be read back after a draw.
class GaugeAnimation final : public Animation {
 public:
  // The size is set by hand because no animation data is loaded to supply one.
  GaugeAnimation() : Animation(1) { setSize(120, 8); }
  void gotoAndStop(lang::Int frame) override {
    // While hidden, the frame goes to bookedFrame and frame_ keeps its old value. Code that sets
    // the frame before making the animation visible therefore shows up as a stale currentFrame().
    if (!visible) {
      bookedFrame = frame;
      return;
    }
    frame_ = frame;
  }
  lang::Int set_color(lang::Int color) override {
    // Stored unsigned so that it compares directly with the colours in the tests.
    color_ = static_cast<std::uint32_t>(color);
    return color;
  }
  std::uint32_t color() const noexcept { return color_; }
  lang::Int currentFrame() const noexcept { return frame_; }

 private:
  std::uint32_t color_ = 0xFFFFFF;
  lang::Int frame_ = 1;
};

// The cast is to a reference, so an animation of another type throws std::bad_cast instead of
// yielding null. The pointer itself must not be null.
const GaugeAnimation& shown(const std::shared_ptr<Animation>& a) { return dynamic_cast<const GaugeAnimation&>(*a); }

// Builds a new node per request, whatever the path, and shares ownership of it through made. The
// tests can then count what the gauge requested and inspect nodes after it has disposed of them.
class Assets final : public vavuzav::asset::view::ViewAssetContainerForHealthPointGauge {
 public:
  std::shared_ptr<platform::display::Image> getImage(const std::string&) override {
    auto image = std::make_shared<platform::display::Image>(platform::display::Texture::empty(128, 16));
    made.push_back(image);
    return image;
  }
  std::shared_ptr<Animation> getAnimation(const std::string&) override {
    auto a = std::make_shared<GaugeAnimation>();
    made.push_back(a);
    return a;
  }
  std::vector<std::shared_ptr<DisplayNode>> made;
};

class View final : public BattleViewForChildren {
 public:
  std::shared_ptr<DisplayNode> bossHealthPointGaugeLayer() const override { return layer; }
  vavuzav::asset::view::ViewAssetContainerForHealthPointGauge& asset() const override { return assets; }
  const HealthPointGaugeLayout& healthPointGaugeLayout() const override { return layout; }
  std::shared_ptr<DisplayNode> layer = std::make_shared<DisplayNode>("layer");
  // Mutable because asset() is const yet returns a non-const reference, and getImage and
  // getAnimation append to made.
  mutable Assets assets;
  HealthPointGaugeLayout layout;
};

struct Barrier final : BarrierHpGaugePeek {
  double ratio = 1;
  double getBarrierHpRatio() const override { return ratio; }
};

// Holds plain fields that a test changes between draws; the gauge shares this object, so the next
// draw() reads the new values.
struct Peek final : HealthPointGaugePeek {
  bool visible = true, inactive = false, protectedHp = false;
  double ratio = 1, x = 100, y = 50;
  // Null by default, which means no barrier.
  std::shared_ptr<const BarrierHpGaugePeek> barrier;
  bool isHealthPointGaugeVisible() const override { return visible; }
  bool isHealthPointGaugeInactive() const override { return inactive; }
  bool hasBattleDebugHealthPointProtected() const override { return protectedHp; }
  double getHealthPointRatio() const override { return ratio; }
  double getHealthPointGaugeY() const override { return y; }
  double getHealthPointGaugeX() const override { return x; }
  std::shared_ptr<const BarrierHpGaugePeek> getBarrierHpGauge() const override { return barrier; }
};

TEST(HealthPointGaugeView, IndicatorColours) {
  // A colour that no other row expects, so a match proves the argument was passed through.
  const std::uint32_t kProtected = 0x123456;
  // The rows sit on the band edges: 0.61 is the first colour while 0.6 already takes the second,
  // and 0.21 is the second while 0.2 takes the third. Inactive overrides the ratio, and protected
  // overrides both.
  struct Case {
    bool inactive, protectedHp;
    double ratio;
    std::uint32_t color;
  } cases[] = {
      {false, false, 0.61, 0x86D532}, {false, false, 0.6, 0xFFB300},  {false, false, 0.21, 0xFFB300},
      {false, false, 0.2, 0xD53232},  {false, false, 0.05, 0xD53232}, {true, false, 0.9, 0xC0C0C0},
      {true, false, 0.05, 0xC0C0C0},  {true, true, 0.5, kProtected},  {false, true, 0.9, kProtected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(HealthPointGaugeView::indicatorColor(c.inactive, c.protectedHp, c.ratio, kProtected), c.color);
  }
}

TEST(HealthPointGaugeView, DrawsPositionTintAndFrame) {
  View view;
  auto peek = std::make_shared<Peek>();
  peek->ratio = 0.5;
  // The constructor already attaches the box to the layer and draws once, so the checks below need
  // no draw() call.
  HealthPointGaugeView gauge(view, peek);
  ASSERT_EQ(view.layer->children().size(), 1u);
  // A reference to the live node, so the later checks see what the following draws did to it.
  const auto& box = *gauge.healthPointGaugeView;
  EXPECT_EQ(box.children().size(), 2u);  // background under indicator
  EXPECT_EQ(box.children()[0], gauge.healthPointGaugeBackground);
  EXPECT_EQ(box.pivotX, box.width() / 2);
  EXPECT_EQ(box.x, 100);
  EXPECT_EQ(box.y, 50);
  EXPECT_EQ(shown(gauge.healthPointGaugeIndicator).color(), 0xFFB300u);
  // Half health puts the indicator on frame 60.
  EXPECT_EQ(shown(gauge.healthPointGaugeIndicator).currentFrame(), 60);

  // Not visible: nothing else is applied.
  peek->visible = false;
  // Position and ratio change together with the visibility, so the old x of 100 and frame 60 below
  // prove that draw() stops after hiding the box.
  peek->x = 7;
  peek->ratio = 0.9;
  gauge.draw();
  EXPECT_FALSE(box.visible);
  EXPECT_EQ(box.x, 100);
  EXPECT_EQ(shown(gauge.healthPointGaugeIndicator).currentFrame(), 60);

  // Ratio 0 hides the indicator but keeps the background.
  peek->visible = true;
  peek->ratio = 0;
  gauge.draw();
  EXPECT_TRUE(box.visible);
  EXPECT_FALSE(gauge.healthPointGaugeIndicator->visible);
  EXPECT_TRUE(gauge.healthPointGaugeBackground->visible);
}

TEST(HealthPointGaugeView, OneBarrierBarHiddenInBetween) {
  View view;
  auto peek = std::make_shared<Peek>();
  HealthPointGaugeView gauge(view, peek);
  // The barrier bar does not exist until a draw finds a barrier.
  EXPECT_FALSE(gauge.barrierHealthPointGaugeIndicator);
  // Taken after construction, so the later difference counts just the assets requested for the
  // barrier.
  const auto madeBefore = view.assets.made.size();

  auto barrier = std::make_shared<Barrier>();
  barrier->ratio = 0;
  peek->barrier = barrier;
  peek->ratio = 0;  // the barrier is still drawn while the indicator is hidden
  gauge.draw();
  const auto bar = gauge.barrierHealthPointGaugeIndicator;
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->visible);
  EXPECT_EQ(shown(bar).currentFrame(), 1);  // a barrier ratio of 0 is drawn at the width rule's frame
  // The bar is squeezed to half height and offset by half the indicator's height, so it covers one
  // half of the indicator instead of all of it.
  EXPECT_EQ(bar->scaleY, 0.5);
  EXPECT_EQ(bar->y, view.layout.indicatorY + view.layout.indicatorHeight / 2);
  EXPECT_EQ(shown(bar).color(), view.layout.barrierColor);
  // The last child is drawn on top, so the bar must be added after the background and the
  // indicator.
  EXPECT_EQ(gauge.healthPointGaugeView->children().back(), bar);

  // Losing the barrier hides the bar but keeps it, and the same object is shown again when a
  // barrier returns.
  peek->barrier = nullptr;
  gauge.draw();
  EXPECT_FALSE(bar->visible);
  barrier->ratio = 1;
  peek->barrier = barrier;
  gauge.draw();
  EXPECT_EQ(gauge.barrierHealthPointGaugeIndicator, bar);
  EXPECT_TRUE(bar->visible);
  // The bar was hidden at frame 1. It must be made visible before its frame is set, or the frame
  // would only be booked and this would still read 1.
  EXPECT_EQ(shown(bar).currentFrame(), view.layout.indicatorWidth);
  // Three draws with a barrier coming and going requested one extra asset in total.
  EXPECT_EQ(view.assets.made.size(), madeBefore + 1);
}

TEST(HealthPointGaugeView, DisposeReleasesWhatExists) {
  View view;
  auto peek = std::make_shared<Peek>();
  HealthPointGaugeView gauge(view, peek);
  gauge.dispose();
  EXPECT_TRUE(view.layer->children().empty());
  // The two assets are the background and the indicator. They remain reachable here because the
  // container shares ownership.
  ASSERT_EQ(view.assets.made.size(), 2u);
  for (const auto& n : view.assets.made) EXPECT_TRUE(n->disposed());
  // The box was not made by the asset container, so the loop above does not cover it.
  EXPECT_TRUE(gauge.healthPointGaugeView->disposed());
  // No barrier was ever drawn, so dispose() also has to cope with a missing bar.
  EXPECT_FALSE(gauge.barrierHealthPointGaugeIndicator);
}

}  // namespace
