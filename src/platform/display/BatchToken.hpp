#pragma once
// A position in the painter's output: how many batches were closed and how
// many meshes were drawn before it. A node's push and pop tokens bracket what
// it drew, so that a later frame can replay that range from the render cache.
#include <cstdint>

namespace platform::display {

struct BatchToken {
  std::int32_t batchID = 0;
  std::int32_t meshID = 0;

  bool operator==(const BatchToken&) const = default;
};

}  // namespace platform::display
