#pragma once
// The placement of a character's full-shot image: its pivot and the point
// of the face, in image pixels, and the scale it is shown at; and the same
// with the image's asset path, as the full-shot getters hand it out.
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"

namespace vavuzav::common::data::character::image {

struct FullShotImageAttribute {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.image.FullShotImageAttribute";
  lang::Int pivotX = 0;
  lang::Int pivotY = 0;
  double scale = 1;
  lang::Int faceX = 0;
  lang::Int faceY = 0;
  auto tie() const { return std::tie(pivotX, pivotY, scale, faceX, faceY); }
  bool operator==(const FullShotImageAttribute&) const = default;
};

struct FullShotImagePathWithAttribute {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.image.FullShotImagePathWithAttribute";
  std::string path;
  lang::Int pivotX = 0;
  lang::Int pivotY = 0;
  double scale = 1;
  lang::Int faceX = 0;
  lang::Int faceY = 0;
  auto tie() const { return std::tie(path, pivotX, pivotY, scale, faceX, faceY); }
  bool operator==(const FullShotImagePathWithAttribute&) const = default;
};

}  // namespace vavuzav::common::data::character::image
