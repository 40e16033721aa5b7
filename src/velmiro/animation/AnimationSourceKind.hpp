#pragma once
// The loaded form of an animation's asset path, as the asset layer caches
// it: a parts layout read into its source, or a frame animation's decoded
// resource. Printed "Parts(<path>)" and "Frame(<name>)" (lang::show).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/PartsAnimationSource.hpp"

namespace velmiro::animation {

namespace AnimationSourceKind_ {
struct Parts {
  std::shared_ptr<const parts::PartsAnimationSource> source;
  auto tie() const { return std::tie(source); }
  bool operator==(const Parts&) const = default;
};
struct Frame {
  std::shared_ptr<const vavuzav::registry::ValueTree> resource;
  auto tie() const { return std::tie(resource); }
  bool operator==(const Frame&) const = default;
};
}  // namespace AnimationSourceKind_

struct AnimationSourceKind : lang::Enum<AnimationSourceKind_::Parts, AnimationSourceKind_::Frame> {
  using Enum::Enum;
  using Parts = AnimationSourceKind_::Parts;
  using Frame = AnimationSourceKind_::Frame;
  static constexpr std::string_view kTypeName = "velmiro.animation.AnimationSourceKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"Parts", "Frame"};

  // The constructor's name and the path (a parts source's) or the name (a
  // frame resource's `name`, empty when it has none).
  std::string toString() const;
};

}  // namespace velmiro::animation
