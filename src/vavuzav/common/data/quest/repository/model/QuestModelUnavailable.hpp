#pragma once
// The quest repository's answer to a question its tables leave without one
// (the latest chapter of a chapter table without rows, or a quest kind it
// does not build): it fails by name rather than answer wrongly.
#include <string>
#include <string_view>

#include "lang/TextError.hpp"

namespace vavuzav::common::data::quest::repository::model {

[[noreturn]] inline void notAvailable(std::string_view what) {
  throw lang::TextError("quest repository: no answer for " + std::string(what));
}

}  // namespace vavuzav::common::data::quest::repository::model
