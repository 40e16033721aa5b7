#pragma once
// The view of a joint that the world's joint list hands out. Only Joint
// implements it.
namespace gacha_physics::dynamics::constraint::joint {

class IJoint {
 public:
  virtual ~IJoint() = default;
  IJoint(const IJoint&) = delete;
  IJoint& operator=(const IJoint&) = delete;

  virtual void setLocalAnchor1(double x, double y) = 0;
  virtual void setLocalAnchor2(double x, double y) = 0;
  virtual IJoint* get_prevJoint() const = 0;
  virtual IJoint* get_nextJoint() const = 0;

 private:
  IJoint() = default;
  friend class Joint;
};

}  // namespace gacha_physics::dynamics::constraint::joint
