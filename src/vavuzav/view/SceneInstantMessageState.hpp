#pragma once
// The state of the short instant message a scene or dialog may show; its
// fields come with the instant message component.
#include <string_view>
#include <tuple>

namespace vavuzav::view {

struct SceneInstantMessageState {
  static constexpr std::string_view kTypeName = "vavuzav.view.SceneInstantMessageState";
  auto tie() const { return std::tie(); }
  bool operator==(const SceneInstantMessageState&) const = default;
};

}  // namespace vavuzav::view
