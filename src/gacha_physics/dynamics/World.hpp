#pragma once
// The gacha ball's world: bodies with their shapes, joints, one broad phase,
// one narrow phase and one contact manager, stepped one frame at a time.
// The phases of a step, in order: broad phase; narrow phase (flipper-hit
// flags cleared, the contact update, which opens the event window);
// gravity; constraints (the list rebuilt: the points of the last contact
// first, then the joints from the last added; preSolve, the solver
// iterations, postSolve, the flipper re-aiming); the integration of the
// bodies without continuous collision; every body's sweep; the broad phase
// over the swept boxes; continuous collision; the integration of the
// bodies with it. Each phase runs on every body or contact before the next
// begins, and the orders of iteration are part of the result.
//
// The world links the bodies, shapes and joints its caller made and owns
// none of them: remove them before destroying them, or destroy the world
// first (it lets them all go). The step reads the injected clock, when
// there is one, for its five profiling timers (whole milliseconds; 0
// without a clock).
#include <cstdint>
#include <memory>

#include "gacha_physics/collision/broadphase/BroadPhase.hpp"
#include "gacha_physics/collision/broadphase/BroadPhaseType.hpp"
#include "gacha_physics/collision/narrowphase/NarrowPhase.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/dynamics/ContactManager.hpp"
#include "gacha_physics/dynamics/IWorld.hpp"
#include "gacha_physics/dynamics/SmallWorld.hpp"
#include "gacha_physics/dynamics/constraint/joint/Joint.hpp"

namespace lang {
class Clock;
}

namespace gacha_physics::dynamics {

class World final : public IWorld {
 public:
  using Shape = collision::shape::Shape;
  using Joint = constraint::joint::Joint;
  using Constraint = constraint::Constraint;
  using BroadPhaseType = collision::broadphase::BroadPhaseType;

  // Fails with "無効な広域衝突検出タイプが指定されました。" for Unknown.
  explicit World(BroadPhaseType broadPhaseType = BroadPhaseType::SelectiveSweep, double gravityX = 0,
                 double gravityY = 0.1, std::int32_t numIterations = 10, const lang::Clock* clock = nullptr);
  ~World() override;

  void step() override;
  void addBody(IBody& body) override;
  void removeBody(IBody& body) override;
  void addJoint(IJoint& joint) override;
  void removeJoint(IJoint& joint) override;

  // Fails with "剛体は二重に追加できません", changing nothing, for a body in a
  // world, and with "Internal Error", changing nothing, when one of its
  // shapes is registered already.
  void _addBody(Body& body);
  // Fails with "追加されていない剛体は削除できません" for a body in no world.
  void _removeBody(Body& body);
  // Fails with "ジョイントは二重に追加できません" for a joint in a world.
  void _addJoint(Joint& joint);
  // Fails with "追加されていないジョイントは削除できません" for a joint in no
  // world.
  void _removeJoint(Joint& joint);
  // Registration of one shape (also for a body in this world that gains or
  // loses one); both fail with "Internal Error" on misuse, before any
  // change.
  void addShape(Shape& shape);
  void removeShape(Shape& shape);

  bool shapesTouching(const IShape& shape, const IShape* other = nullptr) const override;
  bool bodiesTouching(const IBody& body, const IBody* other = nullptr) const override;
  bool isShapeContactCreated(const IShape& shape, const IShape* other = nullptr) const override;
  bool isShapeContactDestroyed(const IShape& shape, const IShape* other = nullptr) const override;
  bool isBodyContactCreated(const IBody& body, const IBody* other = nullptr) const override;
  bool isBodyContactDestroyed(const IBody& body, const IBody* other = nullptr) const override;

  IShape* get_shapeList() const override { return _shapeList; }
  IJoint* get_jointList() const override { return _jointList; }
  IBody* get_bodyList() const override { return _bodyList; }

  double gravityX;
  double gravityY;
  std::int32_t numIterations;
  std::int32_t numBodies = 0;
  std::int32_t numShapes = 0;
  std::int32_t numJoints = 0;
  std::int32_t broadPhaseTime = 0;
  std::int32_t narrowPhaseTime = 0;
  std::int32_t solvingConstraintsTime = 0;
  std::int32_t integratingPositionTime = 0;
  std::int32_t totalTime = 0;
  const lang::Clock* clock;
  ContactManager contactManager;
  collision::narrowphase::NarrowPhase narrowPhase;
  std::unique_ptr<collision::broadphase::BroadPhase> broadPhase;
  // Where flipper hit prediction runs: gravity (0, 0) until a prediction
  // sets it, this world's iteration count.
  SmallWorld smallWorld{0, 0, numIterations};
  // A static body at the origin without shapes, never in the body list.
  Body dummyStaticBody{0, 0, nullptr, BodyType::Static};
  Body* _bodyList = nullptr;
  Body* lastBody = nullptr;
  Shape* _shapeList = nullptr;
  Shape* lastShape = nullptr;
  Joint* _jointList = nullptr;
  Joint* lastJoint = nullptr;
  // The constraints of the latest step, threaded through nextConstraint;
  // the list stands until the next step takes it apart.
  Constraint* constraintList = nullptr;

 private:
  // Whole milliseconds since the program started, 0 without a clock.
  std::int32_t now() const;
  void takeApartConstraintList() noexcept;
  void pushConstraint(Constraint& constraint) noexcept;
  void solveConstraints();
  // The integration of one body, its shapes placed after it.
  static void integrateBody(Body& body);
};

}  // namespace gacha_physics::dynamics
