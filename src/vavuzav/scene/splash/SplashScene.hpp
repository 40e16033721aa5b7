#pragma once
// The scenes that follow the splash screen: the company logo, told whether
// the player tapped the splash away. Built once at start-up; every splash
// hands on the same two values.
#include <string_view>

#include "vavuzav/common/data/scene/SceneKindFwd.hpp"

namespace vavuzav::scene::splash {

struct SplashScene {
  static constexpr std::string_view kTypeName = "vavuzav.scene.splash.SplashScene";
  // CompanyLogo(false): the splash ended by itself.
  static const common::data::scene::SceneKind& NEXT_SCENE() noexcept;
  // CompanyLogo(true): the player tapped the splash.
  static const common::data::scene::SceneKind& NEXT_SCENE_BY_TAPPED() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::scene::splash
