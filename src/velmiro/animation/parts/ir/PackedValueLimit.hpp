#pragma once
// The failure of a packed value's encoder: the field's name, the value,
// "が上限値", the limit and "を超えています", joined without blanks.
#include <string_view>

#include "lang/Int.hpp"

namespace velmiro::animation::parts::ir {

class PackedValueLimit {
 public:
  [[noreturn]] static void raise(std::string_view field, lang::Int value, lang::Int limit);
};

}  // namespace velmiro::animation::parts::ir
