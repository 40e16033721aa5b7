// The input equality rule over the developer commands (GlobalDebugInput),
// compiled once here; see InputEquality.hpp.
#include "vavuzav/context/InputEquality.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"

namespace vavuzav::context::inputEquality {

template <>
bool same<debug::GlobalDebugInput>(const debug::GlobalDebugInput& a, const debug::GlobalDebugInput& b) {
  return sameEnumeration(a, b);
}

}  // namespace vavuzav::context::inputEquality
