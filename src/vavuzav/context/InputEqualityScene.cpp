/*
 * Compares two scenes by sending them to the separately compiled part that covers their
 * constructor index.
 */
#include "vavuzav/context/InputEqualityScene.hpp"

#include <iterator>
#include <variant>

namespace vavuzav::context::inputEquality {

template <>
bool same<sceneParts::SceneKind>(const sceneParts::SceneKind& a, const sceneParts::SceneKind& b) {
  // The parts read both payloads at one index, so differing constructors must leave here.
  if (a.index() != b.index()) return false;
  // A valueless scene fails as a visit of it would.
  if (a.index() >= sceneParts::SceneKind::kCount) throw std::bad_variant_access();
  static constexpr bool (*part[])(const sceneParts::SceneKind&, const sceneParts::SceneKind&) = {
      &sceneParts::samePayload<0>, &sceneParts::samePayload<1>, &sceneParts::samePayload<2>,
      &sceneParts::samePayload<3>};
  static_assert(std::size(part) == sceneParts::kParts);
  // With 10 constructors kPerPart is 3, so index 7 goes to part 2.
  return part[a.index() / sceneParts::kPerPart](a, b);
}

}  // namespace vavuzav::context::inputEquality
