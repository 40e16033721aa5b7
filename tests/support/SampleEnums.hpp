#pragma once
// Small enumerations for tests of code that is generic over enumerations:
// a tagged union with parameters (one of them its own enumeration) and a
// plain enum class.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Box.hpp"
#include "lang/Enum.hpp"

namespace vztest {

struct Shape;
namespace Shape_ {
struct Dot {
  auto tie() const { return std::tie(); }
  bool operator==(const Dot&) const = default;
};
struct Segment {
  double length;
  std::string label;
  auto tie() const { return std::tie(length, label); }
  bool operator==(const Segment&) const = default;
};
struct Group {
  lang::Box<Shape> inner;
  int count;
  auto tie() const { return std::tie(inner, count); }
  bool operator==(const Group&) const = default;
};
}  // namespace Shape_

struct Shape : lang::Enum<Shape_::Dot, Shape_::Segment, Shape_::Group> {
  using Enum::Enum;
  using Dot = Shape_::Dot;
  using Segment = Shape_::Segment;
  using Group = Shape_::Group;
  static constexpr std::string_view kTypeName = "vztest.Shape";
  static constexpr std::array<std::string_view, 3> kConstructors{"Dot", "Segment", "Group"};
};

enum class Colour { Red, Green, Blue };

}  // namespace vztest

template <>
struct lang::EnumInfo<vztest::Colour> {
  static constexpr std::string_view kTypeName = "vztest.Colour";
  static constexpr std::array<std::string_view, 3> kConstructors{"Red", "Green", "Blue"};
};
