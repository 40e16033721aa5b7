#pragma once
// An animation's asset provider that hands the mapped display object for
// every copy of a replaced image (the same object each time) and asks the
// view asset container for everything else.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayNode.hpp"
#include "platform/display/MovieClip.hpp"
#include "velmiro/animation/IPartsAssetProvider.hpp"

namespace vavuzav::asset::view {

class ViewAssetContainer;

class ImageMappingPartsAssetProvider final : public velmiro::animation::IPartsAssetProvider {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.ImageMappingPartsAssetProvider";
  using Map = std::unordered_map<std::string, std::shared_ptr<platform::display::DisplayNode>>;

  // The container outlives the parse the provider serves.
  ImageMappingPartsAssetProvider(ViewAssetContainer& asset, Map map) : asset_(asset), map_(std::move(map)) {}

  std::shared_ptr<platform::display::DisplayNode> getImage(const std::string& path) override;
  std::vector<std::string> getTextureIds(const std::string& name) override;
  std::shared_ptr<platform::display::MovieClip> getMovieClip(const std::string& name) override;

 private:
  ViewAssetContainer& asset_;
  Map map_;
};

}  // namespace vavuzav::asset::view
