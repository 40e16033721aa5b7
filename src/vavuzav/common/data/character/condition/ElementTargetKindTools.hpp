#pragma once
// The element scale of resistances and damage cuts (0 all elements, 1 to 6
// Red to Black) against the 0-to-5 scale of characters' elements. Given
// only for elements 0 to 5 and element targets 0 to 6; nothing produces
// other values.
#include "vavuzav/common/data/character/condition/ElementTargetKind.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::common::data::character::condition {

struct ElementTargetKindTools {
  // The element target of one element: the element plus one (a
  // lang::TextError for the largest integer, whose target leaves the range).
  static ElementTargetKind fromElementKind(general::ElementKind element);
  // Whether a resistance or damage cut of the target covers the element.
  static bool includes(ElementTargetKind target, general::ElementKind element);
};

}  // namespace vavuzav::common::data::character::condition
