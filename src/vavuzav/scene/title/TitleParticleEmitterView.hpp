#pragma once
#include <array>
#include <string_view>

#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::scene::title {

struct TitleParticleEmitterView {
  static constexpr std::string_view kTypeName = "vavuzav.scene.title.TitleParticleEmitterView";
  // The band title particles are emitted in: 180 pixels beyond both sides of
  // the 1080-pixel screen, just below its bottom edge.
  static constexpr common::geom::Rectangle EMITTER_BOUNDS{-180, 1920, 1440, 120};
  static constexpr std::array<std::string_view, 4> PARTICLE_IMAGE_PATHS{
      "scene/title_bundled/particle/sprite_images/title_particle_cyan",
      "scene/title_bundled/particle/sprite_images/title_particle_yellow",
      "scene/title_bundled/particle/sprite_images/title_particle_magenta",
      "scene/title_bundled/particle/sprite_images/title_particle_green"};
};

}  // namespace vavuzav::scene::title
