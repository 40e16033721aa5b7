#include "vavuzav/common/data/character/condition/ElementTargetKindTools.hpp"

#include <cstdint>
#include <limits>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::character::condition {

ElementTargetKind ElementTargetKindTools::fromElementKind(general::ElementKind element) {
  // Exact, as includes is: the largest element has no target in the range,
  // and a wrapped one would be a target that does not include it.
  if (element.value == std::numeric_limits<lang::Int>::max()) {
    throw lang::TextError("no element target of element " + lang::intToText(element.value));
  }
  return ElementTargetKind{element.value + 1};
}

bool ElementTargetKindTools::includes(ElementTargetKind target, general::ElementKind element) {
  // Compared exactly: a wrapped target - 1 would match the largest element
  // to the smallest target.
  return target == ElementTargetKind::All || std::int64_t{element.value} == std::int64_t{target.value} - 1;
}

}  // namespace vavuzav::common::data::character::condition
