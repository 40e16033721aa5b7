#pragma once
// How a handler list takes a new entry.
#include <array>
#include <string>
#include <string_view>

#include "lang/Enum.hpp"

namespace jp::tenu::kabo::core::handler {

enum class AddBehaviorPreset {
  addTail,   // appended
  addHead,   // put in front of all others
  lastOnly,  // replaces the last entry: the list keeps only the newest
  error,     // one entry only; a second is refused with TenuError 1001
};

// The refusal of the `error` preset (1001): the list's and the new entry's
// text forms go into the message.
[[noreturn]] void refuseSecondEntry(const std::string& listText, const std::string& entryText);

}  // namespace jp::tenu::kabo::core::handler

template <>
struct lang::EnumInfo<jp::tenu::kabo::core::handler::AddBehaviorPreset> {
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.handler.AddBehaviorPreset";
  static constexpr std::array<std::string_view, 4> kConstructors{"addTail", "addHead", "lastOnly", "error"};
};
