#pragma once
// The quest repository's answer for a kind whose logic has not landed: it
// fails by name rather than answer wrongly.
#include <string>
#include <string_view>

#include "lang/TextError.hpp"

namespace vavuzav::common::data::quest::repository::model {

[[noreturn]] inline void notAvailable(std::string_view what) {
  throw lang::TextError("quest repository: " + std::string(what) + " is not available in this client yet");
}

}  // namespace vavuzav::common::data::quest::repository::model
