#pragma once
// Small enumerations for tests of code that is generic over enumerations:
// a tagged union with parameters (one of them its own enumeration), the same
// with a large generated enumeration's walks by index, and a plain enum
// class.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Box.hpp"
#include "lang/Enum.hpp"
#include "lang/Union.hpp"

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

// Shape with the two walks a large generated enumeration adds
// (lang::IndexedPayloads): the blank payload of a constructor chosen at run
// time, and the held payload's parameter addresses with boxes unwrapped.
struct IndexedShape : Shape {
  using Shape::Shape;
  void selectBlank(std::size_t i) {
    switch (i) {
      case 0:
        v.emplace<0>();
        return;
      case 1:
        v.emplace<1>();
        return;
      case 2:
        v.emplace<2>();
        return;
    }
  }
  std::size_t parameterAddresses(void** out) const {
    if (v.valueless_by_exception()) lang::throwBadVariantAccess();
    if (const auto* s = v.getIf<1>()) {
      out[0] = const_cast<double*>(&s->length);
      out[1] = const_cast<std::string*>(&s->label);
      return 2;
    }
    if (const auto* g = v.getIf<2>()) {
      out[0] = const_cast<Shape*>(&*g->inner);
      out[1] = const_cast<int*>(&g->count);
      return 2;
    }
    return 0;
  }
};

enum class Colour { Red, Green, Blue };

}  // namespace vztest

template <>
struct lang::EnumInfo<vztest::Colour> {
  static constexpr std::string_view kTypeName = "vztest.Colour";
  static constexpr std::array<std::string_view, 3> kConstructors{"Red", "Green", "Blue"};
};
