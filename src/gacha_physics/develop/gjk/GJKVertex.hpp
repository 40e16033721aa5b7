#pragma once
// The support functions' point (the record both engines share).
#include "physics/common/GJKVertex.hpp"

namespace gacha_physics::develop::gjk {

using GJKVertex = physics::common::GJKVertex;

}  // namespace gacha_physics::develop::gjk
