#include "vavuzav/common/data/character/condition/ElementTargetKindTools.hpp"

namespace vavuzav::common::data::character::condition {

ElementTargetKind ElementTargetKindTools::fromElementKind(general::ElementKind element) {
  return ElementTargetKind{element.value + 1};
}

bool ElementTargetKindTools::includes(ElementTargetKind target, general::ElementKind element) {
  return target == ElementTargetKind::All || element.value == target.value - 1;
}

}  // namespace vavuzav::common::data::character::condition
