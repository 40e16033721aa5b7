/*
 * Orders requests by area, multiplied out in 64 bits so that large sides do not overflow, and
 * settles equal areas by name.
 */
#include "packing/core/PendingRectangle.hpp"

#include "lang/Utf16.hpp"

namespace packing::core {

std::int64_t PendingRectangle::compareArea(const PendingRectangle& a, const PendingRectangle& b) noexcept {
  const std::int64_t diff = std::int64_t{a.width} * a.height - std::int64_t{b.width} * b.height;
  if (diff != 0) return diff;
  const int c = lang::compareUtf16(a.name, b.name);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace packing::core
