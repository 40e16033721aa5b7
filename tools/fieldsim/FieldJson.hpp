#pragma once
// Reads a field description from JSON. The file is outside input: every
// member is checked for its type and range, unknown members are refused,
// and lists and the file itself are bounded. A fault raises FieldError
// naming the member ("bodies[1].shapes[0].radius: expected a number").
//
// {
//   "name": "two flippers",
//   "world": {"broadPhase": "SelectiveSweep", "gravity": [0, 0.1], "iterations": 10},
//   "steps": 600,
//   "bodies": [
//     {"type": "static", "shapes": [
//       {"kind": "line", "from": [0, 0], "to": [0, 600]},
//       {"kind": "rect", "at": [120, 300], "angle": 0.5, "width": 40, "height": 20}]},
//     {"type": "dynamic", "at": [100, 50], "velocity": [1, 0], "ccd": true,
//      "shapes": [{"kind": "circle", "radius": 8, "restitution": 0.5}]}],
//   "flippers": [
//     {"name": "L", "left": true, "at": [100, 500], "length": 60, "rootRadius": 10, "roundRadius": 5,
//      "adjuster": {"r": [20, 60], "theta": [0, 3.14], "targetAngles": [[0, 10], [20, 30]],
//                   "angleCoefficients": [[0.5, 0.5], [0.5, 0.5]],
//                   "velocity": [[[1, 0], [1, 0]], [[1.2, 0], [1.2, 0]]]}}],
//   "input": [{"frame": 30, "flipper": "L", "do": "press"},
//             {"frame": 45, "flipper": "L", "do": "release"},
//             {"frame": 60, "do": "predict", "ball": 1, "speed": 0.05}],
//   "repeatInput": 120
// }
//
// Body types: "static", "dynamic", "kinematic". Shape kinds and their
// members: "circle" (radius), "line" (from, to, oneSide), "rect" (width,
// height), "sector" (radius, centralAngle), "donut" (radius, lineWidth),
// "wifi" (radius, lineWidth, openAngle); all but lines take "at" and
// "angle" in the body's frame, circles, rects and sectors "density", every
// shape "friction" and "restitution". Input actions: "press", "release",
// "flip" (one automatic flip), "predict" (a hit prediction between steps).
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FieldDescription.hpp"

namespace fieldsim {

class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bounds on what a field may hold.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;
inline constexpr std::size_t kMaxBodies = 10000;
inline constexpr std::size_t kMaxShapesPerBody = 1000;
inline constexpr std::size_t kMaxFlippers = 64;
inline constexpr std::size_t kMaxAxisSamples = 1024;
inline constexpr std::size_t kMaxInputEvents = 1000000;
inline constexpr std::int32_t kMaxSteps = 10000000;

FieldDesc readField(std::string_view json);
FieldDesc readFieldFile(const std::filesystem::path& path);

}  // namespace fieldsim
