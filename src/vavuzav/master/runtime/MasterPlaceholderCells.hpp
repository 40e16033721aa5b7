#pragma once
// A type the schema names but does not describe yet (a placeholder) keeps
// its cell as it was read: the text of its slot (up to the comma, ")" or
// "]" that ends it, past nested parentheses, brackets and quoted texts; the
// whole cell at top level), written back unchanged. A master row that sets
// such a column loads, and writes back the same cells.
#include <concepts>
#include <string>

#include "vavuzav/master/runtime/MasterCell.hpp"

namespace vavuzav::master::runtime {

template <class T>
concept MasterPlaceholder = requires(const T& v) {
  T::kTypeName;
  v.toString();
  { v.opaque } -> std::convertible_to<const std::string&>;
} && !requires(const T& v) { v.tie(); };

template <MasterPlaceholder T>
struct MasterCellCodec<T> {
  static T read(MasterCellReader& r) {
    T v;
    v.opaque = std::string(r.slot());
    return v;
  }
  static std::string write(const T& v, bool) { return v.opaque; }
};

}  // namespace vavuzav::master::runtime
