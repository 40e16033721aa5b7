#pragma once
// A texture atlas of the display framework: one texture and named regions
// of it, each handed out as a sub-texture (turned back upright when its
// region stands turned). Regions keep the order they were added in; a
// region added again under a name replaces the earlier one in its place.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Bounds.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

class TextureAtlas {
 public:
  explicit TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

  const std::shared_ptr<Texture>& texture() const noexcept { return texture_; }
  void addRegion(const std::string& name, const Bounds& region, std::optional<Bounds> frame = std::nullopt,
                 bool rotated = false);
  void removeRegion(std::string_view name);
  // The sub-texture of the region; none when there is no such region.
  std::shared_ptr<Texture> getTexture(std::string_view name) const;
  // The names beginning with the prefix, sorted by 16-bit code units, and
  // their sub-textures in that order.
  std::vector<std::string> getNames(std::string_view prefix = {}) const;
  std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
  // The region and frame of a name, as added.
  const Bounds* getRegion(std::string_view name) const;
  std::optional<Bounds> getFrame(std::string_view name) const;
  bool getRotation(std::string_view name) const;
  // Every name in the order the regions were added.
  const std::vector<std::string>& names() const noexcept { return order_; }
  // Disposes the atlas's texture.
  void dispose();

 private:
  struct Region {
    Bounds region;
    std::optional<Bounds> frame;
    bool rotated = false;
    std::shared_ptr<Texture> texture;
  };
  std::shared_ptr<Texture> texture_;
  std::map<std::string, Region, std::less<>> regions_;
  std::vector<std::string> order_;
};

}  // namespace platform::display
