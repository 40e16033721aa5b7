#pragma once
// The text of the engine's misuse error a call raises, or "" when it raises
// none.
#include <string>

#include "lang/TextError.hpp"

namespace gacha_physics::testing {

template <class F>
std::string errorOf(F&& f) {
  try {
    f();
  } catch (const lang::TextError& e) {
    return e.text();
  }
  return "";
}

}  // namespace gacha_physics::testing
