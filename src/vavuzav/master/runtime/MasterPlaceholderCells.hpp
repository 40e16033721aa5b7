#pragma once
// A type the schema names but does not describe yet (a placeholder) has no
// cell form: a cell of it fails to read (ClientError 7053), and nothing of
// it is ever written.
#include <string>
#include <type_traits>

#include "lang/TextError.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"

namespace vavuzav::master::runtime {

template <class T>
concept MasterPlaceholder = std::is_empty_v<T> && requires(const T& v) {
  T::kTypeName;
  v.toString();
} && !requires(const T& v) { v.tie(); };

template <MasterPlaceholder T>
struct MasterCellCodec<T> {
  static T read(MasterCellReader& r) { r.fail(std::string(T::kTypeName) + " is not yet described"); }
  static std::string write(const T&, bool) {
    throw lang::TextError(std::string(T::kTypeName) + " is not yet described");
  }
};

}  // namespace vavuzav::master::runtime
