/*
 * Keeps a boss's gauge on screen in step with the enemy it peeks at. The constructor puts a
 * background and an indicator under one node, hangs that node in the HUD layer and ends with a
 * first draw. Each draw then pulls visibility, position, ratio and barrier from the peek afresh,
 * since nothing here is told of changes. The barrier bar joins the same node on demand and is
 * reused afterwards. Dispose comes last, as draw works on the very nodes it disposes.
 */
#include "vavuzav/common/data/battle/boss/HealthPointGaugeView.hpp"

#include <string>

#include "lang/Int.hpp"
#include "vavuzav/scene/battle/battle/hud/BattleGaugeTools.hpp"

namespace vavuzav::common::data::battle::boss {

using platform::display::DisplayNode;

// The peek must not be null, because the closing draw already dereferences it. The asset container
// is held by reference and has to outlive this object, while the layout is copied.
HealthPointGaugeView::HealthPointGaugeView(const BattleViewForChildren& view,
                                           std::shared_ptr<const HealthPointGaugePeek> peek)
    : hudLayer(view.bossHealthPointGaugeLayer()),
      asset(view.asset()),
      healthPointGauge(std::move(peek)),
      layout_(view.healthPointGaugeLayout()) {
  healthPointGaugeView = std::make_shared<DisplayNode>("healthPointGaugeView");
  healthPointGaugeBackground = asset.getImage(std::string(kBackgroundImage));
  healthPointGaugeBackground->x = layout_.gaugeX;
  healthPointGaugeBackground->y = layout_.gaugeY;
  healthPointGaugeIndicator = asset.getAnimation(std::string(kIndicatorLayout));
  healthPointGaugeIndicator->x = layout_.indicatorX;
  healthPointGaugeIndicator->y = layout_.indicatorY;
  hudLayer->addChild(healthPointGaugeView);
  healthPointGaugeView->addChild(healthPointGaugeBackground);
  healthPointGaugeView->addChild(healthPointGaugeIndicator);
  // Half the size as pivot makes the peek's x and y the gauge's centre. It is taken here once,
  // before a barrier bar exists, so that bar never shifts the gauge.
  healthPointGaugeView->pivotX = healthPointGaugeView->width() / 2;
  healthPointGaugeView->pivotY = healthPointGaugeView->height() / 2;
  draw();
}

// The order of the tests is the priority: protection beats inactivity, which beats the ratio. Both
// limits are strict, so exactly 0.6 is amber and exactly 0.2 is red.
std::uint32_t HealthPointGaugeView::indicatorColor(bool inactive, bool debugProtected, double ratio,
                                                   std::uint32_t protectedColor) noexcept {
  if (debugProtected) return protectedColor;
  if (inactive) return INACTIVE_HEALTH_POINT_GAUGE_COLOR;
  if (ratio > 0.6) return 0x86D532;
  if (ratio > 0.2) return 0xFFB300;
  return 0xD53232;
}

int HealthPointGaugeView::frameFor(double ratio) const {
  return ::vavuzav::scene::battle::battle::hud::BattleGaugeTools::getDisplayWidth(ratio, layout_.indicatorWidth);
}

void HealthPointGaugeView::draw() {
  const auto& peek = *healthPointGauge;
  if (!peek.isHealthPointGaugeVisible()) {
    healthPointGaugeView->visible = false;
    if (barrierHealthPointGaugeIndicator) barrierHealthPointGaugeIndicator->visible = false;
    return;
  }
  healthPointGaugeView->visible = true;
  healthPointGaugeView->x = peek.getHealthPointGaugeX();
  healthPointGaugeView->y = peek.getHealthPointGaugeY();
  const double ratio = peek.getHealthPointRatio();
  // Only an exact 0 hides the bar; a tiny remainder such as 0.001 still goes through frameFor.
  // Colour and frame are left as they were, and the next nonzero draw sets both again.
  if (ratio == 0) {
    healthPointGaugeIndicator->visible = false;
  } else {
    healthPointGaugeIndicator->visible = true;
    healthPointGaugeIndicator->set_color(static_cast<lang::Int>(indicatorColor(
        peek.isHealthPointGaugeInactive(), peek.hasBattleDebugHealthPointProtected(), ratio, layout_.protectedColor)));
    healthPointGaugeIndicator->gotoAndStop(frameFor(ratio));
  }
  if (const auto barrier = peek.getBarrierHpGauge()) {
    drawBarrierHpGauge(*barrier);
  } else if (barrierHealthPointGaugeIndicator) {
    barrierHealthPointGaugeIndicator->visible = false;
  }
}

void HealthPointGaugeView::drawBarrierHpGauge(const BarrierHpGaugePeek& barrier) {
  if (!barrierHealthPointGaugeIndicator) {
    barrierHealthPointGaugeIndicator = asset.getAnimation(std::string(kIndicatorLayout));
    barrierHealthPointGaugeIndicator->x = layout_.indicatorX;
    // With the default layout the bar starts at 4 + 8 / 2 = 8, halfway down an indicator 8 high.
    barrierHealthPointGaugeIndicator->y = layout_.indicatorY + layout_.indicatorHeight / 2;
    barrierHealthPointGaugeIndicator->set_color(static_cast<lang::Int>(layout_.barrierColor));
    barrierHealthPointGaugeIndicator->scaleY = 0.5;
    healthPointGaugeView->addChild(barrierHealthPointGaugeIndicator);
  }
  // Needed on every call, since draw may have hidden the bar while the gauge was invisible or the
  // barrier was absent.
  barrierHealthPointGaugeIndicator->visible = true;
  barrierHealthPointGaugeIndicator->gotoAndStop(frameFor(barrier.getBarrierHpRatio()));
}

void HealthPointGaugeView::dispose() {
  healthPointGaugeView->dispose();
  healthPointGaugeBackground->dispose();
  healthPointGaugeIndicator->dispose();
  if (barrierHealthPointGaugeIndicator) barrierHealthPointGaugeIndicator->dispose();
}

}  // namespace vavuzav::common::data::battle::boss
