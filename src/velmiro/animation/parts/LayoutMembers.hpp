#pragma once
// Reading the members of a decoded layout (the value tree, the same from
// JSON and from AMF3) with their types and ranges checked: a malformed
// layout ends with a plain-text error naming the layout path and the member
// (LayoutWhere), never with an out-of-range read. A whole number is an
// integer node, or a number node holding a whole value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"

namespace velmiro::animation::parts {

class LayoutMembers {
 public:
  using ValueTree = vavuzav::registry::ValueTree;

  // The member of that name of an object; a missing member, or a value
  // that is no object, fails.
  static const ValueTree& member(const ValueTree& record, std::string_view name, const LayoutWhere& where);
  // The value as a signed 32-bit integer (`where` names the value).
  static lang::Int int32(const ValueTree& value, const LayoutWhere& where);
  // A required 32-bit integer member.
  static lang::Int int32Member(const ValueTree& record, std::string_view name, const LayoutWhere& where);
  // An optional one: none when the member is absent.
  static std::optional<lang::Int> optionalInt32Member(const ValueTree& record, std::string_view name,
                                                      const LayoutWhere& where);
  // A required array member.
  static const ValueTree::Array& arrayMember(const ValueTree& record, std::string_view name, const LayoutWhere& where);
  // The value as an array.
  static const ValueTree::Array& array(const ValueTree& value, const LayoutWhere& where);
  // The value as an array of 32-bit integers.
  static std::vector<lang::Int> int32Array(const ValueTree& value, const LayoutWhere& where);
  // The value as an object.
  static const ValueTree& object(const ValueTree& value, const LayoutWhere& where);
  // The member of that name of an object, or nullptr when it is absent; a
  // value that is no object fails.
  static const ValueTree* optionalMember(const ValueTree& record, std::string_view name, const LayoutWhere& where);
  // The value as a text.
  static const std::string& text(const ValueTree& value, const LayoutWhere& where);
  // A required text member.
  static const std::string& textMember(const ValueTree& record, std::string_view name, const LayoutWhere& where);
  // The value as a boolean.
  static bool boolean(const ValueTree& value, const LayoutWhere& where);
  // The value as a number (an integer or a real node).
  static double number(const ValueTree& value, const LayoutWhere& where);
};

}  // namespace velmiro::animation::parts
