#pragma once
// A field description built in the gacha ball's engine and stepped as
// FieldScene steps the battle's: each frame applies its input, turns every
// flipper once and steps the world once. The field's shapes are circles,
// lines, rectangles and sectors (this engine has no donut or wifi shape;
// such a field is refused naming the shape).
//
// The scene owns every body, shape, flipper and table it builds; its world
// is destroyed before them and lets them go.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FieldDescription.hpp"
#include "InputScript.hpp"
#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/dynamics/World.hpp"
#include "gacha_physics/vavuzav/Flipper.hpp"
#include "gacha_physics/vavuzav/FlipperAdjuster.hpp"
#include "gacha_physics/vavuzav/PredictionResult.hpp"
#include "jp/tenu/util/Note.hpp"
#include "physics/common/AdjusterLog.hpp"

namespace fieldsim {

// The reflection tables' debug line through the program's logger, under
// the category FlipperAjust, while that category is shown.
class GachaAdjusterNote final : public physics::common::AdjusterLog {
 public:
  GachaAdjusterNote();
  bool wanted() const override { return note_.display(); }
  void write(const std::string& line) override { note_.log(line); }

 private:
  jp::tenu::util::Note note_;
};

struct GachaPredictionRecord {
  std::int32_t frame;
  gacha_physics::vavuzav::PredictionResult result;
};

class GachaFieldScene {
 public:
  using World = gacha_physics::dynamics::World;
  using Body = gacha_physics::dynamics::Body;
  using Flipper = gacha_physics::vavuzav::Flipper;

  // Engine misuse in the description raises FieldError naming the member.
  explicit GachaFieldScene(const FieldDesc& field);
  GachaFieldScene(const GachaFieldScene&) = delete;
  GachaFieldScene& operator=(const GachaFieldScene&) = delete;

  void step();

  std::int32_t frame() const noexcept { return frame_; }
  World& world() noexcept { return *world_; }
  const World& world() const noexcept { return *world_; }
  const std::vector<Body*>& bodies() const noexcept { return bodyOrder_; }
  const std::vector<Flipper*>& flippers() const noexcept { return flipperOrder_; }
  const std::vector<GachaPredictionRecord>& predictions() const noexcept { return predictions_; }

  // One row per body of the world, in list order, for the latest frame.
  void writeCsvRows(std::ostream& out) const;

 private:
  void apply(const InputEvent& e);

  std::vector<std::unique_ptr<gacha_physics::collision::shape::Shape>> shapes_;
  std::vector<std::unique_ptr<Body>> ownedBodies_;
  GachaAdjusterNote adjusterNote_;
  std::vector<std::unique_ptr<gacha_physics::vavuzav::FlipperAdjuster>> adjusters_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<Flipper>> ownedFlippers_;
  std::vector<Body*> bodyOrder_;
  std::vector<Flipper*> flipperOrder_;
  std::vector<GachaPredictionRecord> predictions_;
  InputScript script_;
  std::int32_t frame_ = 0;
};

}  // namespace fieldsim
