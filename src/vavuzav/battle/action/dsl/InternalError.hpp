#pragma once
// The failure of an operation that a subject cannot take: a program applied
// it to the wrong kind of subject. A plain text, "INTERNAL ERROR @ " and
// the operation's fixed identifier, so that a report names the place.
#include <string>
#include <string_view>

#include "lang/TextError.hpp"

namespace vavuzav::battle::action::dsl {

[[noreturn]] inline void throwInternalError(std::string_view id) {
  throw lang::TextError("INTERNAL ERROR @ " + std::string(id));
}

}  // namespace vavuzav::battle::action::dsl
