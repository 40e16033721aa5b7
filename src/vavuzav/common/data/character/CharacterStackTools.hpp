#pragma once
// Duplicates held beyond the first copy: never below 0 (ClientError 2273).
#include <string>

#include "vavuzav/common/data/character/CharacterStack.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character {

struct CharacterStackTools {
  static CharacterStack make(lang::Int value) {
    if (value < 0) throw error::ClientError(2273, std::string("CharacterStack必须大于或等于0 "));
    return CharacterStack{value};
  }
  // One duplicate fewer; from 0 (or a stored value below it) refused.
  static CharacterStack previous(CharacterStack stack) {
    if (stack.value < 1) throw error::ClientError(2273, std::string("CharacterStack必须大于或等于0 "));
    return CharacterStack{stack.value - 1};
  }
};

}  // namespace vavuzav::common::data::character
