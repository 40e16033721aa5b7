#pragma once
// What a group's view cache offers for packing into run-time atlases: the
// loaded images, sprite sheets and drawn textures that its record named as
// packable, each in the order they were recorded, and every bitmap font key
// whatever its state.
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::asset::view {

struct ViewPackingTargets {
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.ViewPackingTargets";
  std::vector<std::string> image;
  std::vector<std::string> spriteSheet;
  std::vector<std::string> dynamicTexture;
  std::vector<std::string> bitmapFont;
  bool operator==(const ViewPackingTargets&) const = default;
};

}  // namespace vavuzav::asset::view
