#pragma once
// The view layer's cache of one asset group. Made from the group's view
// record, it loads in two phases: the sprite sheets first (key 0 of its
// progress, weighted by the listed sheets), then fonts, layouts, images,
// HTML, CSS, character images and drawn textures, in that order (key 1,
// weighted by the listed images, CSS, HTML, fonts and layouts; characters
// and drawn textures weigh nothing). Phase 2 skips what a global group's
// cache already has in any state; an image that names a region of the
// group's own sheets is found among the sub-textures and never read.
//
// Every texture read from a file carries a restore handler that re-reads
// it after a lost render context; `isRestoring` answers while one runs.
// Downloaded textures live in a map bounded by width x height. Packed
// atlases built outside from the packing targets come back through
// `addTextureAtlas`, `addTexture` and `replaceBitmapFont`.
//
// Disposal is final: every operation with a `done` calls it at once and
// loads nothing, loading steps started afterwards never call back, and a
// texture arriving afterwards is disposed and reaches no waiter.
//
// Loads in flight hold the cache weakly: a cache whose owners let it go is
// freed even while reads are outstanding, and what arrives afterwards is
// released at once (textures disposed, font documents freed) and reaches
// no waiter, as after disposal.
//
// Errors (ClientError): the asset maps' 8000, 8002 and 8009; 8003 a clip of
// no textures; 8004 a font without its texture; 8006 a font rebuilt without
// its XML; 8105 a sheet's region file that is not a list of regions; the
// ordered map's 8601 when a prefix lookup meets a name without its
// sub-texture. Framing a trimmed image with no base texture raises the
// plain error "No Value".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "vavuzav/asset/AssetCache.hpp"
#include "vavuzav/asset/AssetContentsWithIds.hpp"
#include "vavuzav/asset/AssetLruMap.hpp"
#include "vavuzav/asset/AssetMap.hpp"
#include "vavuzav/asset/group/CharacterImageAsset.hpp"
#include "vavuzav/asset/group/ViewAssetPaths.hpp"
#include "vavuzav/asset/view/ViewAssetMaps.hpp"
#include "vavuzav/asset/view/ViewPackingTargets.hpp"
#include "vavuzav/common/data/asset/TrimmedImageRepository.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"

namespace pugi {
class xml_document;
}
namespace platform::display {
class BitmapFont;
class Image;
class MovieClip;
class Texture;
class TextureAtlas;
}  // namespace platform::display
namespace velmiro::animation {
struct AnimationSourceKind;
}
namespace vavuzav::ui::richText {
struct RichTextLayoutData;
struct RichTextStyle;
}  // namespace vavuzav::ui::richText
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::progress {
class MultiTask;
class ProgressManager;
}  // namespace vavuzav::common::progress
namespace vavuzav::asset::file {
class FileReader;
}

namespace vavuzav::asset::view {

class ViewAssetCache : public AssetCache, public std::enable_shared_from_this<ViewAssetCache> {
 protected:
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.ViewAssetCache";
  static constexpr lang::Int kDownloadedTextureBound = 8388608;  // 2,048 x 4,096
  static constexpr double kClipFrameRate = 60;

  using Done = std::function<void()>;
  using TexturePtr = std::shared_ptr<platform::display::Texture>;
  using AtlasPtr = std::shared_ptr<platform::display::TextureAtlas>;
  using FontPtr = std::shared_ptr<platform::display::BitmapFont>;
  using XmlPtr = std::shared_ptr<pugi::xml_document>;
  using LayoutPtr = std::shared_ptr<const velmiro::animation::AnimationSourceKind>;
  using HtmlPtr = std::shared_ptr<const ui::richText::RichTextLayoutData>;
  using CssPtr = std::shared_ptr<const std::vector<ui::richText::RichTextStyle>>;
  using TextureContents = AssetContentsWithIds<TexturePtr>;
  using TextureLoader = group::ViewAssetPaths::TextureLoader;

  // Makes the cache and starts loading the record.
  static std::shared_ptr<ViewAssetCache> create(std::shared_ptr<file::FileReader> fileReader,
                                                const group::ViewAssetPaths& record,
                                                std::vector<std::shared_ptr<ViewAssetCache>> globalAssets,
                                                const vavuzav::master::runtime::ILogicAssetContainer& logicAssets,
                                                std::shared_ptr<const lang::Clock> clock);
  ViewAssetCache(Key, std::shared_ptr<file::FileReader> fileReader,
                 std::vector<std::shared_ptr<ViewAssetCache>> globalAssets,
                 const vavuzav::master::runtime::ILogicAssetContainer& logicAssets, std::shared_ptr<const lang::Clock> clock);
  ~ViewAssetCache() override;

  const std::shared_ptr<common::progress::ProgressManager>& progressManager() const noexcept { return progressManager_; }
  bool disposed() const noexcept { return disposed_; }

  // ---- Loading (each calls `done` at once on a disposed cache).
  void setTexture(const std::string& path, Done done);
  void setSpriteSheet(const std::string& path, Done done);
  void setBitmapFont(const std::string& path, Done done);
  void setAnimationLayout(const std::string& path, Done done);
  void setHtmlData(const std::string& path, Done done);
  void setCssData(const std::string& path, Done done);
  void setCharacter(const std::string& key, const group::CharacterImageAsset& record, Done done);
  void setDynamicTexture(const std::string& path, TextureLoader load, Done done);
  void setDownloadedTexture(const std::string& path, Done done);

  // Packed atlases handed back: the older entry of the path is moved aside
  // and released with the cache.
  void addTextureAtlas(const std::string& path, AtlasPtr atlas);
  void addTexture(const std::string& path, TexturePtr texture);
  // Rebuilds the font of the path over the texture now found for it (a
  // packed region first).
  void replaceBitmapFont(const std::string& path);

  // Joining a load in progress, or answering from a loaded entry.
  bool listenLoadTexture(const std::string& path, Done done);
  bool listenLoadSpriteSheet(const std::string& path, Done done);
  bool listenLoadDownloadedTexture(const std::string& path, Done done);
  bool listenLoadAnimationLayout(const std::string& path, Done done);

  // ---- Lookups (null when there is nothing).
  // The sub-textures whose names begin with the prefix, sorted by 16-bit
  // code units, from the sheet the prefix's path derives (the text before
  // its first ".gen/"); answers, null ones too, are kept until an atlas
  // arrives.
  std::shared_ptr<const TextureContents> getTextureContents(const std::string& prefix);
  std::shared_ptr<const std::vector<TexturePtr>> getTextures(const std::string& prefix);
  std::shared_ptr<const std::vector<std::string>> getTextureIds(const std::string& prefix);
  std::shared_ptr<platform::display::MovieClip> getMovieClip(const std::string& prefix);
  TexturePtr getTexture(const std::string& name) const;
  std::shared_ptr<platform::display::Image> getImage(const std::string& name) const;
  AtlasPtr getTextureAtlas(const std::string& path) const;
  LayoutPtr getAnimationLayoutData(const std::string& path) const;
  HtmlPtr getHtmlData(const std::string& path) const;
  CssPtr getCssData(const std::string& path) const;
  FontPtr getBitmapFont(const std::string& path) const;
  XmlPtr getXml(const std::string& path) const;
  TexturePtr getDownloadedTexture(const std::string& path) const;

  bool existsSpriteSheet(const std::string& path) const { return textureAtlases_->exists(path); }
  bool existsImage(const std::string& path) const { return textures_->exists(path); }
  bool existsAnimationLayout(const std::string& path) const { return animationLayoutData_->exists(path); }
  bool hasTexture(const std::string& name) const;
  bool isRestoring() const noexcept { return !restoringTextures_.empty(); }
  ViewPackingTargets getPackingTargets() const;

  // Releases one texture (on arrival when still loading) and its
  // sub-texture entry; prefix answers kept earlier keep their textures.
  void disposeTexture(const std::string& path);
  void dispose() override;

  // ---- Static helpers.
  static int alphabeticalOrder(std::string_view a, std::string_view b);
  static std::shared_ptr<platform::display::MovieClip> texturesToMovieClip(const std::vector<TexturePtr>& textures);
  template <class Items>
  static lang::Int count(const Items* items) {
    return items == nullptr ? 0 : static_cast<lang::Int>(items->size());
  }
  template <class T>
  static std::vector<T> flatten(const std::vector<const std::vector<T>*>& lists) {
    std::vector<T> out;
    for (const auto* list : lists) {
      if (list != nullptr) out.insert(out.end(), list->begin(), list->end());
    }
    return out;
  }
  // Width times height in points, moved 1e-10 away from zero and cut toward
  // zero, held within the signed 32-bit range (the infinities at the nearer
  // end); a product that is no number is the largest size.
  static lang::Int getTextureSize(const platform::display::Texture& texture);

  // Loads a record's paths into this cache (a cache made on demand gets
  // its paths so); the progress of that load.
  std::shared_ptr<common::progress::ProgressManager> addGroup(const group::ViewAssetPaths& record);

 protected:
  struct SpriteSheetHandler;
  struct BitmapFontHandler;
  using Arrival = std::function<void(TexturePtr)>;

  // Starts the group load; the subclass's constructor has run by then.
  void start(const group::ViewAssetPaths& record);
  // The sheet's loading step (the movie cache loads its sheets with it).
  void setSpriteSheetTask(const std::string& path, std::function<void(AtlasPtr)> loaded);

  std::shared_ptr<file::FileReader> fileReader_;
  std::shared_ptr<AssetMap<AtlasPtr>> textureAtlases_;

 private:
  // Paths in the order they were first added.
  struct PathList {
    std::vector<std::string> order;
    std::unordered_set<std::string> members;
    void add(const std::string& path) {
      if (members.insert(path).second) order.push_back(path);
    }
  };

  void startOtherLoad(const std::shared_ptr<common::progress::ProgressManager>& group,
                      const std::shared_ptr<const group::ViewAssetPaths>& record);
  void setupMultiTask(common::progress::MultiTask& batch, const group::ViewAssetPaths& record);
  void setBitmapFontTask(const std::string& path, std::function<void(FontPtr)> loaded);
  void readTexture(const std::string& path, Arrival loaded);
  void readTextureHandler(const std::string& path, const Arrival& loaded, const TexturePtr& texture);
  void textureLoadCompleteHandler(const std::string& key, const std::string& name, const Done& done);
  void textureRestoreStartHandler(const std::string& path, const TexturePtr& texture);
  void textureRestoreCompleteHandler(const std::string& path, const TexturePtr& texture);
  void noteFontKey(const std::string& path) { fontKeys_.add(path); }
  bool hasSubtexture(const std::string& name) const { return subtextures_ && subtextures_->exists(name); }

  std::vector<std::shared_ptr<ViewAssetCache>> globalAssets_;
  common::data::asset::TrimmedImageRepository trimmedImageRepository_;
  std::shared_ptr<const lang::Clock> clock_;

  std::shared_ptr<AssetMap<TexturePtr>> textures_;
  std::optional<common::ds::OrderedMap<std::string, TexturePtr>> subtextures_;
  std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<const TextureContents>>> textureGroupCache_;
  std::shared_ptr<AssetMap<LayoutPtr>> animationLayoutData_;
  std::shared_ptr<AssetMap<HtmlPtr>> htmlData_;
  std::shared_ptr<AssetMap<CssPtr>> cssData_;
  std::shared_ptr<AssetMap<FontPtr>> bitmapFonts_;
  std::shared_ptr<AssetMap<XmlPtr>> xmls_;
  std::shared_ptr<AssetLruMap<TexturePtr>> downloadedTextures_;
  std::unordered_set<std::string> restoringTextures_;
  std::optional<common::ds::OrderedMap<std::string, group::CharacterImageAsset>> characters_;
  std::optional<PathList> dynamicTexture_;
  std::optional<PathList> packingImage_;
  std::optional<PathList> packingSpriteSheet_;
  PathList fontKeys_;
  std::shared_ptr<common::progress::ProgressManager> progressManager_;
  bool disposed_ = false;
};

}  // namespace vavuzav::asset::view
