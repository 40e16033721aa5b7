#pragma once
// Reading the untyped records of the channel endpoints and the SDK: a
// member read as an integer is 0 when it is missing or not a number (a text
// of decimal digits counts as its number, as the servers send both); a
// member read as a text is its text, a number's text form, or "" when
// missing.
#include <initializer_list>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::channels::kestrun {

struct ChannelRecordTools {
  // The member at the end of the path of member names, or null.
  static const registry::ValueTree* find(const registry::ValueTree& record, std::initializer_list<std::string_view> path);
  static lang::Int readInt(const registry::ValueTree& record, std::initializer_list<std::string_view> path);
  static std::string readText(const registry::ValueTree& record, std::initializer_list<std::string_view> path);
  // True only for the boolean true (or a non-zero number).
  static bool readBool(const registry::ValueTree& record, std::initializer_list<std::string_view> path);
};

}  // namespace vavuzav::channels::kestrun
