/*
 * Keeps an insertion-ordered list of unordered group pairs; adding, finding and removing share one
 * comparison that accepts either order.
 */
#include "physics/collision/lib/CollisionSetting.hpp"

#include <algorithm>

namespace physics::collision::lib {

namespace {
bool same(const CollisionSetting::GroupPair& e, std::int32_t a, std::int32_t b) noexcept {
  return (e[0] == a && e[1] == b) || (e[0] == b && e[1] == a);
}
}  // namespace

// Adding [2, 1] after [1, 2] changes nothing, so the earlier pair keeps its place in the search
// order.
void CollisionSetting::addGroupPair(std::int32_t a, std::int32_t b) {
  if (!contains(a, b)) groupPairs.push_back({a, b});
}

bool CollisionSetting::contains(std::int32_t a, std::int32_t b) const noexcept {
  return std::any_of(groupPairs.begin(), groupPairs.end(), [&](const GroupPair& e) { return same(e, a, b); });
}

// Erasing one match is enough because addGroupPair admits no duplicates; an absent pair is
// ignored.
void CollisionSetting::removeGroupPair(std::int32_t a, std::int32_t b) {
  auto it = std::find_if(groupPairs.begin(), groupPairs.end(), [&](const GroupPair& e) { return same(e, a, b); });
  if (it != groupPairs.end()) groupPairs.erase(it);
}

}  // namespace physics::collision::lib
