/*
 * Loads the assets a record lists into keyed maps and releases what arrives too late. create
 * builds the cache and start queues the sprite sheets; when that batch completes, images, fonts,
 * layouts, HTML, CSS, characters and dynamic textures follow, because an image already present as
 * a sheet region is taken from subtextures_ instead of being read. The set methods give their map
 * a waiter and a reading task, and the reader's callbacks hold the cache weakly. A font needs its
 * texture first and its XML second. Once disposed_ is set, the set methods complete at once
 * without loading.
 */
#include "vavuzav/asset/view/ViewAssetCache.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "lang/TextError.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/BitmapFontRegistry.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/XmlDisposal.hpp"
#include "vavuzav/asset/file/BitmapTextureRestoreHandler.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/progress/MultiTask.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/ui/richText/RichTextLayoutData.hpp"
#include "vavuzav/ui/richText/RichTextStyle.hpp"
#include "velmiro/animation/AnimationSourceKind.hpp"

namespace vavuzav::asset::view {

// One region record of a sheet's ".atlas" file. Outside the anonymous
// namespace: the sprite sheet handler, a member class, holds a list of them.
struct SpriteSheetRegion {
  std::string name;
  platform::display::Bounds region;
  // Stays empty unless the file gives a complete frame of positive size; readRegions treats a
  // partial one as absent, not as an error.
  std::optional<platform::display::Bounds> frame;
  bool rotated = false;
};

namespace {

using platform::display::BitmapFont;
using platform::display::BitmapFontRegistry;
using platform::display::Bounds;
using platform::display::Texture;
using platform::display::TextureAtlas;
using registry::NodeKind;
using registry::ValueTree;

// Shared by two errors that only their codes tell apart: 8004 for a missing font texture, 8006 for
// a missing XML document.
constexpr const char* kFontTextureMissing = "位图字体纹理尚未加载";

// Accepts null, so the result of member() can be passed in before anyone has checked that the key
// exists.
bool isNumber(const ValueTree* v) {
  return v != nullptr && (v->kind() == NodeKind::Int || v->kind() == NodeKind::Float);
}

// Does not return, and readRegions depends on that: it dereferences a member right after the check
// that calls this for a null one.
[[noreturn]] void invalidRegions(const std::string& path, const std::string& why) {
  throw error::ClientError(file::FileReader::kInvalidFile,
                           "对无效的文件进行译码:" + path + ".atlas: " + why);
}

// Cut toward zero; the region file is outside input, so a value that is no
// finite number of the integer range is refused rather than cut.
double cut(const std::string& path, const ValueTree& v, const char* key) {
  const double d = v.asNumber();
  // The range test has to precede the cast, since converting NaN or an out-of-range double to an
  // integer is undefined. 12.9 becomes 12 and -12.9 becomes -12, while 2147483648 and -2147483648
  // both throw.
  if (!std::isfinite(d) || std::fabs(d) >= 2147483648.0) invalidRegions(path, std::string("bad ") + key);
  return static_cast<double>(static_cast<std::int64_t>(d));
}

// Checks the whole list before anything is registered: the first bad record throws and the partial
// list is lost with it. A name and x, y, w and h are required; the frame and the rotation flag are
// optional. Repeated names are not rejected here.
std::vector<SpriteSheetRegion> readRegions(const std::string& path, const ValueTree& data) {
  if (data.kind() != NodeKind::Array) invalidRegions(path, "not a list of regions");
  std::vector<SpriteSheetRegion> out;
  out.reserve(data.asArray().size());
  for (const ValueTree& record : data.asArray()) {
    const ValueTree* n = record.member("n");
    if (n == nullptr || n->kind() != NodeKind::Text) invalidRegions(path, "a region without a name");
    SpriteSheetRegion r;
    r.name = n->asText();
    double box[4];
    const char* keys[4] = {"x", "y", "w", "h"};
    for (int i = 0; i < 4; ++i) {
      const ValueTree* v = record.member(keys[i]);
      if (!isNumber(v)) invalidRegions(path, r.name + " without " + keys[i]);
      box[i] = cut(path, *v, keys[i]);
    }
    r.region = Bounds{box[0], box[1], box[2], box[3]};
    const ValueTree* fx = record.member("fx");
    const ValueTree* fy = record.member("fy");
    const ValueTree* fw = record.member("fw");
    const ValueTree* fh = record.member("fh");
    // All four values must be numbers and the size above zero. Unlike the region's box, the frame
    // is not cut to whole numbers, so an fx of -1.5 stays -1.5.
    if (isNumber(fx) && isNumber(fy) && isNumber(fw) && isNumber(fh) && fw->asNumber() > 0 && fh->asNumber() > 0) {
      r.frame = Bounds{fx->asNumber(), fy->asNumber(), fw->asNumber(), fh->asNumber()};
    }
    const ValueTree* rot = record.member("r");
    // Only a boolean true counts as rotated; a number 1 or a text leaves the region upright.
    r.rotated = rot != nullptr && rot->kind() == NodeKind::Bool && rot->asBool();
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

// The loading steps hold their cache weakly: a cache let go with reads still
// in flight is freed, and what arrives afterwards is released at once.
struct ViewAssetCache::SpriteSheetHandler : std::enable_shared_from_this<SpriteSheetHandler> {
  std::weak_ptr<ViewAssetCache> cache;
  std::string path;
  std::function<void(AtlasPtr)> loadedHandler;
  std::vector<SpriteSheetRegion> elements;

  void readHandler(const ValueTree& data) {
    const auto held = cache.lock();
    if (!held) return;
    // Parsing comes before the texture is requested, so an invalid region file throws without a
    // picture having been read for it. The regions wait in elements until onAtlasComplete. The
    // callback's shared pointer keeps this handler alive meanwhile, while the cache itself is
    // still held only weakly.
    elements = readRegions(path, data);
    held->readTexture(path, [self = shared_from_this()](TexturePtr texture) { self->onAtlasComplete(texture); });
  }

  void onAtlasComplete(const TexturePtr& texture) {
    const auto held = cache.lock();
    // A disposed cache is treated like one that has gone: the texture is released and
    // loadedHandler is not called.
    if (!held || held->disposed_) {
      texture->dispose();
      return;
    }
    ViewAssetCache& c = *held;
    // The page texture is stored under the sheet's path, but its regions go into subtextures_
    // under their own names. A sheet "ui/a" with a region "ui/b" therefore lets setTexture("ui/b")
    // finish without reading a file.
    c.textures_->add(path, texture);
    auto atlas = std::make_shared<TextureAtlas>(texture);
    for (const SpriteSheetRegion& r : elements) {
      atlas->addRegion(r.name, r.region, r.frame, r.rotated);
      c.subtextures_->set(r.name, atlas->getTexture(r.name));
    }
    // Dropped after the new regions are in, so that no group worked out before them is served
    // later.
    c.textureGroupCache_.reset();
    // Comes last because it delivers the atlas to textureAtlases_; whoever waits for the sheet
    // must already find its regions registered.
    loadedHandler(atlas);
  }
};

struct ViewAssetCache::BitmapFontHandler : std::enable_shared_from_this<BitmapFontHandler> {
  std::weak_ptr<ViewAssetCache> cache;
  std::string path;
  std::function<void(FontPtr)> loadedHandler;
  // Taken from textures_ before the XML read starts and held here until the font is built from
  // both.
  TexturePtr texture;

  void readHandler() {
    const auto held = cache.lock();
    if (!held) return;
    texture = held->textures_->getContent(path);
    // This runs as the waiter of the texture load, so the texture is expected under the same path
    // by now; without it no XML is requested.
    if (!texture) throw error::ClientError(8004, kFontTextureMissing);
    held->fileReader_->readXmlFile(path, [self = shared_from_this()](XmlPtr xml) { self->readXmlHandler(xml); });
  }

  // Not gated on disposal: a font arriving afterwards is still made and
  // handed on, and its entry, marked for release, unregisters it at once.
  // A document arriving after the cache has gone makes no font and is freed.
  void readXmlHandler(const XmlPtr& xml) {
    const auto held = cache.lock();
    if (!held) {
      platform::runtime::XmlDisposal::disposeXml(xml);
      return;
    }
    ViewAssetCache& c = *held;
    c.xmls_->add(path, xml);
    // The map was disposed before this document arrived: free it now, or it
    // would outlive every release of the cache.
    if (c.disposed_) c.xmls_->disposeContent(path);
    auto font = std::make_shared<BitmapFont>(texture, *xml);
    // Registration precedes the handover because the map may release the entry at once, and its
    // release step unregisters a font only if the registry already holds that very object.
    BitmapFontRegistry::registerBitmapFont(font, path);
    loadedHandler(font);
  }
};

// Loading starts in a separate step because weak_from_this yields an empty pointer until a
// shared_ptr owns the object. Started from the constructor, the tasks would find no cache and
// finish without loading.
std::shared_ptr<ViewAssetCache> ViewAssetCache::create(std::shared_ptr<file::FileReader> fileReader,
                                                       const group::ViewAssetPaths& record,
                                                       std::vector<std::shared_ptr<ViewAssetCache>> globalAssets,
                                                       const vavuzav::master::runtime::ILogicAssetContainer& logicAssets,
                                                       std::shared_ptr<const lang::Clock> clock) {
  auto cache = std::make_shared<ViewAssetCache>(Key{}, std::move(fileReader), std::move(globalAssets), logicAssets,
                                                std::move(clock));
  cache->start(record);
  return cache;
}

// Gives the maps the release step their content needs: atlases and textures are disposed, XML
// documents freed and fonts unregistered. Layouts, HTML and CSS have none, since dropping the
// shared pointer is enough. Downloaded textures are bounded by the sum of getTextureSize against
// kDownloadedTextureBound. subtextures_ exists from the start, while the optional characters_,
// dynamicTexture_ and packing sets are made on first use.
ViewAssetCache::ViewAssetCache(Key, std::shared_ptr<file::FileReader> fileReader,
                               std::vector<std::shared_ptr<ViewAssetCache>> globalAssets,
                               const vavuzav::master::runtime::ILogicAssetContainer& logicAssets,
                               std::shared_ptr<const lang::Clock> clock)
    : fileReader_(std::move(fileReader)),
      textureAtlases_(AssetMap<AtlasPtr>::create([](const std::string&, const AtlasPtr& a) { a->dispose(); })),
      globalAssets_(std::move(globalAssets)),
      trimmedImageRepository_(logicAssets),
      clock_(std::move(clock)),
      textures_(AssetMap<TexturePtr>::create([](const std::string&, const TexturePtr& t) { t->dispose(); })),
      subtextures_(std::in_place),
      animationLayoutData_(AssetMap<LayoutPtr>::create()),
      htmlData_(AssetMap<HtmlPtr>::create()),
      cssData_(AssetMap<CssPtr>::create()),
      bitmapFonts_(AssetMap<FontPtr>::create([](const std::string& key, const FontPtr& font) {
        // Only the font this entry registered: a newer one under the name stays.
        if (BitmapFontRegistry::getBitmapFont(key) == font) BitmapFontRegistry::unregisterBitmapFont(key);
      })),
      xmls_(AssetMap<XmlPtr>::create(
          [](const std::string&, const XmlPtr& xml) { platform::runtime::XmlDisposal::disposeXml(xml); })),
      downloadedTextures_(AssetLruMap<TexturePtr>::create(
          kDownloadedTextureBound, [](const TexturePtr& t) -> std::int64_t { return getTextureSize(*t); },
          [](const std::string&, const TexturePtr& t) { t->dispose(); })) {}

ViewAssetCache::~ViewAssetCache() = default;

void ViewAssetCache::start(const group::ViewAssetPaths& record) { progressManager_ = addGroup(record); }

// The area in points, not bytes: 160 x 56 gives 8960. Products beyond the integer range saturate
// instead of overflowing.
lang::Int ViewAssetCache::getTextureSize(const Texture& texture) {
  const double product = texture.pointWidth() * texture.pointHeight();
  // A size that is no number (an infinite side times an empty one) counts
  // as the largest: the cache bounds what it keeps by these sizes, and such
  // a texture must not pass as free.
  if (std::isnan(product)) return std::numeric_limits<lang::Int>::max();
  return common::math::tolerantTruncSaturated(product);
}

// ---- The group load

std::shared_ptr<common::progress::ProgressManager> ViewAssetCache::addGroup(const group::ViewAssetPaths& record) {
  // Slot 0 is paired with the number of sheets and slot 1 with the number of plain files: 3
  // sheets, 4 images and 2 fonts give {0, 3} and {1, 6}. The count is taken before files held by a
  // global cache are left out, and characters and dynamic textures are not part of it.
  const double others = static_cast<double>(record.image.size() + record.css.size() + record.html.size() +
                                            record.bitmapFont.size() + record.animationLayout.size());
  auto group = common::progress::ProgressManager::create({{0, static_cast<double>(record.spriteSheet.size())},
                                                          {1, others}});
  // Every listed sheet is loaded into this cache, even one a global group
  // holds: each cache registers its own regions, so lookups work either way.
  auto batch = common::progress::MultiTask::create(clock_);
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  for (const std::string& path : record.spriteSheet) {
    batch->add([weak, path](std::function<void()> done) {
      if (auto self = weak.lock()) {
        self->setSpriteSheet(path, std::move(done));
      } else {
        // The task must report completion even when the cache has gone, or the batch would wait
        // for it forever.
        done();
      }
    });
  }
  auto first = batch->run();
  // A copy, because the caller's record may no longer exist when the last sheet arrives and the
  // second phase reads it.
  auto kept = std::make_shared<const group::ViewAssetPaths>(record);
  std::weak_ptr<common::progress::ProgressManager> weakGroup = group;
  // The second phase waits for the sheets because their regions decide which images still need a
  // file. The group is held weakly here: it will own the first batch as a child, and a strong
  // pointer in that batch's handler would close an ownership cycle. If the cache or the group has
  // gone, the second phase does not start.
  first->waitCompleteImpl().addCompleteHandler([weak, weakGroup, kept] {
    auto self = weak.lock();
    auto g = weakGroup.lock();
    if (self && g) self->startOtherLoad(g, kept);
  });
  group->attachChild(0, first);
  return group;
}

void ViewAssetCache::startOtherLoad(const std::shared_ptr<common::progress::ProgressManager>& group,
                                    const std::shared_ptr<const group::ViewAssetPaths>& record) {
  auto batch = common::progress::MultiTask::create(clock_);
  // The batch is filled completely before run is called on it.
  setupMultiTask(*batch, *record);
  group->attachChild(1, batch->run());
}

void ViewAssetCache::setupMultiTask(common::progress::MultiTask& batch, const group::ViewAssetPaths& record) {
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  // Takes a pointer to a member so that one lambda can ask the same map in each global cache. With
  // no global caches it returns false and everything is loaded here.
  const auto held = [this](auto member, const std::string& path) {
    for (const auto& g : globalAssets_) {
      if (((*g).*member)->exists(path)) return true;
    }
    return false;
  };
  // Wraps a setter call so that it finishes at once if the cache has gone. The batch is captured
  // by reference only in this outer lambda, which is not used after the function returns; what
  // goes into the batch owns its data.
  const auto task = [&batch, weak](auto run) {
    batch.add([weak, run = std::move(run)](std::function<void()> done) {
      if (auto self = weak.lock()) {
        run(*self, std::move(done));
      } else {
        done();
      }
    });
  };
  for (const std::string& path : record.bitmapFont) {
    if (held(&ViewAssetCache::bitmapFonts_, path)) continue;
    task([path](ViewAssetCache& c, Done done) { c.setBitmapFont(path, std::move(done)); });
  }
  for (const std::string& path : record.animationLayout) {
    if (held(&ViewAssetCache::animationLayoutData_, path)) continue;
    task([path](ViewAssetCache& c, Done done) { c.setAnimationLayout(path, std::move(done)); });
  }
  for (const std::string& path : record.image) {
    bool shared = false;
    for (const auto& g : globalAssets_) shared = shared || g->hasTexture(path);
    if (shared) continue;
    task([path](ViewAssetCache& c, Done done) { c.setTexture(path, std::move(done)); });
  }
  for (const std::string& path : record.html) {
    if (held(&ViewAssetCache::htmlData_, path)) continue;
    task([path](ViewAssetCache& c, Done done) { c.setHtmlData(path, std::move(done)); });
  }
  for (const std::string& path : record.css) {
    if (held(&ViewAssetCache::cssData_, path)) continue;
    task([path](ViewAssetCache& c, Done done) { c.setCssData(path, std::move(done)); });
  }
  // Characters and dynamic textures are loaded without asking the global caches. Their entries in
  // characters_ and dynamicTexture_ are made now, before any texture arrives, so presence there
  // does not mean the picture is loaded.
  for (const std::string& key : record.characters.rawKeys()) {
    const group::CharacterImageAsset& character = record.characters.get(key);
    if (!characters_) characters_.emplace();
    characters_->set(key, character);
    task([key, character](ViewAssetCache& c, Done done) { c.setCharacter(key, character, std::move(done)); });
  }
  for (const std::string& path : record.dynamicTexture.rawKeys()) {
    TextureLoader load = record.dynamicTexture.get(path);
    if (!dynamicTexture_) dynamicTexture_.emplace();
    dynamicTexture_->add(path);
    task([path, load](ViewAssetCache& c, Done done) { c.setDynamicTexture(path, load, std::move(done)); });
  }
  // Packing paths are only recorded; no task is queued for them, so they do not hold up this
  // batch.
  for (const std::string& path : record.packingImage) {
    if (!packingImage_) packingImage_.emplace();
    packingImage_->add(path);
  }
  for (const std::string& path : record.packingSpriteSheet) {
    if (!packingSpriteSheet_) packingSpriteSheet_.emplace();
    packingSpriteSheet_->add(path);
  }
}

// ---- Images and frames

void ViewAssetCache::setTexture(const std::string& path, Done done) {
  // Calls done at once in both cases, so a task batch is not left waiting: a disposed cache loads
  // nothing more, and a sheet region needs no file of its own.
  if (disposed_ || hasSubtexture(path)) return done();
  // The waiter is kept in this cache's own map, so it holds the cache
  // weakly; the loading task runs inside loadAsset.
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  textures_->loadAsset(
      path,
      [weak, path, done = std::move(done)] {
        if (auto self = weak.lock()) self->textureLoadCompleteHandler(path, path, done);
      },
      [this](const std::string& key, Arrival loaded) { readTexture(key, std::move(loaded)); });
}

void ViewAssetCache::readTexture(const std::string& path, Arrival loaded) {
  if (disposed_) return;
  // Asked again because setBitmapFontTask and setCharacter arrive here without setTexture's check.
  // A font page or character picture that is packed in a sheet is then served from its region.
  if (hasSubtexture(path)) return loaded(subtextures_->get(path));
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  fileReader_->readTextureFile(path, [weak, path, loaded = std::move(loaded)](TexturePtr t) {
    // A cache that has gone counts as disposed: the texture is released.
    auto self = weak.lock();
    if (!self) return t->dispose();
    self->readTextureHandler(path, loaded, t);
  });
}

// Disposal can fall between the request and the arrival, hence the second test. The restore
// handlers are installed before loaded passes the texture on, so no waiter receives it without
// them.
void ViewAssetCache::readTextureHandler(const std::string& path, const Arrival& loaded, const TexturePtr& texture) {
  if (disposed_) {
    texture->dispose();
    return;
  }
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  // A cache that has gone counts as disposed: the texture is released.
  file::BitmapTextureRestoreHandler::install(
      fileReader_, path, texture,
      [weak](const std::string& p, const TexturePtr& t) {
        if (auto self = weak.lock()) return self->textureRestoreStartHandler(p, t);
        t->dispose();
      },
      [weak](const std::string& p, const TexturePtr& t) {
        if (auto self = weak.lock()) return self->textureRestoreCompleteHandler(p, t);
        t->dispose();
      });
  loaded(texture);
}

// key is where the texture is stored and name is what the trimming data is looked up by; they
// differ only for characters. For a 100 x 50 texture with a repository frame of 120 x 60 at (-10,
// -5), the region is (0, 0, 100, 50) and the frame is passed unchanged. Without a frame the
// texture is left as it is and done runs directly.
void ViewAssetCache::textureLoadCompleteHandler(const std::string& key, const std::string& name, const Done& done) {
  if (const auto frame = trimmedImageRepository_.getFrameRectangle(name); frame.isSome()) {
    const TexturePtr base = getTexture(key);
    if (!base) throw lang::TextError("No Value");
    const auto& f = frame.get();
    auto framed = Texture::fromTexture(base, Bounds{0, 0, base->pointWidth(), base->pointHeight()},
                                       Bounds{f.x, f.y, f.width, f.height}, false, 1);
    // Stored under key in subtextures_, the framed version is what later requests meet, since
    // setTexture and readTexture look there first. textures_ keeps the untrimmed base it draws
    // from.
    if (subtextures_) subtextures_->set(key, framed);
  }
  done();
}

void ViewAssetCache::textureRestoreStartHandler(const std::string& path, const TexturePtr& texture) {
  if (disposed_) return texture->dispose();
  // The path stays in the set from here until textureRestoreCompleteHandler; one completion clears
  // it however many starts came before.
  restoringTextures_.insert(path);
}

void ViewAssetCache::textureRestoreCompleteHandler(const std::string& path, const TexturePtr& texture) {
  if (disposed_) return texture->dispose();
  restoringTextures_.erase(path);
}

// ---- Sheets, fonts, data files

void ViewAssetCache::setSpriteSheet(const std::string& path, Done done) {
  if (disposed_) return done();
  // Capturing this is enough, as the task runs inside loadAsset. The part that outlives the call
  // sits in SpriteSheetHandler, which holds the cache weakly.
  textureAtlases_->loadAsset(path, std::move(done), [this](const std::string& key, auto loaded) {
    setSpriteSheetTask(key, std::move(loaded));
  });
}

void ViewAssetCache::setSpriteSheetTask(const std::string& path, std::function<void(AtlasPtr)> loaded) {
  if (disposed_) return;
  auto handler = std::make_shared<SpriteSheetHandler>();
  handler->cache = weak_from_this();
  handler->path = path;
  handler->loadedHandler = std::move(loaded);
  fileReader_->readDataFile(path, ".atlas", [handler](std::shared_ptr<const ValueTree> data) {
    // A null document becomes a default ValueTree, so readHandler always has a value to judge and
    // the pointer is never dereferenced.
    handler->readHandler(data ? *data : ValueTree());
  });
}

void ViewAssetCache::setBitmapFont(const std::string& path, Done done) {
  if (disposed_) return done();
  noteFontKey(path);
  bitmapFonts_->loadAsset(path, std::move(done), [this](const std::string& key, auto loaded) {
    setBitmapFontTask(key, std::move(loaded));
  });
}

void ViewAssetCache::setBitmapFontTask(const std::string& path, std::function<void(FontPtr)> loaded) {
  if (disposed_) return;
  auto handler = std::make_shared<BitmapFontHandler>();
  handler->cache = weak_from_this();
  handler->path = path;
  handler->loadedHandler = std::move(loaded);
  // The font's picture goes through textures_, so it lands under the same path where
  // BitmapFontHandler looks for it. This waiter does not call textureLoadCompleteHandler, so no
  // trimming frame is applied on the way.
  textures_->loadAsset(
      path, [handler] { handler->readHandler(); },
      [this](const std::string& key, Arrival arrival) { readTexture(key, std::move(arrival)); });
}

void ViewAssetCache::setAnimationLayout(const std::string& path, Done done) {
  if (disposed_) return done();
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  animationLayoutData_->loadAsset(path, std::move(done), [this, weak](const std::string& key, auto loaded) {
    fileReader_->readAnimationLayout(key, [weak, loaded](velmiro::animation::AnimationSourceKind layout) {
      // Only a cache that has gone is filtered out; in one that is disposed but alive the layout
      // still goes on to its map. A dropped layout needs no release step, unlike a texture.
      if (weak.expired()) return;
      loaded(std::make_shared<const velmiro::animation::AnimationSourceKind>(std::move(layout)));
    });
  });
}

void ViewAssetCache::setHtmlData(const std::string& path, Done done) {
  if (disposed_) return done();
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  htmlData_->loadAsset(path, std::move(done), [this, weak](const std::string& key, auto loaded) {
    fileReader_->readHtmlFile(key, [weak, loaded](HtmlPtr html) {
      if (!weak.expired()) loaded(std::move(html));
    });
  });
}

void ViewAssetCache::setCssData(const std::string& path, Done done) {
  if (disposed_) return done();
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  cssData_->loadAsset(path, std::move(done), [this, weak](const std::string& key, auto loaded) {
    fileReader_->readCssFile(key, [weak, loaded](CssPtr css) {
      if (!weak.expired()) loaded(std::move(css));
    });
  });
}

void ViewAssetCache::setCharacter(const std::string& key, const group::CharacterImageAsset& record, Done done) {
  if (disposed_) return done();
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  // Stored under key but read from the path in name: key "a" with name "b" reads picture "b" and
  // keeps it as "a". Two keys with the same name each get their own entry.
  textures_->loadAsset(
      key,
      [weak, key, name = record.name, done = std::move(done)] {
        if (auto self = weak.lock()) self->textureLoadCompleteHandler(key, name, done);
      },
      [this, name = record.name](const std::string&, Arrival loaded) { readTexture(name, std::move(loaded)); });
}

void ViewAssetCache::setDynamicTexture(const std::string& path, TextureLoader load, Done done) {
  if (disposed_) return done();
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  // The texture comes from the record's own loader instead of the file reader. The loader may
  // answer after the cache has gone, and the texture is then disposed here because no map will own
  // it.
  textures_->loadAsset(path, std::move(done), [weak, load = std::move(load)](const std::string& key, Arrival loaded) {
    load(key, [weak, loaded = std::move(loaded)](TexturePtr t) {
      if (weak.expired()) return t->dispose();
      loaded(std::move(t));
    });
  });
}

void ViewAssetCache::setDownloadedTexture(const std::string& path, Done done) {
  if (disposed_) return done();
  std::weak_ptr<ViewAssetCache> weak = weak_from_this();
  // Kept apart from textures_ in the size-bounded map, whose release step disposes a texture when
  // its entry is dropped.
  downloadedTextures_->loadAsset(path, std::move(done), [this, weak](const std::string& key, Arrival loaded) {
    fileReader_->downloadTextureFile(key, [weak, loaded = std::move(loaded)](TexturePtr t) {
      if (weak.expired()) return t->dispose();
      loaded(std::move(t));
    });
  });
}

// ---- Packed atlases

void ViewAssetCache::addTextureAtlas(const std::string& path, AtlasPtr atlas) {
  // Nothing is taken into a disposed cache; what is handed to it is released.
  if (disposed_) return atlas->dispose();
  // The atlas is moved away in the last statement, so its names, regions and page texture have to
  // be read before that. The page goes into textures_ and the atlas into textureAtlases_ under the
  // same path, as for a loaded sheet.
  textureGroupCache_.reset();
  for (const std::string& name : atlas->names()) subtextures_->set(name, atlas->getTexture(name));
  textures_->shiftContent(path);
  textures_->add(path, atlas->texture());
  textureAtlases_->shiftContent(path);
  textureAtlases_->add(path, std::move(atlas));
}

void ViewAssetCache::addTexture(const std::string& path, TexturePtr texture) {
  if (disposed_) return texture->dispose();
  textures_->shiftContent(path);
  textures_->add(path, std::move(texture));
}

// Rebuilds the font from its XML and whichever texture the path has now. The document is checked
// before the old font is touched. Disposing the old entry first lets it unregister itself while it
// is still the registered font, which frees the name for the new one.
void ViewAssetCache::replaceBitmapFont(const std::string& path) {
  const XmlPtr xml = getXml(path);
  if (!xml) throw error::ClientError(8006, kFontTextureMissing);
  bitmapFonts_->disposeContent(path);
  const TexturePtr texture = getTexture(path);
  if (!texture) throw error::ClientError(8004, kFontTextureMissing);
  auto font = std::make_shared<BitmapFont>(texture, *xml);
  BitmapFontRegistry::registerBitmapFont(font, path);
  noteFontKey(path);
  bitmapFonts_->add(path, std::move(font));
}

// ---- Joining loads

bool ViewAssetCache::listenLoadTexture(const std::string& path, Done done) {
  // A sheet region is already available, so done runs before this returns and the answer is true.
  if (hasSubtexture(path)) {
    done();
    return true;
  }
  return textures_->listenLoadAsset(path, std::move(done));
}
// This and the two listeners below ask their map directly. They pass no reading task, so they can
// join a load but not begin one.
bool ViewAssetCache::listenLoadSpriteSheet(const std::string& path, Done done) {
  return textureAtlases_->listenLoadAsset(path, std::move(done));
}
bool ViewAssetCache::listenLoadDownloadedTexture(const std::string& path, Done done) {
  return downloadedTextures_->listenLoadAsset(path, std::move(done));
}
bool ViewAssetCache::listenLoadAnimationLayout(const std::string& path, Done done) {
  return animationLayoutData_->listenLoadAsset(path, std::move(done));
}

}  // namespace vavuzav::asset::view
