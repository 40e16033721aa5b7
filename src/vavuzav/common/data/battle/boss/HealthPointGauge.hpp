#pragma once
// What an enemy with a health gauge tells the battle view, and the battle
// view's side of the gauge: its layer, its assets, its layout constants.
#include <cstdint>
#include <memory>

#include "lang/Int.hpp"
#include "platform/display/DisplayNode.hpp"
#include "vavuzav/asset/view/ViewAssetContainerForHealthPointGauge.hpp"

namespace vavuzav::common::data::battle::boss {

class BarrierHpGaugePeek {
 public:
  virtual ~BarrierHpGaugePeek() = default;
  virtual double getBarrierHpRatio() const = 0;
};

class HealthPointGaugePeek {
 public:
  virtual ~HealthPointGaugePeek() = default;
  virtual bool isHealthPointGaugeVisible() const = 0;
  virtual bool isHealthPointGaugeInactive() const = 0;
  virtual bool hasBattleDebugHealthPointProtected() const = 0;
  // 1 full, 0 empty.
  virtual double getHealthPointRatio() const = 0;
  virtual double getHealthPointGaugeY() const = 0;
  virtual double getHealthPointGaugeX() const = 0;
  // Null while the enemy has no barrier.
  virtual std::shared_ptr<const BarrierHpGaugePeek> getBarrierHpGauge() const = 0;
};

// The battle view's drawn objects: brought up to date by draw, removed by dispose.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw() = 0;
  virtual void dispose() = 0;
};

// The gauge's layout and colours, constants of the battle view.
struct HealthPointGaugeLayout {
  double gaugeX = 0;
  double gaugeY = 0;
  double indicatorX = 4;
  double indicatorY = 4;
  lang::Int indicatorWidth = 120;
  double indicatorHeight = 8;
  std::uint32_t barrierColor = 0x46B4E6;
  std::uint32_t protectedColor = 0x9650DC;
};

// What the battle view offers the objects it draws.
class BattleViewForChildren {
 public:
  virtual ~BattleViewForChildren() = default;
  virtual std::shared_ptr<platform::display::DisplayNode> bossHealthPointGaugeLayer() const = 0;
  virtual vavuzav::asset::view::ViewAssetContainerForHealthPointGauge& asset() const = 0;
  virtual const HealthPointGaugeLayout& healthPointGaugeLayout() const = 0;
};

}  // namespace vavuzav::common::data::battle::boss
