#pragma once
// A boss's health gauge in the battle view's boss gauge layer: a
// background, an indicator whose frame is the bar's drawn width, and, while
// the enemy has a barrier, a half-height barrier bar over the lower half of
// the indicator (made at the first barrier, hidden in between). The
// indicator's tint: inactive 0xC0C0C0; else above 0.6 green 0x86D532,
// above 0.2 amber 0xFFB300, else red 0xD53232; the debug-protected colour
// over any of them. A ratio of exactly 0 hides the indicator. A draw makes
// no display object but the barrier bar on its first use.
#include <cstdint>
#include <memory>
#include <string_view>

#include "vavuzav/common/data/battle/boss/HealthPointGauge.hpp"
#include "velmiro/animation/Animation.hpp"

namespace vavuzav::common::data::battle::boss {

class HealthPointGaugeView final : public Drawable {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.boss.HealthPointGaugeView";
  static constexpr std::string_view kBackgroundImage = "battle/common/layer1/member/hp_gauge";
  static constexpr std::string_view kIndicatorLayout = "battle/common/layer1/member_hp_gauge";
  static constexpr std::uint32_t INACTIVE_HEALTH_POINT_GAUGE_COLOR = 0xC0C0C0;

  HealthPointGaugeView(const BattleViewForChildren& view, std::shared_ptr<const HealthPointGaugePeek> healthPointGauge);

  void draw() override;
  void dispose() override;

  // The indicator's tint for a peek's state.
  static std::uint32_t indicatorColor(bool inactive, bool debugProtected, double ratio,
                                      std::uint32_t protectedColor) noexcept;

  std::shared_ptr<platform::display::DisplayNode> hudLayer;
  vavuzav::asset::view::ViewAssetContainerForHealthPointGauge& asset;
  std::shared_ptr<const HealthPointGaugePeek> healthPointGauge;
  std::shared_ptr<platform::display::DisplayNode> healthPointGaugeView;
  std::shared_ptr<platform::display::DisplayNode> healthPointGaugeBackground;
  std::shared_ptr<velmiro::animation::Animation> healthPointGaugeIndicator;
  std::shared_ptr<velmiro::animation::Animation> barrierHealthPointGaugeIndicator;

 private:
  void drawBarrierHpGauge(const BarrierHpGaugePeek& barrier);
  int frameFor(double ratio) const;
  HealthPointGaugeLayout layout_;
};

}  // namespace vavuzav::common::data::battle::boss
