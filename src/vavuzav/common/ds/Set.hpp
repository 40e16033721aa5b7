#pragma once
// Operations over any ISet, and the choice of implementation by element
// type: texts StringSet, integers IntSet, enumeration values EnumValueSet,
// objects (std::shared_ptr) ObjectSet.
//   auto paths = Set::create<std::string>();
//   Set::fromArray(*paths, {"a", "b"});
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/ds/EnumValueSet.hpp"
#include "vavuzav/common/ds/ISet.hpp"
#include "vavuzav/common/ds/IntSet.hpp"
#include "vavuzav/common/ds/KeyKinds.hpp"
#include "vavuzav/common/ds/ObjectSet.hpp"
#include "vavuzav/common/ds/StringSet.hpp"

namespace vavuzav::common::ds {

template <class T>
struct SetFor {
  static_assert(sizeof(T) == 0, "no set kind for this element type");
};
template <>
struct SetFor<std::string> {
  using type = StringSet;
};
template <>
struct SetFor<lang::Int> {
  using type = IntSet;
};
template <EnumValue E>
struct SetFor<E> {
  using type = EnumValueSet<E>;
};
template <class T>
struct SetFor<std::shared_ptr<T>> {
  using type = ObjectSet<T>;
};

class Set {
 public:
  template <class T>
  static std::shared_ptr<ISet<T>> create() {
    return std::make_shared<typename SetFor<T>::type>();
  }

  // Empties the set, then adds the elements in order; returns the same set.
  template <class T, class Range>
  static ISet<T>& fromArray(ISet<T>& set, const Range& array) {
    set.clear();
    for (const auto& x : array) set.add(x);
    return set;
  }
  template <class T>
  static ISet<T>& fromArray(ISet<T>& set, std::initializer_list<T> array) {
    return fromArray<T, std::initializer_list<T>>(set, array);
  }

  // The elements in iteration order.
  template <class T>
  static std::vector<T> toArray(const ISet<T>& set) {
    std::vector<T> out;
    for (const auto& x : set.iterator()) out.push_back(x);
    return out;
  }

  // The number of elements, counted by walking them.
  template <class T>
  static std::size_t count(const ISet<T>& set) {
    std::size_t n = 0;
    for (auto it = set.iterator(); it.hasNext(); it.next()) ++n;
    return n;
  }
};

}  // namespace vavuzav::common::ds
