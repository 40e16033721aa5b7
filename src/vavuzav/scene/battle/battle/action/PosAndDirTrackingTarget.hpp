#pragma once
// Something whose position and two directions can be followed over time,
// and which can end. Positions are battle-field coordinates; directions are
// angles in radians, an angle a pointing along (cos a, sin a).
namespace vavuzav::scene::battle::battle::action {

class PosAndDirTrackingTarget {
 public:
  virtual ~PosAndDirTrackingTarget() = default;
  virtual double getPosX() const = 0;
  virtual double getPosY() const = 0;
  // The direction for the coordinate systems CD and EF.
  virtual double getDirCD() const = 0;
  virtual double getDirEF() const = 0;
  // True once the target has ended (an effect lasting until its target
  // terminates ends then).
  virtual bool hasTerminated() const = 0;
};

}  // namespace vavuzav::scene::battle::battle::action
