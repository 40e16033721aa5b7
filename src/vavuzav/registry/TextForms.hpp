#pragma once
// The text forms of generated types from the texts of their parts: an
// enumeration value that has parameters, "Name(a,b)", and a record,
// "{ a : x, b : y }". The generated text forms call them from each
// constructor's case and each record's toString: the string concatenations,
// inlined, were most of their code.
#include <initializer_list>
#include <string>
#include <string_view>

namespace vavuzav::registry {

// name, then the parameters joined by "," in parentheses (name alone without
// any).
std::string constructorText(std::string_view name, std::initializer_list<std::string_view> params);
// A record's text form: "{", the pieces (each field's " name : " or
// ", name : " and its text) in order, " }".
std::string recordText(std::initializer_list<std::string_view> pieces);

}  // namespace vavuzav::registry
