#pragma once
// The frame steps a layout's expansion may take, shared by every graphic
// and movie clip of the layout: each graphic counts the steps its segments
// will take and charges them before its frame table is allocated, so that
// a hostile file is refused before it can take gigabytes. A step is one
// frame of one segment (a state made or reused).
#include <cstdint>

namespace velmiro::animation::parts {

class ExpansionBudget {
 public:
  // Far above any animation: 256 parts over 65,536 frames.
  static constexpr std::int64_t kMostFrameSteps = 16777216;

  explicit ExpansionBudget(std::int64_t steps = kMostFrameSteps) noexcept : limit_(steps), left_(steps) {}

  // Takes the steps when that many are left; false (and nothing taken)
  // otherwise.
  bool take(std::int64_t steps) noexcept {
    if (steps > left_) return false;
    left_ -= steps;
    return true;
  }
  std::int64_t left() const noexcept { return left_; }
  // The steps the budget was made with.
  std::int64_t limit() const noexcept { return limit_; }

 private:
  std::int64_t limit_;
  std::int64_t left_;
};

}  // namespace velmiro::animation::parts
