/*
 * Keeps two company-logo scenes that differ only in their flag and returns references to them.
 * Both accessors dereference optionals that initStatic fills, so it must run before either is
 * called.
 */
#include "vavuzav/scene/splash/SplashScene.hpp"

#include <optional>

#include "vavuzav/common/data/scene/SceneKind.hpp"

namespace vavuzav::scene::splash {

namespace {
using common::data::scene::SceneKind;
std::optional<SceneKind> next;
std::optional<SceneKind> nextByTapped;
}  // namespace

const SceneKind& SplashScene::NEXT_SCENE() noexcept { return *next; }
const SceneKind& SplashScene::NEXT_SCENE_BY_TAPPED() noexcept { return *nextByTapped; }

void SplashScene::initStatic() {
  next.emplace(SceneKind::CompanyLogo{false});
  nextByTapped.emplace(SceneKind::CompanyLogo{true});
}

}  // namespace vavuzav::scene::splash
