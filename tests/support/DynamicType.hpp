#pragma once
// The dynamic type of what a pointer points to, read from a plain
// reference: `typeid(*p)` of a smart pointer evaluates the dereferencing
// call inside typeid, which compilers rightly warn about.
#include <typeinfo>

namespace vztest {

template <class P>
const std::type_info& dynamicType(const P& pointer) {
  const auto& object = *pointer;
  return typeid(object);
}

}  // namespace vztest
