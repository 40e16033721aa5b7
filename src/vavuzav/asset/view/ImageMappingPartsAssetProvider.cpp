/*
 * Answers image requests from the map first and from the container only when the path has no
 * entry. The test is for the entry, so one mapped to a null pointer is returned as null. Texture
 * ids and movie clips bypass the map.
 */
#include "vavuzav/asset/view/ImageMappingPartsAssetProvider.hpp"

#include "platform/display/Image.hpp"
#include "vavuzav/asset/view/ViewAssetContainer.hpp"

namespace vavuzav::asset::view {

std::shared_ptr<platform::display::DisplayNode> ImageMappingPartsAssetProvider::getImage(const std::string& path) {
  const auto it = map_.find(path);
  if (it != map_.end()) return it->second;
  return asset_.getImage(path);
}

std::vector<std::string> ImageMappingPartsAssetProvider::getTextureIds(const std::string& name) {
  return asset_.getTextureIds(name);
}

std::shared_ptr<platform::display::MovieClip> ImageMappingPartsAssetProvider::getMovieClip(const std::string& name) {
  return asset_.getMovieClip(name);
}

}  // namespace vavuzav::asset::view
