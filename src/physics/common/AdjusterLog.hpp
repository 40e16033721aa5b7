#pragma once
// Where a flipper's reflection tables write their debug line, one line per
// interpolation, in both engines. The engines know no logger of their own:
// the owner of the flippers hands one in. `wanted` is asked first, so that a
// line nobody reads is never built.
#include <string>

namespace physics::common {

class AdjusterLog {
 public:
  virtual ~AdjusterLog() = default;
  virtual bool wanted() const = 0;
  virtual void write(const std::string& line) = 0;
};

}  // namespace physics::common
