#pragma once
// A node that draws filled rectangles of its own, in its own coordinates
// (a background, a frame): cleared and filled again as a whole. The fills
// are what it covers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayNode.hpp"

namespace platform::display {

class ShapeNode final : public DisplayNode {
 public:
  struct Fill {
    Bounds rect;
    // 24-bit RGB.
    std::uint32_t color = 0;
    // 0 transparent to 1 opaque.
    double alpha = 1;
    bool operator==(const Fill&) const = default;
  };

  using DisplayNode::DisplayNode;

  void clear() noexcept { fills_.clear(); }
  void fillRect(const Bounds& rect, std::uint32_t color, double alpha) { fills_.push_back({rect, color, alpha}); }
  const std::vector<Fill>& fills() const noexcept { return fills_; }

 protected:
  Bounds contentBounds() const override;

 private:
  std::vector<Fill> fills_;
};

}  // namespace platform::display
