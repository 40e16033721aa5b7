#pragma once
// A field description built in the engine, stepped frame by frame as a
// battle steps its table: each frame first applies the frame's input
// (presses, releases, automatic flips, hit predictions between steps), then
// turns every flipper once and steps the world once.
//
// The scene owns every body, shape, flipper and tuning table it builds;
// its world is destroyed before them and lets them go.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FieldDescription.hpp"
#include "InputScript.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/dynamics/World.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "physics/vavuzav/FlipperAdjuster.hpp"
#include "physics/vavuzav/PredictionResult.hpp"
#include "vavuzav/scene/battle/battle/FlipperAdjusterNote.hpp"

namespace fieldsim {

// FNV-1a over the bit patterns of the values fed to it.
class StateHash {
 public:
  void add(double v) noexcept;
  // Every body of a world (of either engine) in list order: pose and
  // velocities.
  template <class World>
  void addBodies(const World& world) noexcept {
    for (const auto* b = world._bodyList; b != nullptr; b = b->next) {
      add(b->x);
      add(b->y);
      add(b->angle);
      add(b->linearVelocityX);
      add(b->linearVelocityY);
      add(b->angularVelocity);
    }
  }
  std::uint64_t value() const noexcept { return h_; }
  std::string hex() const;

 private:
  std::uint64_t h_ = 1469598103934665603ull;
};

struct PredictionRecord {
  std::int32_t frame;
  physics::vavuzav::PredictionResult result;
};

class FieldScene {
 public:
  // Engine misuse in the description (a radius of 0, a line of no length)
  // raises FieldError naming the member.
  explicit FieldScene(const FieldDesc& field);
  FieldScene(const FieldScene&) = delete;
  FieldScene& operator=(const FieldScene&) = delete;

  void step();

  std::int32_t frame() const noexcept { return frame_; }
  physics::dynamics::World& world() noexcept { return *world_; }
  // The field's bodies, in description order (flippers not included).
  const std::vector<physics::dynamics::Body*>& bodies() const noexcept { return bodyOrder_; }
  const std::vector<physics::vavuzav::Flipper*>& flippers() const noexcept { return flipperOrder_; }
  const std::vector<PredictionRecord>& predictions() const noexcept { return predictions_; }

  // "frame,body,x,y,angle,vx,vy,angularVelocity"
  static void writeCsvHeader(std::ostream& out);
  // One row per body of the world, in list order, for the latest frame.
  void writeCsvRows(std::ostream& out) const;

 private:
  void apply(const InputEvent& e);

  std::vector<std::unique_ptr<physics::collision::shape::Shape>> shapes_;
  std::vector<std::unique_ptr<physics::dynamics::Body>> ownedBodies_;
  // The battle's own log and length for every tuning table.
  vavuzav::scene::battle::battle::FlipperAdjusterNote adjusterNote_;
  std::vector<std::unique_ptr<physics::vavuzav::FlipperAdjuster>> adjusters_;
  std::unique_ptr<physics::dynamics::World> world_;
  std::vector<std::unique_ptr<physics::vavuzav::Flipper>> ownedFlippers_;
  std::vector<physics::dynamics::Body*> bodyOrder_;
  std::vector<physics::vavuzav::Flipper*> flipperOrder_;
  std::vector<PredictionRecord> predictions_;
  InputScript script_;
  std::int32_t frame_ = 0;
};

}  // namespace fieldsim
