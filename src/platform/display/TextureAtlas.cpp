/*
 * Maps names to sub-textures cut from one shared parent texture. addRegion fills a map for lookup
 * by name and a parallel list that keeps the order of adding, and removeRegion takes a name out of
 * both, so the two hold the same names. The getters answer from the map without changing it.
 */
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>

#include "lang/Utf16.hpp"

namespace platform::display {

void TextureAtlas::addRegion(const std::string& name, const Bounds& region, std::optional<Bounds> frame,
                             bool rotated) {
  // Built before the map or list is touched, so a throw here leaves the atlas as it was.
  Region r{region, frame, rotated, Texture::fromTexture(texture_, region, frame, rotated)};
  const auto it = regions_.find(name);
  if (it == regions_.end()) {
    regions_.emplace(name, std::move(r));
    order_.push_back(name);
  } else {
    it->second = std::move(r);
  }
}

void TextureAtlas::removeRegion(std::string_view name) {
  const auto it = regions_.find(name);
  if (it == regions_.end()) return;
  regions_.erase(it);
  std::erase(order_, std::string(name));
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
  const auto it = regions_.find(name);
  return it == regions_.end() ? nullptr : it->second.texture;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const auto& name : order_) {
    if (name.starts_with(prefix)) out.push_back(name);
  }
  // Sorting works on the copy in out; order_ keeps the order of adding.
  std::sort(out.begin(), out.end(),
            [](const std::string& a, const std::string& b) { return lang::compareUtf16(a, b) < 0; });
  return out;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
  std::vector<std::shared_ptr<Texture>> out;
  for (const auto& name : getNames(prefix)) out.push_back(getTexture(name));
  return out;
}

const Bounds* TextureAtlas::getRegion(std::string_view name) const {
  const auto it = regions_.find(name);
  // Points into the map's node: adding other names leaves it valid, removing this name does not.
  return it == regions_.end() ? nullptr : &it->second.region;
}

std::optional<Bounds> TextureAtlas::getFrame(std::string_view name) const {
  const auto it = regions_.find(name);
  return it == regions_.end() ? std::nullopt : it->second.frame;
}

bool TextureAtlas::getRotation(std::string_view name) const {
  const auto it = regions_.find(name);
  return it != regions_.end() && it->second.rotated;
}

// The regions and names stay registered.
void TextureAtlas::dispose() {
  if (texture_) texture_->dispose();
}

}  // namespace platform::display
