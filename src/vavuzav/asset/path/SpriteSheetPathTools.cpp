/*
 * Rewrites an asset path into a sheet path by prefix tests taken in order, with a parent-folder
 * rule for the rest; no file is looked up.
 */
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"

#include <cstddef>

namespace vavuzav::asset::path {

namespace {

// Everything up to the last "/" (with it), and the last segment.
std::string_view headOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }
// Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the head is empty and this returns
// the whole path.
std::string_view lastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::string SpriteSheetPathTools::getSpriteSheetPath(std::string_view path) {
  if (path.starts_with("character/")) {
    return std::string(headOf(path)) + (lastSegment(path) == "special" ? "special_sprite_sheet" : "sprite_sheet");
  }
  if (path.starts_with("ability_node/")) return "ability_node/sprite_sheet";
  if (path.starts_with("scene/")) {
    // The search starts just past "scene/"; without a second "/" the whole path is kept, so
    // "scene/x" gives "scene/x/sprite_sheet".
    const std::size_t second = path.find('/', 6);
    return std::string(path.substr(0, second)) + "/sprite_sheet";
  }
  if (path.starts_with("battle/common/layer0")) return "battle/common/layer0";
  if (path.starts_with("battle/common/layer1")) return "battle/common/layer1";
  if (path.starts_with("town/particle/")) return std::string(headOf(path)) + "sprite_sheet";
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string(path);
  const std::string_view rest = path.substr(0, slash);
  // Repeats the parent's name: "a/b" leaves "a" as the rest and gives "a/a".
  return std::string(rest) + "/" + std::string(lastSegment(rest));
}

}  // namespace vavuzav::asset::path
