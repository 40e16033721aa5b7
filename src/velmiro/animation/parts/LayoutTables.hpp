#pragma once
// The tables a layout's graphics and movie clips share: the interned
// matrices of its `t`, by matrix index, and the custom tween curves of its
// `c`, by easing value.
#include <vector>

#include "velmiro/animation/parts/CustomTweenRecord.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"

namespace velmiro::animation::parts {

using MatrixTable = std::vector<Ref<IntMatrix>>;
using CustomTweenTable = std::vector<CustomTweenRecord>;

}  // namespace velmiro::animation::parts
