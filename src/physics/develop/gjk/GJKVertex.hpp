#pragma once
// The support functions' point (the record both engines share).
#include "physics/common/GJKVertex.hpp"

namespace physics::develop::gjk {

using GJKVertex = common::GJKVertex;

}  // namespace physics::develop::gjk
