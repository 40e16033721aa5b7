/*
 * Turns nodes of a layout's value tree into typed values, checking each node's kind before reading
 * it. The readers that take a name first find the member, then hand it to the reader for its type
 * with a position that includes the name. Every check relies on where.fail not returning, since
 * the code after it uses the value unguarded.
 */
#include "velmiro/animation/parts/LayoutMembers.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "lang/NumberText.hpp"

namespace velmiro::animation::parts {

using vavuzav::registry::NodeKind;

namespace {

[[noreturn]] void outOfRange(const LayoutWhere& where, const std::string& shown) {
  where.fail("the value " + shown + " is outside the 32-bit integers");
}

}  // namespace

const LayoutMembers::ValueTree& LayoutMembers::object(const ValueTree& value, const LayoutWhere& where) {
  if (value.kind() != NodeKind::Object) where.fail("an object expected");
  return value;
}

const LayoutMembers::ValueTree& LayoutMembers::member(const ValueTree& record, std::string_view name,
                                                      const LayoutWhere& where) {
  object(record, where);
  const ValueTree* m = record.member(name);
  if (m == nullptr) where.fail(name, "missing");
  return *m;
}

lang::Int LayoutMembers::int32(const ValueTree& value, const LayoutWhere& where) {
  if (value.kind() == NodeKind::Int) {
    const std::int64_t i = value.asInt();
    // Checked before the cast, which would otherwise wrap: 2147483648 would turn into -2147483648.
    if (i < INT32_MIN || i > INT32_MAX) outOfRange(where, lang::intToText(i));
    return static_cast<lang::Int>(i);
  }
  if (value.kind() == NodeKind::Float) {
    const double d = value.asNumber();
    // An infinity equals its own truncation, so isfinite has to refuse it. 3.0 passes and reads as
    // 3, while 3.5 fails.
    if (!std::isfinite(d) || std::trunc(d) != d) where.fail("a whole number expected, found " + lang::numberToText(d));
    // Both limits are exact as doubles, so nothing slips past by rounding; converting a double
    // beyond them would be undefined behaviour.
    if (d < INT32_MIN || d > INT32_MAX) outOfRange(where, lang::numberToText(d));
    return static_cast<lang::Int>(d);
  }
  where.fail("an integer expected");
}

lang::Int LayoutMembers::int32Member(const ValueTree& record, std::string_view name, const LayoutWhere& where) {
  const LayoutWhere at = where.member(name);
  // An error about the value is placed by `at`, which already holds the name; member gets the
  // plain `where` because it adds the name itself when reporting an absence.
  return int32(member(record, name, where), at);
}

std::optional<lang::Int> LayoutMembers::optionalInt32Member(const ValueTree& record, std::string_view name,
                                                            const LayoutWhere& where) {
  object(record, where);
  const ValueTree* m = record.member(name);
  // Only absence gives nullopt: a member that is present but no 32-bit whole number still fails
  // below.
  if (m == nullptr) return std::nullopt;
  const LayoutWhere at = where.member(name);
  return int32(*m, at);
}

const LayoutMembers::ValueTree::Array& LayoutMembers::array(const ValueTree& value, const LayoutWhere& where) {
  if (value.kind() != NodeKind::Array) where.fail("an array expected");
  return value.asArray();
}

const LayoutMembers::ValueTree::Array& LayoutMembers::arrayMember(const ValueTree& record, std::string_view name,
                                                                  const LayoutWhere& where) {
  const LayoutWhere at = where.member(name);
  return array(member(record, name, where), at);
}

std::vector<lang::Int> LayoutMembers::int32Array(const ValueTree& value, const LayoutWhere& where) {
  const ValueTree::Array& items = array(value, where);
  std::vector<lang::Int> out;
  out.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The position carries the index, so an error names the item at fault. One bad item fails the
    // whole array; an empty array gives an empty vector.
    const LayoutWhere at = where.element(static_cast<std::int64_t>(i));
    out.push_back(int32(items[i], at));
  }
  return out;
}

const LayoutMembers::ValueTree* LayoutMembers::optionalMember(const ValueTree& record, std::string_view name,
                                                              const LayoutWhere& where) {
  // With other kinds refused here, a nullptr result can only mean that the member is absent.
  object(record, where);
  return record.member(name);
}

const std::string& LayoutMembers::text(const ValueTree& value, const LayoutWhere& where) {
  if (value.kind() != NodeKind::Text) where.fail("a text expected");
  return value.asText();
}

const std::string& LayoutMembers::textMember(const ValueTree& record, std::string_view name, const LayoutWhere& where) {
  const LayoutWhere at = where.member(name);
  return text(member(record, name, where), at);
}

bool LayoutMembers::boolean(const ValueTree& value, const LayoutWhere& where) {
  if (value.kind() != NodeKind::Bool) where.fail("a boolean expected");
  return value.asBool();
}

double LayoutMembers::number(const ValueTree& value, const LayoutWhere& where) {
  // Int nodes pass as well, so 2 and 2.0 are both accepted, without the 32-bit limit of int32.
  if (value.kind() != NodeKind::Int && value.kind() != NodeKind::Float) where.fail("a number expected");
  return value.asNumber();
}

}  // namespace velmiro::animation::parts
