/*
 * Makes a condition selector from a table constant, writing the sign and the element target only
 * into payloads that have such a field.
 */
#include "vavuzav/common/data/ability/instant/ConditionSelector.hpp"

namespace vavuzav::common::data::ability::instant {

character::condition::ConditionTargetKind ConditionSelector::make() const {
  return lang::makeByIndex<character::condition::ConditionTargetKind>(kind, [&](auto& p) {
    if constexpr (requires { p.sign; }) p.sign = sign;
    if constexpr (requires { p.element; }) p.element = character::condition::ElementTargetKind{element};
  });
}

}  // namespace vavuzav::common::data::ability::instant
