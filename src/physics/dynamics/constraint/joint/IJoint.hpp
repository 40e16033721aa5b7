#pragma once
// A joint between two bodies as the world's users see it. Only Joint
// implements it.
namespace physics::dynamics::constraint::joint {

class Joint;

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

}  // namespace physics::dynamics::constraint::joint
