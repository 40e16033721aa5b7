/*
 * Joins ready-made text pieces into the printed form of enumeration values and records, adding up
 * the exact length first so that the result is reserved once.
 */
#include "vavuzav/registry/TextForms.hpp"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vavuzav::registry {

std::string constructorText(std::string_view name, std::initializer_list<std::string_view> params) {
  if (params.size() == 0) return std::string(name);
  // n parameters need n + 1 punctuation characters: "Name(a,b)" is 4 + 2 + 1 + 2 = 9.
  std::size_t size = name.size() + params.size() + 1;
  for (const std::string_view p : params) size += p.size();
  std::string out;
  out.reserve(size);
  out += name;
  char sep = '(';
  for (const std::string_view p : params) {
    out += sep;
    out += p;
    sep = ',';
  }
  out += ')';
  return out;
}

std::string recordText(std::initializer_list<std::string_view> pieces) {
  // Three covers "{" and " }"; with no pieces the result is "{ }".
  std::size_t size = 3;
  for (const std::string_view p : pieces) size += p.size();
  std::string out;
  out.reserve(size);
  out += '{';
  for (const std::string_view p : pieces) out += p;
  out += " }";
  return out;
}

}  // namespace vavuzav::registry
