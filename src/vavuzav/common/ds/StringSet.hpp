#pragma once
// A set of texts, equal by content. Its iteration order is not fixed.
#include <string>
#include <string_view>
#include <unordered_set>

#include "vavuzav/common/ds/ISet.hpp"

namespace vavuzav::common::ds {

class StringSet final : public detail::ContainerSet<std::string, std::unordered_set<std::string>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.StringSet";
};

}  // namespace vavuzav::common::ds
