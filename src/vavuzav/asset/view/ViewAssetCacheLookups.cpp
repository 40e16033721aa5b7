// The read side and the end of a view asset cache: lookups by name and by
// prefix, presence tests, packing targets and disposal.
#include <algorithm>
#include <type_traits>
#include <utility>

#include "lang/Utf16.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"
#include "vavuzav/asset/view/ViewAssetCache.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::view {

namespace {

// Answers an empty value for a key that is unknown or in a state other than loaded, where
// `getContent` raises for a load in progress or a disposed entry.
template <class C>
C loadedContent(const AssetMap<C>& map, const std::string& key) {
  const auto* state = map.state(key);
  if (state == nullptr || state->kind != AssetMap<C>::Kind::Loaded) return C{};
  return state->content;
}

}  // namespace

// Code-unit order differs from byte order outside the basic plane: U+1F600 starts with the unit
// D83D and sorts before U+FF01, though its UTF-8 bytes sort after. The result is cut to -1, 0 or
// 1.
int ViewAssetCache::alphabeticalOrder(std::string_view a, std::string_view b) {
  const int c = lang::compareUtf16(a, b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::shared_ptr<platform::display::MovieClip> ViewAssetCache::texturesToMovieClip(
    const std::vector<TexturePtr>& textures) {
  if (textures.empty()) throw error::ClientError(8003, "指定的影像短片尚未加载");
  return std::make_shared<platform::display::MovieClip>(textures, kClipFrameRate);
}

std::shared_ptr<const ViewAssetCache::TextureContents> ViewAssetCache::getTextureContents(const std::string& prefix) {
  if (!subtextures_) return nullptr;  // disposed: nothing to find
  if (!textureGroupCache_) textureGroupCache_ = std::make_unique<std::unordered_map<std::string, std::shared_ptr<const TextureContents>>>();
  // The iterator is tested, not the value, because null is a stored answer too: a prefix that
  // found nothing is not searched for again.
  if (const auto it = textureGroupCache_->find(prefix); it != textureGroupCache_->end()) return it->second;
  auto& cache = *textureGroupCache_;
  const std::size_t gen = prefix.find(".gen/");
  // A prefix "a/b.gen/walk_" gives "a/b" to the path tool; a prefix without ".gen/" is handed over
  // whole.
  const std::string sheet = path::SpriteSheetPathTools::getSpriteSheetPath(
      gen == std::string::npos ? std::string_view(prefix) : std::string_view(prefix).substr(0, gen));
  const AtlasPtr atlas = loadedContent(*textureAtlases_, sheet);
  std::vector<std::string> names;
  if (atlas) {
    for (const std::string& name : atlas->names()) {
      if (name.starts_with(prefix)) names.push_back(name);
    }
  }
  if (names.empty()) return cache[prefix] = nullptr;
  // The order is by text, not by number: "walk_10" comes before "walk_2", so frame numbers need
  // leading zeros to play in sequence.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return alphabeticalOrder(a, b) < 0; });
  auto answer = std::make_shared<TextureContents>();
  answer->contents.reserve(names.size());
  // A name whose sub-texture was released raises the ordered map's error;
  // nothing is stored then, so the next lookup raises again.
  for (const std::string& name : names) answer->contents.push_back(subtextures_.value().get(name));
  // The names are moved only after the loop has read them; ids[i] is then the name of contents[i].
  answer->ids = std::move(names);
  cache[prefix] = answer;
  return answer;
}

std::shared_ptr<const std::vector<ViewAssetCache::TexturePtr>> ViewAssetCache::getTextures(const std::string& prefix) {
  auto answer = getTextureContents(prefix);
  if (!answer) return nullptr;
  // The returned pointer aims at the member but shares ownership of the whole answer, so the list
  // stays valid after the prefix cache lets it go.
  return {answer, &answer->contents};
}

std::shared_ptr<const std::vector<std::string>> ViewAssetCache::getTextureIds(const std::string& prefix) {
  auto answer = getTextureContents(prefix);
  if (!answer) return nullptr;
  return {answer, &answer->ids};
}

std::shared_ptr<platform::display::MovieClip> ViewAssetCache::getMovieClip(const std::string& prefix) {
  // A non-null list has at least one texture, since an empty match is stored as null, so the 8003
  // error is not raised from here.
  const auto textures = getTextures(prefix);
  if (!textures) return nullptr;
  return texturesToMovieClip(*textures);
}

ViewAssetCache::TexturePtr ViewAssetCache::getTexture(const std::string& name) const {
  // A sub-texture wins over a whole texture of the same name. After disposal the optional is empty
  // and the search goes straight to the texture map.
  if (subtextures_) {
    if (const TexturePtr* sub = subtextures_->fastGet(name)) return *sub;
  }
  return loadedContent(*textures_, name);
}

std::shared_ptr<platform::display::Image> ViewAssetCache::getImage(const std::string& name) const {
  TexturePtr texture = getTexture(name);
  if (!texture) return nullptr;
  auto image = std::make_shared<platform::display::Image>(std::move(texture));
  // Names recorded as character images get their own scale, the same on both axes, and smoothing;
  // other images keep the defaults of a new Image.
  if (characters_ && characters_->exists(name)) {
    const group::CharacterImageAsset& c = characters_->get(name);
    image->scaleX = c.scale;
    image->scaleY = c.scale;
    image->setTextureSmoothing(c.smoothing);
  }
  return image;
}

ViewAssetCache::AtlasPtr ViewAssetCache::getTextureAtlas(const std::string& path) const {
  return loadedContent(*textureAtlases_, path);
}
ViewAssetCache::LayoutPtr ViewAssetCache::getAnimationLayoutData(const std::string& path) const {
  return loadedContent(*animationLayoutData_, path);
}
// HTML, CSS, fonts and XML go through `getContent` and so raise while loading or once disposed,
// unlike atlases and layouts above, which answer null then.
ViewAssetCache::HtmlPtr ViewAssetCache::getHtmlData(const std::string& path) const { return htmlData_->getContent(path); }
ViewAssetCache::CssPtr ViewAssetCache::getCssData(const std::string& path) const { return cssData_->getContent(path); }
ViewAssetCache::FontPtr ViewAssetCache::getBitmapFont(const std::string& path) const {
  return bitmapFonts_->getContent(path);
}
ViewAssetCache::XmlPtr ViewAssetCache::getXml(const std::string& path) const { return xmls_->getContent(path); }
ViewAssetCache::TexturePtr ViewAssetCache::getDownloadedTexture(const std::string& path) const {
  return downloadedTextures_->getContent(path);
}

bool ViewAssetCache::hasTexture(const std::string& name) const {
  return !disposed_ && (hasSubtexture(name) || textures_->exists(name));
}

ViewPackingTargets ViewAssetCache::getPackingTargets() const {
  ViewPackingTargets out;
  // Shared by maps of different content types, so the Loaded kind is taken from the type of the
  // map passed in. Paths still loading are left out of the targets.
  const auto loaded = [](const auto& map, const std::string& key) {
    const auto* state = map.state(key);
    return state != nullptr && state->kind == std::remove_cvref_t<decltype(map)>::Kind::Loaded;
  };
  if (packingImage_) {
    for (const std::string& p : packingImage_->order) {
      if (loaded(*textures_, p)) out.image.push_back(p);
    }
  }
  if (packingSpriteSheet_) {
    for (const std::string& p : packingSpriteSheet_->order) {
      if (loaded(*textureAtlases_, p)) out.spriteSheet.push_back(p);
    }
  }
  if (dynamicTexture_) {
    for (const std::string& p : dynamicTexture_->order) {
      if (loaded(*textures_, p)) out.dynamicTexture.push_back(p);
    }
  }
  for (const std::string& p : fontKeys_.order) {
    if (bitmapFonts_->exists(p)) out.bitmapFont.push_back(p);
  }
  return out;
}

void ViewAssetCache::disposeTexture(const std::string& path) {
  textures_->disposeContent(path);
  // An atlas may still list the removed name; a prefix lookup that matches it and has no stored
  // answer then raises the ordered map's error.
  if (subtextures_) subtextures_->remove(path);
}

void ViewAssetCache::dispose() {
  if (disposed_) return;
  textures_->dispose();
  textureAtlases_->dispose();
  bitmapFonts_->dispose();
  animationLayoutData_->dispose();
  htmlData_->dispose();
  cssData_->dispose();
  xmls_->dispose();
  // Downloaded textures go with the cache too (and its booked trim stops),
  // rather than waiting for a trim on a cache nobody uses any more.
  downloadedTextures_->dispose();
  // The empty optional is what `getTextureContents` tests first, so after this even prefixes with
  // a stored answer give null.
  subtextures_.reset();
  disposed_ = true;
}

}  // namespace vavuzav::asset::view
