#pragma once
// The simulator's field built in Box2D, for the comparison benchmark only.
// Field units become centimetres (Box2D is tuned for objects of 0.1 to 10
// metres) and one step is 1/60 s, so velocities and gravity are scaled
// accordingly. Lines become two-sided edges, rectangles boxes, circles
// circles; a ball (a dynamic body) is a bullet; a flipper is a kinematic
// body carrying its outline as a root circle, a tip circle and the quad of
// their tangents, driven by the same rotation law and input script as the
// engine's flippers. Rings, arcs and sectors have no counterpart and are
// refused, and so are hit predictions.
//
// Set up to do the engine's work rather than Box2D's defaults: bodies never
// sleep, restitution is mixed as the engine mixes it (the square root of
// the product, set in a pre-solve listener) with no restitution threshold,
// and a ball with a speed cap in the description is slowed to it after
// every step.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "FieldDescription.hpp"
#include "InputScript.hpp"

namespace fieldbench {

class Box2DField {
 public:
  static constexpr float kMetresPerUnit = 0.01f;
  static constexpr float kSecondsPerStep = 1.0f / 60.0f;

  // Throws std::invalid_argument for what Box2D cannot stand for.
  explicit Box2DField(const fieldsim::FieldDesc& field);

  void step();

  // Pairs whose fattened boxes overlap and those of them that touch.
  struct Contacts {
    std::int32_t pairs = 0;
    std::int32_t touching = 0;
  };
  Contacts contacts() const;

  std::int32_t frame() const noexcept { return frame_; }
  // A ball's position in field units.
  double ballX(std::size_t body) const;
  double ballY(std::size_t body) const;

 private:
  struct FlipperDrive {
    b2Body* body;
    bool left;
    double rpfUp;
    double rpfDown;
    double minRad;
    double maxRad;
    double targetAngle;
    bool autoReturn = false;
    std::int32_t rotationState = 0;
    std::int32_t nextRotationState = 0;
  };

  struct SpeedCap {
    b2Body* body;
    float metresPerSecond;
  };
  // Restitution as the engine mixes it.
  class Mixing final : public b2ContactListener {
   public:
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  };

  void turn(FlipperDrive& f);

  std::unique_ptr<b2World> world_;
  std::vector<b2Body*> bodies_;
  std::vector<FlipperDrive> flippers_;
  std::vector<SpeedCap> caps_;
  Mixing mixing_;
  fieldsim::InputScript script_;
  std::int32_t velocityIterations_;
  std::int32_t positionIterations_;
  std::int32_t frame_ = 0;
};

}  // namespace fieldbench
