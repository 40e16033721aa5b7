#pragma once
// How a struck ball's speed along the contact normal is changed (the record
// both engines share).
#include "physics/common/VelocityAdjustmentCoefficient.hpp"

namespace physics::vavuzav {

using VelocityAdjustmentCoefficient = common::VelocityAdjustmentCoefficient;

}  // namespace physics::vavuzav
