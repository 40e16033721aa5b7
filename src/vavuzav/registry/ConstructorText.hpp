#pragma once
// The text form of an enumeration value that has parameters, "Name(a,b)",
// from the texts of its parameters. The generated text forms call it from
// each constructor's case: the string concatenations, inlined, were most of
// the code of a large enumeration's text form.
#include <initializer_list>
#include <string>
#include <string_view>

namespace vavuzav::registry {

// name, then the parameters joined by "," in parentheses (name alone without
// any).
std::string constructorText(std::string_view name, std::initializer_list<std::string_view> params);

}  // namespace vavuzav::registry
