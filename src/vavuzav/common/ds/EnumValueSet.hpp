#pragma once
// A set of enumeration values, equal when they have the same constructor and
// equal parameters. Walks them by ascending constructor index, then by
// parameters.
#include <set>
#include <string_view>

#include "vavuzav/common/ds/EnumValueLess.hpp"
#include "vavuzav/common/ds/ISet.hpp"
#include "vavuzav/common/ds/KeyKinds.hpp"

namespace vavuzav::common::ds {

template <EnumValue E>
class EnumValueSet final : public detail::ContainerSet<E, std::set<E, EnumValueLess>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.EnumValueSet";
};

}  // namespace vavuzav::common::ds
