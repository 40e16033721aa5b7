#pragma once
// Places named rectangles into one bin: requests are added, `pack` places
// every pending one and answers the bounds of everything packed so far.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "packing/core/Rectangle.hpp"
#include "packing/core/RotatableRectangle.hpp"

namespace packing::core {

class RectanglePacker {
 public:
  virtual ~RectanglePacker() = default;
  virtual Rectangle pack() = 0;
  // Where the request of that name was placed; none when it was not.
  virtual const RotatableRectangle* getPackedRectangle(std::string_view name) const = 0;
  // The names of every packed request.
  virtual std::vector<std::string> getPackedNames() const = 0;
  virtual void addRectangle(std::string name, std::int32_t width, std::int32_t height) = 0;
};

}  // namespace packing::core
