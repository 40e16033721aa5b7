#pragma once
// Where a flipper's reflection tuning writes its debug line (the seam both
// engines share).
#include "physics/common/AdjusterLog.hpp"

namespace physics::vavuzav {

using IFlipperAdjusterLog = common::AdjusterLog;

}  // namespace physics::vavuzav
