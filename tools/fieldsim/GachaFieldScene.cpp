/*
 * Builds and steps the same field description in the gacha_physics engine, in the same order as
 * FieldScene: bodies with shapes, then flippers, and per frame input, flipper updates, world step,
 * counter. Descriptions are written in the other engine's enums, so these are translated first,
 * and shape kinds this engine lacks are refused. Engine errors from building the world, a shape or
 * a flipper become FieldError with a path. A change to the order of work in one scene needs the
 * same change in the other if their runs are to stay comparable.
 */
#include "GachaFieldScene.hpp"

#include <string>

#include "FieldJson.hpp"
#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/collision/shape/ShapeLine.hpp"
#include "gacha_physics/collision/shape/ShapeRect.hpp"
#include "gacha_physics/collision/shape/ShapeSector.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/scene/battle/battle/BattleConstants.hpp"

namespace fieldsim {

namespace {

namespace gp = gacha_physics;
using GachaShape = gp::collision::shape::Shape;
using GachaBody = gp::dynamics::Body;

// Maps by name rather than casting the number, so the two enums need not share numbering.
// Kinematic leaves the switch and uses the final return, which gives the function a result on
// every path.
gp::dynamics::BodyType gachaBodyType(physics::dynamics::BodyType t) {
  switch (t) {
    case physics::dynamics::BodyType::Static:
      return gp::dynamics::BodyType::Static;
    case physics::dynamics::BodyType::Dynamic:
      return gp::dynamics::BodyType::Dynamic;
    case physics::dynamics::BodyType::Kinematic:
      break;
  }
  return gp::dynamics::BodyType::Kinematic;
}

// Unknown is passed on as Unknown and not refused here; what becomes of it is up to the world's
// constructor, which the caller runs inside gachaNamed.
gp::collision::broadphase::BroadPhaseType gachaBroadPhaseType(physics::collision::broadphase::BroadPhaseType t) {
  using In = physics::collision::broadphase::BroadPhaseType;
  using Out = gp::collision::broadphase::BroadPhaseType;
  switch (t) {
    case In::BruteForce:
      return Out::BruteForce;
    case In::SelectiveSweep:
      return Out::SelectiveSweep;
    case In::DynamicTree:
      return Out::DynamicTree;
    case In::Unknown:
      break;
  }
  return Out::Unknown;
}

std::unique_ptr<GachaShape> makeGachaShape(const ShapeDesc& s) {
  namespace sh = gp::collision::shape;
  std::unique_ptr<GachaShape> out;
  switch (s.kind) {
    case ShapeKind::Circle:
      out = std::make_unique<sh::ShapeCircle>(s.radius, s.density);
      break;
    // The end points already place a line, so it bypasses the local placement after the switch.
    case ShapeKind::Line:
      return std::make_unique<sh::ShapeLine>(s.x1, s.y1, s.x2, s.y2, s.oneSide);
    case ShapeKind::Rect:
      out = std::make_unique<sh::ShapeRect>(s.width, s.height, s.density);
      break;
    case ShapeKind::Sector:
      out = std::make_unique<sh::ShapeSector>(s.radius, s.centralAngle, s.density);
      break;
    case ShapeKind::Donut:
    case ShapeKind::Wifi:
      // Thrown as the engine's own error type so that gachaNamed catches it and adds the place, as
      // in "bodies[0].shapes[2]: the gacha engine has no such shape".
      throw lang::TextError("the gacha engine has no such shape");
  }
  out->xLocal = s.x;
  out->yLocal = s.y;
  out->angleLocal = s.angle;
  return out;
}

// An absent value leaves the shape's constructed default alone.
void gachaMaterial(GachaShape& shape, const std::optional<double>& friction, const std::optional<double>& restitution) {
  if (friction) shape.friction = *friction;
  if (restitution) shape.restitution = *restitution;
}

// Only TextError is caught and given the path; anything else travels on as it is. The result is
// returned by value, which moves a unique_ptr out but would copy the target of a reference.
template <class F>
auto gachaNamed(const std::string& path, F&& f) {
  try {
    return f();
  } catch (const lang::TextError& e) {
    throw FieldError(path + ": " + e.text());
  }
}

}  // namespace

// One note serves all the tuning tables of a scene: the scene's constructor points every table's
// log at the same member, so the note has to outlive the tables' use of it.
GachaAdjusterNote::GachaAdjusterNote() : note_({vavuzav::NoteTag::FlipperAjust}) {}

GachaFieldScene::GachaFieldScene(const FieldDesc& field) : script_(field) {
  // The world comes first because bodies are added to it and each flipper takes its pointer. An
  // engine error here is reported under "world".
  world_ = gachaNamed("world", [&] {
    return std::make_unique<World>(gachaBroadPhaseType(field.broadPhase), field.gravityX, field.gravityY,
                                   field.iterations);
  });
  for (std::size_t i = 0; i < field.bodies.size(); ++i) {
    const BodyDesc& d = field.bodies[i];
    const std::string path = "bodies[" + std::to_string(i) + "]";
    auto body = std::make_unique<GachaBody>(d.x, d.y, nullptr, gachaBodyType(d.type));
    body->angle = d.angle;
    body->linearVelocityX = d.vx;
    body->linearVelocityY = d.vy;
    body->angularVelocity = d.angularVelocity;
    body->useCCD = d.ccd;
    body->disableGravity = d.disableGravity;
    body->linearDamping = d.linearDamping;
    body->angularDamping = d.angularDamping;
    // The limit is switched on only when the description gives one; otherwise both fields keep the
    // body's defaults.
    if (d.maxLinearVelocity) {
      body->limitMaxLinearVelocity = true;
      body->maxLinearVelocity = *d.maxLinearVelocity;
    }
    for (std::size_t j = 0; j < d.shapes.size(); ++j) {
      const ShapeDesc& s = d.shapes[j];
      std::unique_ptr<GachaShape> shape =
          gachaNamed(path + ".shapes[" + std::to_string(j) + "]", [&] { return makeGachaShape(s); });
      gachaMaterial(*shape, s.friction, s.restitution);
      // The body gets a reference and shapes_ takes ownership right after, without the shape
      // changing its address.
      body->addShape(*shape);
      shapes_.push_back(std::move(shape));
    }
    world_->_addBody(*body);
    // Must precede the move, after which body is null. This list keeps description order, which
    // the ball index of a prediction relies on.
    bodyOrder_.push_back(body.get());
    ownedBodies_.push_back(std::move(body));
  }
  for (std::size_t i = 0; i < field.flippers.size(); ++i) {
    const FlipperDesc& d = field.flippers[i];
    const std::string path = "flippers[" + std::to_string(i) + "]";
    auto flipper = std::make_unique<Flipper>(world_.get(), d.rpfUp, d.rpfDown, d.minRad, d.maxRad);
    // Takes the address so that gachaNamed returns a pointer and does not copy what initFlipper
    // refers to.
    gachaNamed(path, [&] { return &flipper->initFlipper(d.x, d.y, d.left, d.length, d.rootRadius, d.roundRadius); });
    // Sets the first shape in the flipper body's list, and reads that list only after initFlipper
    // has run.
    gachaMaterial(*flipper->flipper->_shapeList, d.friction, d.restitution);
    if (d.adjuster) {
      auto a = std::make_unique<gp::vavuzav::FlipperAdjuster>(static_cast<std::int32_t>(d.adjuster->r.size()),
                                                              static_cast<std::int32_t>(d.adjuster->theta.size()));
      a->rAxis = d.adjuster->r;
      a->thetaAxis = d.adjuster->theta;
      // Here r is the row along the radius axis and t the column along the theta axis. A 2 by 3
      // table makes six passes, and every nested list must have that shape, since nothing here
      // checks it.
      for (std::size_t r = 0; r < d.adjuster->r.size(); ++r) {
        for (std::size_t t = 0; t < d.adjuster->theta.size(); ++t) {
          const auto row = static_cast<std::int32_t>(r);
          const auto column = static_cast<std::int32_t>(t);
          a->setTargetAngle(row, column, d.adjuster->targetAngles[r][t]);
          a->setAngleAdjustmentCoefficient(row, column, d.adjuster->angleCoefficients[r][t]);
          a->setVelocityAdjustmentCoefficient(row, column, d.adjuster->velocity[r][t].first,
                                              d.adjuster->velocity[r][t].second);
        }
      }
      // Distances in the line as fractions of the battle's flipper length.
      a->log = &adjusterNote_;
      a->flipperLength = vavuzav::scene::battle::battle::BattleConstants::FLIPPER_LENGTH;
      // The flipper borrows the table and adjusters_ owns it, so the table must live as long as
      // the flipper may use it.
      flipper->adjuster = a.get();
      adjusters_.push_back(std::move(a));
    }
    // The flipper joins the world last, once its geometry, material and any table are in place.
    flipper->addFlipperToWorld();
    flipperOrder_.push_back(flipper.get());
    ownedFlippers_.push_back(std::move(flipper));
  }
}

// Trusts the event's indices to be in range. A prediction uses all flippers and ignores e.flipper.
void GachaFieldScene::apply(const InputEvent& e) {
  switch (e.action) {
    case InputAction::Press:
      flipperOrder_[e.flipper]->onPressed();
      break;
    case InputAction::Release:
      flipperOrder_[e.flipper]->onReleased();
      break;
    case InputAction::Flip:
      flipperOrder_[e.flipper]->upAndDown();
      break;
    case InputAction::Predict:
      // Stored under the frame about to be stepped: a record for frame 60 describes the state
      // after 60 completed steps, before that frame's flipper update.
      predictions_.push_back({frame_, Flipper::predictCollision(flipperOrder_, e.speed, *bodyOrder_[e.ball])});
      break;
  }
}

// The counter advances last, so events and prediction records in this call share one frame number.
void GachaFieldScene::step() {
  script_.forEach(frame_, [this](const InputEvent& e) { apply(e); });
  for (Flipper* f : flipperOrder_) f->update();
  world_->step();
  ++frame_;
}

// Subtracts one because step has already advanced the counter, so rows written after the first
// step carry frame 0. Columns follow the same order as FieldScene's rows, so its header line fits
// both.
void GachaFieldScene::writeCsvRows(std::ostream& out) const {
  std::int32_t index = 0;
  for (const GachaBody* b = world_->_bodyList; b != nullptr; b = b->next, ++index) {
    out << (frame_ - 1) << ',' << index << ',' << lang::numberToText(b->x) << ',' << lang::numberToText(b->y) << ','
        << lang::numberToText(b->angle) << ',' << lang::numberToText(b->linearVelocityX) << ','
        << lang::numberToText(b->linearVelocityY) << ',' << lang::numberToText(b->angularVelocity) << '\n';
  }
}

}  // namespace fieldsim
