#pragma once
// One contact found by a detector (the record both engines share).
#include "physics/common/ContactInfo.hpp"

namespace gacha_physics::collision::narrowphase {

using ContactInfo = physics::common::ContactInfo;

}  // namespace gacha_physics::collision::narrowphase
