#pragma once
// The simulation of one battle table: bodies with their shapes, joints, and
// a fixed time step. Each `step` runs, in this order: new pairs, flipper-hit
// flags cleared, the contact update (which opens the event window), gravity,
// the constraint list rebuilt (contact points of the last contact first,
// then the joints from the last added), preSolve, the velocity pass, the
// two pseudo-velocity passes (priority constraints last), postSolve, the
// flipper reflection pass, every body's sweep (after its integration when
// it has no continuous collision), new pairs over the swept boxes, the
// continuous pass, and the integration of bodies with continuous
// collision. Orders of iteration are part of the result.
#include <cstdint>

#include "physics/dynamics/IWorld.hpp"
#include "physics/dynamics/ShapeHost.hpp"
#include "physics/dynamics/SmallWorld.hpp"
#include "physics/dynamics/WorldBase.hpp"
#include "physics/dynamics/constraint/joint/Joint.hpp"

namespace physics::dynamics {

class World final : public WorldBase, public IWorld, public ShapeHost {
 public:
  using Joint = constraint::joint::Joint;

  // Throws "無効な広域衝突検出タイプが指定されました。" for Unknown.
  explicit World(BroadPhaseType broadPhaseType = BroadPhaseType::SelectiveSweep, double gravityX = 0,
                 double gravityY = 0.1, std::int32_t numIterations = 10);
  ~World() override;

  void step() override;
  void addBody(IBody& body) override;
  void removeBody(IBody& body) override;
  void addJoint(IJoint& joint) override;
  void removeJoint(IJoint& joint) override;

  // Throws "剛体は二重に追加できません" for a body already in a world.
  void _addBody(Body& body);
  // Throws "追加されていない剛体は削除できません" for a body in no world.
  void _removeBody(Body& body);
  // Throws "ジョイントは二重に追加できません" for a joint already in a world.
  void _addJoint(Joint& joint);
  // Throws "追加されていないジョイントは削除できません" for a joint in no world.
  void _removeJoint(Joint& joint);
  // Register and unregister one shape (also for a body in this world that
  // gains or loses a shape); both throw "Internal Error" on misuse.
  void addShape(Shape& shape) override;
  void removeShape(Shape& shape) override;

  bool bodiesTouching(const IBody& a, const IBody* b = nullptr) const override;
  bool bodiesColliding(const IBody& a, const IBody* b = nullptr) const override;
  bool shapesTouching(const IShape& a, const IShape* b = nullptr) const override;
  bool shapesColliding(const IShape& a, const IShape* b = nullptr) const override;
  bool isBodyContactCreated(const IBody& a, const IBody* b = nullptr) const override;
  bool isBodyContactDestroyed(const IBody& a, const IBody* b = nullptr) const override;
  bool isShapeContactCreated(const IShape& a, const IShape* b = nullptr) const override;
  bool isShapeContactDestroyed(const IShape& a, const IShape* b = nullptr) const override;

  IBody* get_bodyList() const override { return _bodyList; }
  IShape* get_shapeList() const override { return _shapeList; }
  IJoint* get_jointList() const override { return _jointList; }

  Joint* _jointList = nullptr;
  Joint* lastJoint = nullptr;
  std::int32_t numJoints = 0;
  // A static body at the origin without shapes, never in the body list.
  Body dummyStaticBody{0, 0, nullptr, BodyType::Static};
  // The flippers' prediction world: no gravity until a prediction copies
  // this world's, the same iteration count.
  SmallWorld smallWorld{0, 0, numIterations};
};

}  // namespace physics::dynamics
