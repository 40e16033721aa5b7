#pragma once
// The group pairs the collision library tests against each other, in the
// order they were added (which is the order of the search, and so of the
// hits). [a, b] and [b, a] are one pair; [a, a] tests a group against
// itself. The numbers are not checked here; the library's update does.
#include <array>
#include <cstdint>
#include <vector>

namespace physics::collision::lib {

class CollisionSetting {
 public:
  using GroupPair = std::array<std::int32_t, 2>;

  void addGroupPair(std::int32_t a, std::int32_t b);
  bool contains(std::int32_t a, std::int32_t b) const noexcept;
  void removeGroupPair(std::int32_t a, std::int32_t b);

  std::vector<GroupPair> groupPairs;
};

}  // namespace physics::collision::lib
