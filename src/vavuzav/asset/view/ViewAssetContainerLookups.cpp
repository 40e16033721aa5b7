// The view asset container's lookups: across groups, in one group first,
// presence tests and the battle caches.
#include <utility>

#include "lang/Show.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "vavuzav/asset/AssetGroupKind_/GachaSkillPreviewPart.hpp"
#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"
#include "vavuzav/asset/view/ViewAssetContainer.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::view {

namespace {

// Turns the null that a walk gives when no cache answers into a ClientError, so the public lookups
// built on it hand back non-null results. The message is the asked name followed directly by the
// tail: name "a/b" with `kTexture` reads "a/b的纹理尚未加载". The result goes back by value, so a shared
// pointer keeps its object alive for the caller.
template <class R>
R require(R found, lang::Int code, const std::string& name, std::string_view tail) {
  if (!found) throw error::ClientError(code, name + std::string(tail));
  return found;
}

// Shared by the movie clip and the texture id lookups, both under 8003, so the error alone doesn't
// tell which of them failed.
constexpr std::string_view kClip = "的影像短片尚未加载";
constexpr std::string_view kTexture = "的纹理尚未加载";

}  // namespace

// ---- The per-cache lookups.

auto ViewAssetContainer::_getTexturesFunc(ViewAssetCache& cache, const std::string& name)
    -> std::shared_ptr<const std::vector<TexturePtr>> {
  return cache.getTextures(name);
}
// The list travels behind a pointer because the walk tests its result for truth: a non-null
// pointer to an empty list still counts as an answer, while null sends the walk on.
std::shared_ptr<const std::vector<std::string>> ViewAssetContainer::_getTextureIdsFunc(ViewAssetCache& cache,
                                                                                      const std::string& name) {
  return cache.getTextureIds(name);
}
auto ViewAssetContainer::_getTextureFunc(ViewAssetCache& cache, const std::string& name) -> TexturePtr {
  return cache.getTexture(name);
}
ViewAssetCache::AtlasPtr ViewAssetContainer::_getTextureAtlasFunc(ViewAssetCache& cache, const std::string& name) {
  return cache.getTextureAtlas(name);
}
std::shared_ptr<platform::display::MovieClip> ViewAssetContainer::_getMovieClipFunc(ViewAssetCache& cache,
                                                                                    const std::string& name) {
  return cache.getMovieClip(name);
}
auto ViewAssetContainer::_getImageFunc(ViewAssetCache& cache, const std::string& name) -> ImagePtr {
  return cache.getImage(name);
}
ViewAssetCache::HtmlPtr ViewAssetContainer::_getHtmlDataFunc(ViewAssetCache& cache, const std::string& name) {
  return cache.getHtmlData(name);
}
auto ViewAssetContainer::_getDownloadedTextureFunc(ViewAssetCache& cache, const std::string& name) -> TexturePtr {
  return cache.getDownloadedTexture(name);
}
ViewAssetCache::CssPtr ViewAssetContainer::_getCssDataFunc(ViewAssetCache& cache, const std::string& name) {
  return cache.getCssData(name);
}
ViewAssetCache::FontPtr ViewAssetContainer::_getBitmapFontFunc(ViewAssetCache& cache, const std::string& name) {
  return cache.getBitmapFont(name);
}
ViewAssetCache::LayoutPtr ViewAssetContainer::_getAnimationLayoutDataFunc(ViewAssetCache& cache,
                                                                          const std::string& name) {
  return cache.getAnimationLayoutData(name);
}

// Called by `forEachWithSpecifiedGroup` before any lookup, so a group without a cache fails even
// when another group holds the asset. It must not return: the template dereferences the cache
// right after the check.
void ViewAssetContainer::raiseNoGroup(const AssetGroupKind& group) {
  throw error::ClientError(8041,
                           lang::show(group) + "から素材を読み込もうとしましたが、そのAssetCacheは読み込まれていません");
}

// ---- Lookups across groups.

auto ViewAssetContainer::getTextures(const std::string& name) -> std::shared_ptr<const std::vector<TexturePtr>> {
  return require(forEach(&ViewAssetContainer::_getTexturesFunc, name), 8004, name, kTexture);
}

std::vector<std::string> ViewAssetContainer::getTextureIds(const std::string& name) {
  // Copies the ids out while the temporary pointer still holds the list, so the caller may change
  // the result without touching the cache's own list.
  return *require(forEach(&ViewAssetContainer::_getTextureIdsFunc, name), 8003, name, kClip);
}

auto ViewAssetContainer::getTexture(const std::string& name) -> TexturePtr {
  return require(forEach(&ViewAssetContainer::_getTextureFunc, name), 8004, name, kTexture);
}

ViewAssetCache::AtlasPtr ViewAssetContainer::getTextureAtlas(const std::string& name) {
  return require(forEach(&ViewAssetContainer::_getTextureAtlasFunc, name), 8017, name, "的纹理图集尚未加载");
}

std::shared_ptr<platform::display::MovieClip> ViewAssetContainer::getMovieClip(const std::string& name) {
  return require(forEach(&ViewAssetContainer::_getMovieClipFunc, name), 8003, name, kClip);
}

auto ViewAssetContainer::getImage(const std::string& name) -> ImagePtr {
  // The pool is asked under the same name as the caches, and a hit returns without asking any
  // cache. 8004 can therefore arise only once the pool had nothing under this name.
  if (ImagePtr pooled = getImageFromPool(name)) return pooled;
  return require(forEach(&ViewAssetContainer::_getImageFunc, name), 8004, name, kTexture);
}

ViewAssetCache::HtmlPtr ViewAssetContainer::getHtmlData(const std::string& name) {
  // Neither the walk nor `require` catches anything, so an error raised by one cache ends the
  // search there, even if a later one could answer. 8020 is left for the case where each cache was
  // asked and gave null.
  return require(forEach(&ViewAssetContainer::_getHtmlDataFunc, name), 8020, name, "的HTML尚未加载");
}

ViewAssetCache::CssPtr ViewAssetContainer::getCssData(const std::string& name) {
  return require(forEach(&ViewAssetContainer::_getCssDataFunc, name), 8021, name, "的CSS尚未加载");
}

ViewAssetCache::FontPtr ViewAssetContainer::getBitmapFont(const std::string& name) {
  return require(forEach(&ViewAssetContainer::_getBitmapFontFunc, name), 8006, name, "的位图字体尚未加载");
}

auto ViewAssetContainer::getDownloadedTexture(const std::string& name) -> TexturePtr {
  return require(forEach(&ViewAssetContainer::_getDownloadedTextureFunc, name), 8034, name,
                 "的下载完毕的纹理尚未加载");
}

auto ViewAssetContainer::getDownloadedImage(const std::string& name) -> ImagePtr {
  // A missing texture throws inside the argument, before an image is built. Repeated calls give
  // separate image objects.
  return std::make_shared<platform::display::Image>(getDownloadedTexture(name));
}

ViewAssetCache::LayoutPtr ViewAssetContainer::getAnimationLayoutData(const std::string& path) {
  return require(forEach(&ViewAssetContainer::_getAnimationLayoutDataFunc, path), 8008, path, "的动画JSON尚未加载");
}

// ---- Lookups in one group first.

std::vector<std::string> ViewAssetContainer::getTextureIdsFromSpecifiedGroup(const std::string& name,
                                                                            const AssetGroupKind& group) {
  return *require(forEachWithSpecifiedGroup(&ViewAssetContainer::_getTextureIdsFunc, name, group), 8003, name, kClip);
}

std::shared_ptr<platform::display::MovieClip> ViewAssetContainer::getMovieClipFromSpecifiedGroup(
    const std::string& name, const AssetGroupKind& group) {
  return require(forEachWithSpecifiedGroup(&ViewAssetContainer::_getMovieClipFunc, name, group), 8003, name, kClip);
}

auto ViewAssetContainer::getImageFromSpecifiedGroup(const std::string& name, const AssetGroupKind& group)
    -> ImagePtr {
  // Two failures are possible: 8041 when the group has no cache, 8004 when neither that cache nor
  // the walk after it finds the image.
  return require(forEachWithSpecifiedGroup(&ViewAssetContainer::_getImageFunc, name, group), 8004, name, kTexture);
}

// ---- Presence.

bool ViewAssetContainer::anyCache(const std::function<bool(const ViewAssetCache&)>& test) const {
  for (std::size_t i = 0; i < assetCacheCount(); ++i) {
    if (test(*assetCacheAt(i))) return true;
  }
  for (std::size_t i = 0; i < reservedResetAssetCacheCount(); ++i) {
    if (test(*reservedResetAssetCacheAt(i))) return true;
  }
  return false;
}

bool ViewAssetContainer::anyGlobalCache(const std::function<bool(const ViewAssetCache&)>& test) const {
  for (std::size_t i = 0; i < assetCacheCount(); ++i) {
    // The key and the cache at the same index belong together. The group check comes first, so
    // `test` doesn't run on caches of other groups.
    if (logic::AssetGroupKindTools::isGlobalGroup(assetCacheKeyAt(i)) && test(*assetCacheAt(i))) return true;
  }
  for (std::size_t i = 0; i < reservedResetAssetCacheCount(); ++i) {
    if (logic::AssetGroupKindTools::isGlobalGroup(reservedResetAssetCacheKeyAt(i)) &&
        test(*reservedResetAssetCacheAt(i))) {
      return true;
    }
  }
  return false;
}

bool ViewAssetContainer::hasSpriteSheet(const std::string& name) const {
  return anyCache([&](const ViewAssetCache& c) { return c.getTextureAtlas(name) != nullptr; });
}

bool ViewAssetContainer::hasAnimation(const std::string& path) const {
  return anyCache([&](const ViewAssetCache& c) { return c.getAnimationLayoutData(path) != nullptr; });
}

bool ViewAssetContainer::existsGlobalSpriteSheet(const std::string& name) const {
  return anyGlobalCache([&](const ViewAssetCache& c) { return c.existsSpriteSheet(name); });
}

bool ViewAssetContainer::existsGlobalImage(const std::string& name) const {
  return anyGlobalCache([&](const ViewAssetCache& c) { return c.existsImage(name); });
}

bool ViewAssetContainer::existsGlobalAnimationLayout(const std::string& path) const {
  return anyGlobalCache([&](const ViewAssetCache& c) { return c.existsAnimationLayout(path); });
}

bool ViewAssetContainer::isRestoring() const {
  // Looks at the current caches only; one reserved for reset doesn't count, and with no current
  // cache the answer is false.
  for (std::size_t i = 0; i < assetCacheCount(); ++i) {
    if (assetCacheAt(i)->isRestoring()) return true;
  }
  return false;
}

// ---- Particular caches.

std::shared_ptr<ViewAssetCache> ViewAssetContainer::firstCache(
    const std::function<bool(const AssetGroupKind&)>& test) const {
  // Runs first to last, the reverse of `forEach`, so of two matching groups the earlier one wins.
  // A reserved cache is returned only when no current key matches. Without a match it throws, so
  // callers get no null from here.
  for (std::size_t i = 0; i < assetCacheCount(); ++i) {
    if (test(assetCacheKeyAt(i))) return assetCacheAt(i);
  }
  for (std::size_t i = 0; i < reservedResetAssetCacheCount(); ++i) {
    if (test(reservedResetAssetCacheKeyAt(i))) return reservedResetAssetCacheAt(i);
  }
  throw error::ClientError(8018, std::string("战斗用的ViewAssetCache不存在"));
}

std::shared_ptr<ViewAssetCache> ViewAssetContainer::getBattlePartCache(std::optional<lang::Int> gachaId) const {
  return firstCache([&](const AssetGroupKind& k) {
    // Battle groups match whatever `gachaId` is, so with keys SingleBattle, then the preview part
    // of 7, asking for 7 gives the SingleBattle cache.
    if (k.is<AssetGroupKind::SingleBattle>() || k.is<AssetGroupKind::MultiBattle>()) return true;
    const auto* part = AssetGroupKind::GachaSkillPreviewPart::in(k);
    // With preview parts 5 and 7 loaded, an id of 7 skips the first and takes the second. Without
    // an id no preview part matches, and `has_value` must stay ahead of the dereference, which is
    // undefined on an empty optional.
    return part != nullptr && gachaId.has_value() && part->value.value == *gachaId;
  });
}

std::shared_ptr<ViewAssetCache> ViewAssetContainer::getBattleCommonCache() const {
  return firstCache([](const AssetGroupKind& k) {
    // The common preview group is matched by kind alone, so unlike the part lookup this one needs
    // no id.
    return k.is<AssetGroupKind::SingleBattle>() || k.is<AssetGroupKind::GachaSkillPreviewCommon>() ||
           k.is<AssetGroupKind::MultiBattle>();
  });
}

std::shared_ptr<ViewAssetCache> ViewAssetContainer::getLastAssetCache() const {
  // The count is unsigned, so without the zero test 0 - 1 would wrap to a huge index. With three
  // caches this gives index 2, the one `forEach` asks first. Reserved caches are left out, and
  // having none gives null instead of an error.
  return assetCacheCount() == 0 ? nullptr : assetCacheAt(assetCacheCount() - 1);
}

}  // namespace vavuzav::asset::view
