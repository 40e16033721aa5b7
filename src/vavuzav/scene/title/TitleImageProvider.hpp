#pragma once
// The 16 pieces of the title key visual, each the directory below and one
// letter; the extra-bundle asset group books them.
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::scene::title {

struct TitleImageProvider {
  static constexpr std::string_view kTypeName = "vavuzav.scene.title.TitleImageProvider";
  static constexpr std::string_view SEPARATED_IMAGE_DIRECTORY = "scene/title_bundled/key_visual/separate/key_visual/";
  static constexpr std::string_view SEPARATED_IMAGE_LETTERS = "pqrstmuvwnohjigf";

  // Built by the start-up routine.
  static const std::vector<std::string>& SEPARATED_IMAGE_PATH() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::scene::title
