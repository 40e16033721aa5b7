#pragma once
// What a parts animation's image provider asks of each of its elements (an
// image's copies, a movie clip's slots): the appearance requests and the
// end of a laid-out frame.
#include <memory>
#include <string_view>

#include "platform/display/MeshStyle.hpp"

namespace velmiro::animation::parts {

class PartsAnimationElement {
 public:
  virtual ~PartsAnimationElement() = default;
  virtual void white(bool on) = 0;
  virtual void setStyle(const std::shared_ptr<platform::display::MeshStyle>& style) = 0;
  virtual void setSmoothing(std::string_view smoothing) = 0;
  virtual void setDefaultColorOffset(double r, double g, double b) = 0;
  virtual void red(bool on) = 0;
  virtual void completeUpdate() = 0;
  virtual void black(double level) = 0;
};

}  // namespace velmiro::animation::parts
