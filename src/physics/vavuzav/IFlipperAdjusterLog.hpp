#pragma once
// Where a flipper's reflection tuning writes its debug line, one line per
// interpolation. The engine knows no logger of its own: the owner of the
// flippers hands one in. `wanted` is asked first, so that a line nobody
// reads is never built.
#include <string>

namespace physics::vavuzav {

class IFlipperAdjusterLog {
 public:
  virtual ~IFlipperAdjusterLog() = default;
  virtual bool wanted() const = 0;
  virtual void write(const std::string& line) = 0;
};

}  // namespace physics::vavuzav
