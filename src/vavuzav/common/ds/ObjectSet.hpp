#pragma once
// A set of objects held by std::shared_ptr, equal only when they are the same
// object: two equal but distinct objects are two elements. Its iteration
// order is not fixed.
#include <memory>
#include <string_view>
#include <unordered_set>

#include "vavuzav/common/ds/ISet.hpp"

namespace vavuzav::common::ds {

template <class T>
class ObjectSet final : public detail::ContainerSet<std::shared_ptr<T>, std::unordered_set<std::shared_ptr<T>>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.ObjectSet";
};

}  // namespace vavuzav::common::ds
