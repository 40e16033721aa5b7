#pragma once
// An image of a parts layout (an entry of its `i`): the image's asset path
// `p`, and `s`, whether its texture is drawn smoothed (a missing `s` reads
// false, as the animation treats it).
#include <string>

namespace velmiro::animation::parts {

struct LayoutImage {
  std::string p;
  bool s = false;

  bool operator==(const LayoutImage&) const = default;
};

}  // namespace velmiro::animation::parts
