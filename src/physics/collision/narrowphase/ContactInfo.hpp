#pragma once
// One contact found by a detector (the record both engines share).
#include "physics/common/ContactInfo.hpp"

namespace physics::collision::narrowphase {

using ContactInfo = physics::common::ContactInfo;

}  // namespace physics::collision::narrowphase
