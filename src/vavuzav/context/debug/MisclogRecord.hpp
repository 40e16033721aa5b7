#pragma once
// One misc log as the tool server registers it: every field optional, each
// sent under its own name, an absent one not at all.
#include <array>
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::context::debug {

struct MisclogRecord {
  static constexpr std::size_t kBigints = 16;
  static constexpr std::size_t kVarchars = 5;

  lang::Option<std::string> category;
  // bigint_0 ... bigint_15.
  std::array<lang::Option<lang::Int>, kBigints> bigint{};
  // varchar_0 ... varchar_4.
  std::array<lang::Option<std::string>, kVarchars> varchar{};
  lang::Option<std::string> text_0;
};

}  // namespace vavuzav::context::debug
