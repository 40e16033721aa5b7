#pragma once
// What the painter draws the next object with: the modelview matrix (the
// object's space to the screen), the alpha and the blend mode name.
#include <string>

#include "platform/display/BlendModes.hpp"
#include "platform/display/Matrix2D.hpp"

namespace platform::display {

struct RenderState {
  Matrix2D modelviewMatrix;
  double alpha = 1;
  std::string blendMode{BlendModes::AUTO};

  bool operator==(const RenderState&) const = default;
};

}  // namespace platform::display
