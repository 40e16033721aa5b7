#pragma once
// The maximal-rectangles packer. It keeps a list of free rectangles that
// may overlap; each request, largest area first and turned so that its
// shorter side is its width, goes to the top-left corner of the free
// rectangle it fits most tightly along the short side (the earliest of
// equal scores); every free rectangle the placement overlaps is split
// into its remaining bands, which go to the end of the list, and free
// rectangles lying inside others are dropped. Every placement keeps
// `margin` free to its right and below.
//
// The order of the free list decides ties, so it is part of the result:
// a placement must not change when the code gets faster.
//
// A packer accumulates: each `pack` places what is pending into the space
// left, and its bounds cover everything packed so far. A request that fits
// nowhere fails with "Failed to allocate packing rectangle: size
// exceeded."; it is dropped, those packed before keep their places and
// those behind it stay pending. A negative size is the caller's error
// (ClientError 10000) and is refused when added.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packing/core/PendingRectangle.hpp"
#include "packing/core/Rectangle.hpp"
#include "packing/core/RectanglePacker.hpp"
#include "packing/core/RotatableRectangle.hpp"

namespace packing::core {

class MaxRectsPacker final : public RectanglePacker {
 public:
  static constexpr std::string_view kSizeExceeded = "Failed to allocate packing rectangle: size exceeded.";

  explicit MaxRectsPacker(std::int32_t maxWidth = 0, std::int32_t maxHeight = 0, std::int32_t margin = 1);

  Rectangle pack() override;
  const RotatableRectangle* getPackedRectangle(std::string_view name) const override;
  std::vector<std::string> getPackedNames() const override;
  void addRectangle(std::string name, std::int32_t width, std::int32_t height) override;

  // The inner steps.
  // Where the request would go, its size with the margin, or the failure.
  RotatableRectangle allocateRectangle(const PendingRectangle& pending) const;
  // Places the request and records it.
  void packRectangle(const PendingRectangle& pending);
  // Adds to `parts` the bands of `free` that `used` leaves; answers whether
  // they overlapped.
  static bool splitRectangle(const Rectangle& free, const Rectangle& used, std::vector<Rectangle>& parts);
  void pruneFreeRectangles();

  std::int32_t maxWidth() const noexcept { return maxWidth_; }
  std::int32_t maxHeight() const noexcept { return maxHeight_; }
  std::int32_t margin() const noexcept { return margin_; }
  const std::vector<Rectangle>& freeRectangles() const noexcept { return free_; }
  const std::vector<PendingRectangle>& pendingRectangles() const noexcept { return pending_; }

 private:
  std::int32_t maxWidth_;
  std::int32_t maxHeight_;
  std::int32_t margin_;
  std::vector<Rectangle> free_;
  std::vector<PendingRectangle> pending_;
  std::map<std::string, RotatableRectangle, std::less<>> packed_;
  // Scratch lists of a placement, kept to spare their allocations.
  std::vector<Rectangle> parts_;
  std::vector<char> marks_;
};

}  // namespace packing::core
