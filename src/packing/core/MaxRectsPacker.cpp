/*
 * Turns queued requests into fixed places in one bin. Packing sorts the queue, then for each
 * request picks a free rectangle, cuts the placed box out of the free rectangles it overlaps and
 * drops redundant ones. The free list and the records outlive a call, so later packing goes on in
 * the space left. Boxes carry the margin while space is cut and lose it when recorded.
 */
#include "packing/core/MaxRectsPacker.hpp"

#include <algorithm>
#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/common/assert/Assert.hpp"

namespace packing::core {

using vavuzav::common::assert::Assert;

MaxRectsPacker::MaxRectsPacker(std::int32_t maxWidth, std::int32_t maxHeight, std::int32_t margin)
    : maxWidth_(maxWidth), maxHeight_(maxHeight), margin_(margin) {
  // The margin counts inside the bin: with margin 1, a 100 × 100 bin takes an image of at most 99
  // × 99.
  free_.emplace_back(0, 0, maxWidth, maxHeight);
}

void MaxRectsPacker::addRectangle(std::string name, std::int32_t width, std::int32_t height) {
  Assert::assert_(true, width >= 0 && height >= 0);
  pending_.push_back(PendingRectangle{std::move(name), width, height});
}

Rectangle MaxRectsPacker::pack() {
  // Stable: two requests equal in area and name keep the order they came in.
  std::stable_sort(pending_.begin(), pending_.end(), [](const PendingRectangle& a, const PendingRectangle& b) {
    return PendingRectangle::compareArea(a, b) < 0;
  });
  // The sort is ascending and the loop takes from the back: areas 6, 12 and 20 are placed as 20,
  // 12, 6.
  while (!pending_.empty()) {
    // Taken off the list first: a request that fails is dropped.
    const PendingRectangle next = std::move(pending_.back());
    pending_.pop_back();
    packRectangle(next);
  }
  std::int64_t w = 0;
  std::int64_t h = 0;
  for (const auto& [name, r] : packed_) {
    w = std::max(w, r.right());
    h = std::max(h, r.bottom());
  }
  return Rectangle(0, 0, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h));
}

// The pointer stays good while the packer lives, as no record is erased; packing the same name
// again changes what it points at.
const RotatableRectangle* MaxRectsPacker::getPackedRectangle(std::string_view name) const {
  const auto it = packed_.find(name);
  return it == packed_.end() ? nullptr : &it->second;
}

std::vector<std::string> MaxRectsPacker::getPackedNames() const {
  std::vector<std::string> names;
  names.reserve(packed_.size());
  for (const auto& entry : packed_) names.push_back(entry.first);
  return names;
}

RotatableRectangle MaxRectsPacker::allocateRectangle(const PendingRectangle& pending) const {
  const bool turned = pending.width > pending.height;
  const std::int64_t w = std::int64_t{turned ? pending.height : pending.width} + margin_;
  const std::int64_t h = std::int64_t{turned ? pending.width : pending.height} + margin_;
  std::int64_t best = std::int64_t{std::max(maxWidth_, maxHeight_)} + 1;
  const Rectangle* choice = nullptr;
  for (const Rectangle& f : free_) {
    // The smaller slack is the score, and a negative one means no fit: 30 × 20 with margin 1
    // becomes 21 × 31, which in a free 100 × 50 leaves 79 and 19, so 19.
    const std::int64_t score = std::min(f.width - w, f.height - h);
    if (score >= 0 && score < best) {
      best = score;
      choice = &f;
    }
  }
  if (choice == nullptr) throw lang::TextError(std::string(kSizeExceeded));
  // Both sides fit a free rectangle, so they fit 32 bits.
  return RotatableRectangle(choice->x, choice->y, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h), turned);
}

void MaxRectsPacker::packRectangle(const PendingRectangle& pending) {
  // Throws before anything changes, so a failed request leaves the free list and the records as
  // they were.
  RotatableRectangle placed = allocateRectangle(pending);
  parts_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < free_.size(); ++i) {
    // A split rectangle leaves the list; the others keep their order.
    if (!splitRectangle(free_[i], placed, parts_)) free_[kept++] = free_[i];
  }
  free_.resize(kept);
  free_.insert(free_.end(), parts_.begin(), parts_.end());
  pruneFreeRectangles();
  placed.width -= margin_;
  placed.height -= margin_;
  // A name packed again gets a new record, while the space of its earlier place stays taken.
  packed_.insert_or_assign(pending.name, placed);
}

// Bands run the full width or height of the free rectangle, so they may overlap: 31 × 21 used at
// the corner of a free 100 × 100 leaves (0, 21, 100, 79) and (31, 0, 69, 100). A fully covered
// rectangle leaves no band but still answers true, so it is dropped.
bool MaxRectsPacker::splitRectangle(const Rectangle& f, const Rectangle& u, std::vector<Rectangle>& parts) {
  if (u.left() >= f.right() || u.right() <= f.left() || u.top() >= f.bottom() || u.bottom() <= f.top()) return false;
  // Every edge below lies inside the free rectangle, so the sizes fit 32 bits.
  const auto i32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
  if (f.top() < u.top() && u.top() < f.bottom()) parts.emplace_back(f.x, f.y, f.width, i32(u.top() - f.top()));
  if (f.top() < u.bottom() && u.bottom() < f.bottom())
    parts.emplace_back(f.x, i32(u.bottom()), f.width, i32(f.bottom() - u.bottom()));
  if (f.left() < u.left() && u.left() < f.right()) parts.emplace_back(f.x, f.y, i32(u.left() - f.left()), f.height);
  if (f.left() < u.right() && u.right() < f.right())
    parts.emplace_back(i32(u.right()), f.y, i32(f.right() - u.right()), f.height);
  return true;
}

void MaxRectsPacker::pruneFreeRectangles() {
  const std::size_t n = free_.size();
  marks_.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Rectangle& a = free_[i];
    const std::int64_t areaA = a.area();
    for (std::size_t j = i + 1; j < n; ++j) {
      const Rectangle& b = free_[j];
      // A smaller rectangle cannot contain a larger one, so one test per pair is enough. Equal
      // areas take the other branch, where the earlier of two identical rectangles survives.
      if (areaA < b.area()) {
        if (b.contains(a)) {
          marks_[i] = 1;
          break;
        }
      } else if (a.contains(b)) {
        marks_[j] = 1;
      }
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (marks_[i] == 0) free_[kept++] = free_[i];
  }
  free_.resize(kept);
}

}  // namespace packing::core
