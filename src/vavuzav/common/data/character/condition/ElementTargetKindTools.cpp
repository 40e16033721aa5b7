#include "vavuzav/common/data/character/condition/ElementTargetKindTools.hpp"

#include <cstdint>

#include "lang/Int.hpp"

namespace vavuzav::common::data::character::condition {

ElementTargetKind ElementTargetKindTools::fromElementKind(general::ElementKind element) {
  return ElementTargetKind{lang::wrapAdd(element.value, 1)};
}

bool ElementTargetKindTools::includes(ElementTargetKind target, general::ElementKind element) {
  // Compared exactly: a wrapped target - 1 would match the largest element
  // to the smallest target.
  return target == ElementTargetKind::All || std::int64_t{element.value} == std::int64_t{target.value} - 1;
}

}  // namespace vavuzav::common::data::character::condition
