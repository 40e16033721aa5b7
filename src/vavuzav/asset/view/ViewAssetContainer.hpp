#pragma once
// The view layer's caches of the loaded asset groups ("View"), the one
// object through which view code reaches loaded view assets:
//
//   registration      setTexture, setSpriteSheet, setDownloadedTexture and
//                     setAnimation offer `done` to every current cache
//                     first to last (a cache holding or loading the asset
//                     takes it, textures also as sub-textures); the first
//                     taker ends it, else the named group's cache (current,
//                     then reserved) loads it; without one 8028 / 8037 /
//                     8035 / 8029. The ...ToSpecifiedGroup forms ask that
//                     group's cache only and load its own copy.
//   lookups           current caches last to first, then the reserved ones
//                     last to first; the first answer wins (8003, 8004,
//                     8006, 8008, 8017, 8020, 8021, 8034 without one). Rich
//                     text, styles, fonts and downloaded textures raise a
//                     searched cache's loading-state error instead of going
//                     on; the others pass over entries not loaded. The
//                     ...FromSpecifiedGroup forms ask the group's cache
//                     first (8041 without one), then walk.
//   pools             stacks of images per key and of animations per path;
//                     emptied and disposed (animations first) before any
//                     group change, reset, reserved reset or disposal, so
//                     no pooled object outlives the texture it shows.
//   animations        parsed from a loaded layout with this container as
//                     the provider (pooled images first); playheads over
//                     the logic layer's timelines; on-demand reads stored
//                     in no cache.
//   logic texts       UI strings, templates, UI data and icon tags.
//
// Its facade and file reader come from the tree and must be in place
// before the first group is added.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "vavuzav/asset/AssetContainerBase.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/view/ImageMappingPartsAssetProvider.hpp"
#include "vavuzav/asset/view/UiDataProvider.hpp"
#include "vavuzav/asset/view/ViewAssetCache.hpp"
#include "vavuzav/asset/view/ViewAssetContainerForHealthPointGauge.hpp"
#include "vavuzav/asset/view/ViewAssetContainerForStaminaCost.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "velmiro/timeline/Playhead.hpp"

namespace vavuzav::master::generated {
struct IconTagValues;
}
namespace vavuzav::asset::group {
class AssetPathCollectionBuilder;
}

namespace vavuzav::asset::view {

class ViewAssetContainer final
    : public AssetContainerBase<AssetGroupKind, group::AssetGroup, ViewAssetCache, group::AssetPathCollectionBuilder>,
      public UiDataProvider,
      public ViewAssetContainerForHealthPointGauge,
      public ViewAssetContainerForStaminaCost {
  using Base = AssetContainerBase<AssetGroupKind, group::AssetGroup, ViewAssetCache, group::AssetPathCollectionBuilder>;

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.ViewAssetContainer";
  using Done = ViewAssetCache::Done;
  using TexturePtr = ViewAssetCache::TexturePtr;
  using ImagePtr = std::shared_ptr<platform::display::Image>;
  using AnimationPtr = std::shared_ptr<velmiro::animation::Animation>;
  using ImageMap = ImageMappingPartsAssetProvider::Map;
  template <class R>
  using Lookup = R (*)(ViewAssetCache& cache, const std::string& name);

  explicit ViewAssetContainer(std::shared_ptr<const lang::Clock> clock = nullptr);
  ~ViewAssetContainer() override;

  // ---- Group life cycle: each empties the pools first.
  std::shared_ptr<ViewAssetCache> resolveCache(const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                                               std::vector<std::shared_ptr<ViewAssetCache>> globalCaches);
  Progress changeGroups(const std::vector<AssetGroupKind>& keepKinds, const std::vector<group::AssetGroup>& groups);
  void reset(const std::vector<AssetGroupKind>& kinds);
  void reserveReset(const std::vector<AssetGroupKind>& kinds);
  void dispose() override;

  // ---- Registration.
  void setTexture(const AssetGroupKind& group, const std::string& path, Done done);
  void setSpriteSheet(const AssetGroupKind& group, const std::string& path, Done done);
  void setDownloadedTexture(const AssetGroupKind& group, const std::string& path, Done done);
  void setAnimation(const AssetGroupKind& group, const std::string& path, Done done);
  void setSpriteSheetToSpecifiedGroup(const AssetGroupKind& group, const std::string& path, Done done);
  void setAnimationToSpecifiedGroup(const AssetGroupKind& group, const std::string& path, Done done);

  // ---- Lookups across groups.
  std::shared_ptr<const std::vector<TexturePtr>> getTextures(const std::string& name);
  std::vector<std::string> getTextureIds(const std::string& name);
  TexturePtr getTexture(const std::string& name);
  ViewAssetCache::AtlasPtr getTextureAtlas(const std::string& name);
  std::shared_ptr<platform::display::MovieClip> getMovieClip(const std::string& name);
  // A pooled image of the key first.
  ImagePtr getImage(const std::string& name) override;
  ViewAssetCache::HtmlPtr getHtmlData(const std::string& name);
  ViewAssetCache::CssPtr getCssData(const std::string& name);
  ViewAssetCache::FontPtr getBitmapFont(const std::string& name);
  TexturePtr getDownloadedTexture(const std::string& name);
  // A new image of the downloaded texture; never pooled.
  ImagePtr getDownloadedImage(const std::string& name);
  ViewAssetCache::LayoutPtr getAnimationLayoutData(const std::string& path);

  // ---- Lookups in one group first.
  std::vector<std::string> getTextureIdsFromSpecifiedGroup(const std::string& name, const AssetGroupKind& group);
  std::shared_ptr<platform::display::MovieClip> getMovieClipFromSpecifiedGroup(const std::string& name,
                                                                              const AssetGroupKind& group);
  // A new image; never from the pool.
  ImagePtr getImageFromSpecifiedGroup(const std::string& name, const AssetGroupKind& group);

  // ---- The per-cache lookups and the walks over them.
  static std::shared_ptr<const std::vector<TexturePtr>> _getTexturesFunc(ViewAssetCache& cache, const std::string& name);
  static std::shared_ptr<const std::vector<std::string>> _getTextureIdsFunc(ViewAssetCache& cache,
                                                                           const std::string& name);
  static TexturePtr _getTextureFunc(ViewAssetCache& cache, const std::string& name);
  static ViewAssetCache::AtlasPtr _getTextureAtlasFunc(ViewAssetCache& cache, const std::string& name);
  static std::shared_ptr<platform::display::MovieClip> _getMovieClipFunc(ViewAssetCache& cache, const std::string& name);
  static ImagePtr _getImageFunc(ViewAssetCache& cache, const std::string& name);
  static ViewAssetCache::HtmlPtr _getHtmlDataFunc(ViewAssetCache& cache, const std::string& name);
  static TexturePtr _getDownloadedTextureFunc(ViewAssetCache& cache, const std::string& name);
  static ViewAssetCache::CssPtr _getCssDataFunc(ViewAssetCache& cache, const std::string& name);
  static ViewAssetCache::FontPtr _getBitmapFontFunc(ViewAssetCache& cache, const std::string& name);
  static ViewAssetCache::LayoutPtr _getAnimationLayoutDataFunc(ViewAssetCache& cache, const std::string& name);

  template <class R>
  R forEach(Lookup<R> lookup, const std::string& name) const {
    for (std::size_t i = assetCacheCount(); i-- > 0;) {
      if (R r = lookup(*assetCacheAt(i), name)) return r;
    }
    for (std::size_t i = reservedResetAssetCacheCount(); i-- > 0;) {
      if (R r = lookup(*reservedResetAssetCacheAt(i), name)) return r;
    }
    return R{};
  }
  // ClientError 8041 when the group has no cache.
  template <class R>
  R forEachWithSpecifiedGroup(Lookup<R> lookup, const std::string& name, const AssetGroupKind& group) const {
    const std::shared_ptr<ViewAssetCache> cache = getCache(group);
    if (!cache) raiseNoGroup(group);
    if (R r = lookup(*cache, name)) return r;
    return forEach(lookup, name);
  }

  // ---- Presence.
  bool hasSpriteSheet(const std::string& name) const;
  bool hasAnimation(const std::string& path) const;
  bool existsGlobalSpriteSheet(const std::string& name) const;
  bool existsGlobalImage(const std::string& name) const;
  bool existsGlobalAnimationLayout(const std::string& path) const;
  bool isRestoring() const;

  // ---- Particular caches (first to last, current then reserved; 8018).
  std::shared_ptr<ViewAssetCache> getBattlePartCache(std::optional<lang::Int> gachaId = std::nullopt) const;
  std::shared_ptr<ViewAssetCache> getBattleCommonCache() const;
  std::shared_ptr<ViewAssetCache> getLastAssetCache() const;

  // ---- Pools (10000 for a disposed object).
  void poolImage(const std::string& key, ImagePtr image);
  ImagePtr getImageFromPool(const std::string& key);
  void poolAnimation(AnimationPtr animation);
  AnimationPtr getAnimationFromPool(const std::string& path);
  void disposePool();

  // ---- Animations, timelines and on-demand reads.
  AnimationPtr getAnimation(const std::string& path) override;
  AnimationPtr getAnimationWithReplaceImage(const std::string& path, ImageMap replacements);
  velmiro::timeline::Playhead getPlayhead(const std::string& path) const;
  void getOrReadHtmlData(const std::string& name, std::function<void(ViewAssetCache::HtmlPtr)> handler);
  velmiro::animation::AnimationSourceKind getOrReadAnimationLayoutData(const std::string& path);

  // ---- The logic layer's texts and data.
  std::string getUiString(std::string_view key) const;
  std::string getUiStringWithContext(std::string_view key, const common::tools::UiStringContext& context) const;
  std::shared_ptr<const registry::ValueTree> getUiData(const std::string& key) override;
  std::shared_ptr<const vavuzav::master::generated::IconTagValues> getIconTag(const std::string& key) const;

 private:
  class Provider;
  using Set = void (ViewAssetCache::*)(const std::string& path, Done done);
  using Listen = bool (ViewAssetCache::*)(const std::string& path, Done done);

  void registerAsset(const AssetGroupKind& group, const std::string& path, Done done, Listen listen, Set set,
                     lang::Int code, std::string_view kind);
  void registerToGroup(const AssetGroupKind& group, const std::string& path, Done done, Listen listen, Set set,
                       lang::Int code, std::string_view kind);
  [[noreturn]] static void raiseNoGroup(const AssetGroupKind& group);
  bool anyCache(const std::function<bool(const ViewAssetCache&)>& test) const;
  bool anyGlobalCache(const std::function<bool(const ViewAssetCache&)>& test) const;
  std::shared_ptr<ViewAssetCache> firstCache(const std::function<bool(const AssetGroupKind&)>& test) const;
  // The pool's stack of the key; made when `make`, else null without one.
  std::vector<ImagePtr>* imageStack(const std::string& key, bool make);
  AnimationPtr parse(const velmiro::animation::AnimationSourceKind& layout,
                     const std::shared_ptr<velmiro::animation::IPartsAssetProvider>& provider);

  jp::tenu::kabo::core::Absorb<context::global::GlobalLogicForSection> globalLogic{gear};
  jp::tenu::kabo::core::Absorb<file::FileReader> fileReader{gear};
  std::shared_ptr<const lang::Clock> clock_;
  std::unique_ptr<std::unordered_map<std::string, std::vector<ImagePtr>>> imagePools_;
  // The stack used last: an image mostly goes back under the key it was
  // taken by, and then the round trip compares one string instead of
  // hashing twice. The map's nodes stay put, so the pointer holds until the
  // pools are emptied.
  std::string lastImageKey_;
  std::vector<ImagePtr>* lastImageStack_ = nullptr;
  std::unique_ptr<std::unordered_map<std::string, std::vector<AnimationPtr>>> animationPools_;
};

}  // namespace vavuzav::asset::view
