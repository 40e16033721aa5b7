#pragma once
// The custom tween resource form: from the points of an edited curve, and
// as text.
#include <string>
#include <vector>

#include "lang/Int.hpp"

namespace velmiro::animation::parts {

class CustomTweenTools {
 public:
  // The integer that stands for 1.0.
  static constexpr lang::Int CUSTOM_TWEEN_MAX = 1000000;

  struct Point {
    double x = 0;
    double y = 0;
  };

  // An edited curve of n segments is 3n + 1 points from (0, 0) to (1, 1):
  // the first and the last are dropped and every other one gives x and y
  // times 1,000,000, each rounded to the nearest integer with a half going
  // up: 6n - 2 integers.
  static std::vector<lang::Int> toResource(const std::vector<Point>& points);
  // The integers in decimal joined by "," with no blanks.
  static std::string toString(const std::vector<lang::Int>& integers);
};

}  // namespace velmiro::animation::parts
