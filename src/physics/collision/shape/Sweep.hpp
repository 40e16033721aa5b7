#pragma once
// A shape's motion over the coming step (the record both engines share).
#include "physics/common/Sweep.hpp"

namespace physics::collision::shape {

using Sweep = physics::common::Sweep;

}  // namespace physics::collision::shape
