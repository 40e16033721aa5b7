#pragma once
// The load key of one action program evaluated for one element: the
// program path, ":" and the element number in decimal. Programs are loaded
// and kept by the path alone; the element goes to the program walk.
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::asset::path {

struct ActionDslAssetKey {
  static std::string _new(std::string_view path, lang::Int element);
  // Field n (from 0) of the key split at every ":"; lang::TextError when
  // the key has fewer fields.
  static std::string nth(std::string_view key, std::size_t n);
  static std::string path(std::string_view key) { return nth(key, 0); }
  // Field 1 as a decimal integer; lang::TextError when it is not one.
  static lang::Int element(std::string_view key);
};

}  // namespace vavuzav::asset::path
