#pragma once
// The load key of one action program evaluated for one element: the
// program path, ":" and the element number in decimal. Programs are loaded
// and kept by the path alone; the element goes to the program walk.
// Keys come from data (master columns, program files), so reading one
// never fails: see `element`.
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::asset::path {

struct ActionDslAssetKey {
  static std::string _new(std::string_view path, lang::Int element);
  // Field n (from 0) of the key split at every ":"; lang::TextError when
  // the key has fewer fields.
  static std::string nth(std::string_view key, std::size_t n);
  // The text before the first ":", the whole key without one.
  static std::string path(std::string_view key) { return nth(key, 0); }
  // The decimal integer (an optional sign, then digits) that field 1
  // begins with; 0 when the field is missing, empty, does not begin with
  // one or does not fit 32 bits. What follows the number is ignored, as
  // are the fields after it.
  static lang::Int element(std::string_view key);
};

}  // namespace vavuzav::asset::path
