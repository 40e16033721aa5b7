/*
 * Serves view assets across the caches of the loaded groups, and pools images and animations for
 * reuse. Registering a path first offers the callback to caches that may already hold or be
 * loading it, and starts a load in the named group's cache when none accepts. Animations are taken
 * from the pool or parsed from a cached layout, with a provider that sends their requests for
 * parts back to this container. Changing, resetting or disposing the groups empties the pools
 * before the base class acts. Caches and texts are reached through `globalLogic`, which has to be
 * set before a group is loaded.
 */
#include "vavuzav/asset/view/ViewAssetContainer.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "platform/display/BlendModes.hpp"
#include "platform/display/Image.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"
#include "vavuzav/common/assert/Assert.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "velmiro/animation/AnimationSourceKind.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace vavuzav::asset::view {

namespace {

// Ends the message for a group that has no cache; the group, a phrase for the kind of asset and
// the path come before it.
constexpr std::string_view kNotLoadedTail = "を登録しようとしましたが、そのAssetCacheは読み込まれていません";

// Hands the group rules to the base class as plain functions. `emptyBuilder` makes a new builder
// on every call, so paths collected for one group do not end up in another.
ViewAssetContainer::Wiring wiring(std::shared_ptr<const lang::Clock> clock) {
  ViewAssetContainer::Wiring w;
  w.isGlobalGroup = &logic::AssetGroupKindTools::isGlobalGroup;
  w.isAfterGlobal = &logic::AssetGroupKindTools::isAfterGlobal;
  w.equals = &logic::AssetGroupKindTools::equals;
  w.emptyBuilder = [] { return std::make_shared<group::AssetPathCollectionBuilder>(); };
  w.clock = std::move(clock);
  return w;
}

// The batches that spread a group's starts over frames need a clock.
std::shared_ptr<const lang::Clock> orSystem(std::shared_ptr<const lang::Clock> clock) {
  // A null clock is replaced by a system clock, so code behind this call can use the clock without
  // a test.
  return clock ? std::move(clock) : std::make_shared<const lang::SystemClock>();
}

}  // namespace

// The container as an animation's asset provider, for one parse.
class ViewAssetContainer::Provider final : public velmiro::animation::IPartsAssetProvider {
 public:
  explicit Provider(ViewAssetContainer& asset) : asset_(asset) {}
  std::shared_ptr<platform::display::DisplayNode> getImage(const std::string& path) override {
    return asset_.getImage(path);
  }
  std::vector<std::string> getTextureIds(const std::string& name) override { return asset_.getTextureIds(name); }
  std::shared_ptr<platform::display::MovieClip> getMovieClip(const std::string& name) override {
    return asset_.getMovieClip(name);
  }

 private:
  // A plain reference that does not keep the container alive: the container has to outlive the
  // provider.
  ViewAssetContainer& asset_;
};

// The base is built before `clock_`, so it gets a copy of the pointer and the move comes last; the
// other order would hand the base a null clock. The lambda reads `clock_` through `this`, so it
// may run only once construction is over. With no clock given, base and member each get a system
// clock of their own.
ViewAssetContainer::ViewAssetContainer(std::shared_ptr<const lang::Clock> clock)
    : Base(
          "View",
          [this](const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
                 std::vector<std::shared_ptr<ViewAssetCache>> caches) { return resolveCache(builder, std::move(caches)); },
          wiring(orSystem(clock))),
      clock_(orSystem(std::move(clock))) {}

ViewAssetContainer::~ViewAssetContainer() = default;

std::shared_ptr<ViewAssetCache> ViewAssetContainer::resolveCache(
    const std::shared_ptr<group::AssetPathCollectionBuilder>& builder,
    std::vector<std::shared_ptr<ViewAssetCache>> globalCaches) {
  // `create` starts loading at once, so the cache handed back may still be loading its record.
  return ViewAssetCache::create(fileReader.get(), builder->buildForView(), std::move(globalCaches),
                                *globalLogic->getLogicAssets(), clock_);
}

// ---- Group life cycle.

auto ViewAssetContainer::changeGroups(const std::vector<AssetGroupKind>& keepKinds,
                                      const std::vector<group::AssetGroup>& groups) -> Progress {
  // A dropped group's textures are freed with its cache: no pooled object
  // may still show them.
  disposePool();
  return Base::changeGroups(keepKinds, groups);
}

void ViewAssetContainer::reset(const std::vector<AssetGroupKind>& kinds) {
  disposePool();
  Base::reset(kinds);
}

void ViewAssetContainer::reserveReset(const std::vector<AssetGroupKind>& kinds) {
  disposePool();
  Base::reserveReset(kinds);
}

void ViewAssetContainer::dispose() {
  disposePool();
  Base::dispose();
}

// ---- Registration.

void ViewAssetContainer::registerAsset(const AssetGroupKind& group, const std::string& path, Done done, Listen listen,
                                       Set set, lang::Int code, std::string_view kind) {
  // A path that another group's cache accepts is not loaded into the named group: it stays in that
  // other cache and goes when that cache is disposed.
  for (std::size_t i = 0; i < assetCacheCount(); ++i) {
    // `done` is passed as a copy, because a cache that refuses it must leave it whole for the next
    // one and for the final load.
    if (((*assetCacheAt(i)).*listen)(path, done)) return;
  }
  // The named group needs a cache only from here on; a path accepted above succeeds even when the
  // group is not loaded.
  const std::shared_ptr<ViewAssetCache> cache = getCache(group);
  if (!cache) throw error::ClientError(code, lang::show(group) + std::string(kind) + path + std::string(kNotLoadedTail));
  ((*cache).*set)(path, std::move(done));
}

void ViewAssetContainer::registerToGroup(const AssetGroupKind& group, const std::string& path, Done done,
                                         Listen listen, Set set, lang::Int code, std::string_view kind) {
  // Only the named group's cache is asked, so a path that another group holds is loaded again
  // here, and a group without a cache raises even if the path is loaded elsewhere.
  const std::shared_ptr<ViewAssetCache> cache = getCache(group);
  if (!cache) throw error::ClientError(code, lang::show(group) + std::string(kind) + path + std::string(kNotLoadedTail));
  if (((*cache).*listen)(path, done)) return;
  ((*cache).*set)(path, std::move(done));
}

// The listen and set methods have to belong to the same kind of asset: a mixed pair would join the
// loads of one map and start them in another.
void ViewAssetContainer::setTexture(const AssetGroupKind& group, const std::string& path, Done done) {
  registerAsset(group, path, std::move(done), &ViewAssetCache::listenLoadTexture, &ViewAssetCache::setTexture, 8028,
                "に、テクスチャ");
}

void ViewAssetContainer::setSpriteSheet(const AssetGroupKind& group, const std::string& path, Done done) {
  registerAsset(group, path, std::move(done), &ViewAssetCache::listenLoadSpriteSheet, &ViewAssetCache::setSpriteSheet,
                8037, "スプライトシート");
}

void ViewAssetContainer::setDownloadedTexture(const AssetGroupKind& group, const std::string& path, Done done) {
  registerAsset(group, path, std::move(done), &ViewAssetCache::listenLoadDownloadedTexture,
                &ViewAssetCache::setDownloadedTexture, 8035, "に、ダウンロード済みテクスチャ");
}

void ViewAssetContainer::setAnimation(const AssetGroupKind& group, const std::string& path, Done done) {
  registerAsset(group, path, std::move(done), &ViewAssetCache::listenLoadAnimationLayout,
                &ViewAssetCache::setAnimationLayout, 8029, "に、アニメーション素材");
}

// Raises the same 8037 and wording as `setSpriteSheet`, so the code alone does not tell which of
// the two calls failed.
void ViewAssetContainer::setSpriteSheetToSpecifiedGroup(const AssetGroupKind& group, const std::string& path,
                                                        Done done) {
  registerToGroup(group, path, std::move(done), &ViewAssetCache::listenLoadSpriteSheet, &ViewAssetCache::setSpriteSheet,
                  8037, "スプライトシート");
}

void ViewAssetContainer::setAnimationToSpecifiedGroup(const AssetGroupKind& group, const std::string& path,
                                                      Done done) {
  registerToGroup(group, path, std::move(done), &ViewAssetCache::listenLoadAnimationLayout,
                  &ViewAssetCache::setAnimationLayout, 8029, "に、アニメーション素材");
}

// ---- Pools.

std::vector<ViewAssetContainer::ImagePtr>* ViewAssetContainer::imageStack(const std::string& key, bool make) {
  // Repeated calls with one key skip the hash lookup. The remembered pointer survives later
  // insertions, since an unordered map does not move its elements when it grows; it dies with the
  // map, so `disposePool` has to clear it.
  if (lastImageStack_ != nullptr && lastImageKey_ == key) return lastImageStack_;
  std::vector<ImagePtr>* stack = nullptr;
  if (make) {
    if (!imagePools_) imagePools_ = std::make_unique<std::unordered_map<std::string, std::vector<ImagePtr>>>();
    // Only a caller about to store an image creates an entry; lookups with `make` false leave the
    // map as it is.
    stack = &(*imagePools_)[key];
  } else if (imagePools_) {
    const auto it = imagePools_->find(key);
    if (it != imagePools_->end()) stack = &it->second;
  }
  // A miss leaves the remembered key and stack alone, so the last stack found keeps its shortcut.
  if (stack != nullptr) {
    lastImageKey_ = key;
    lastImageStack_ = stack;
  }
  return stack;
}

// The shared assertion records its source position on every call, which
// costs more than the pooling itself: it is called only when it fails.
void ViewAssetContainer::poolImage(const std::string& key, ImagePtr image) {
  // A disposed image must not enter the pool, because `getImageFromPool` hands images out without
  // testing them.
  if (image->disposed()) common::assert::Assert::assert_(false, true);
  imageStack(key, true)->push_back(std::move(image));
}

auto ViewAssetContainer::getImageFromPool(const std::string& key) -> ImagePtr {
  std::vector<ImagePtr>* stack = imageStack(key, false);
  // A stack stays in the map after its last image is taken, so an empty one counts as a miss just
  // like a missing one.
  if (stack == nullptr || stack->empty()) return nullptr;
  ImagePtr image = std::move(stack->back());
  stack->pop_back();
  // Clears what the last user may have left on the image. A property not listed here comes back as
  // it was when pooled, so new code that changes another one has to restore it or add it to this
  // list.
  image->x = 0;
  image->y = 0;
  image->pivotX = 0;
  image->pivotY = 0;
  image->filter = nullptr;
  image->alpha = 1;
  image->visible = true;
  image->scaleX = 1;
  image->scaleY = 1;
  image->blendMode = std::string(platform::display::BlendModes::AUTO);
  return image;
}

// The animation is filed under what its `get_path` returns, so `getAnimation` finds it again only
// when asked for that same string.
void ViewAssetContainer::poolAnimation(AnimationPtr animation) {
  if (animation->disposed()) common::assert::Assert::assert_(false, true);
  if (!animationPools_) animationPools_ = std::make_unique<std::unordered_map<std::string, std::vector<AnimationPtr>>>();
  (*animationPools_)[animation->get_path()].push_back(std::move(animation));
}

auto ViewAssetContainer::getAnimationFromPool(const std::string& path) -> AnimationPtr {
  if (!animationPools_) return nullptr;
  const auto it = animationPools_->find(path);
  if (it == animationPools_->end() || it->second.empty()) return nullptr;
  AnimationPtr animation = std::move(it->second.back());
  it->second.pop_back();
  // The reset happens on the way out, so pooled animations keep their last state while they wait.
  animation->resetProperties();
  return animation;
}

void ViewAssetContainer::disposePool() {
  // Animations hold images of their own: they go first.
  if (animationPools_) {
    // The map is moved out of the member before the loop: an animation returned to the pool during
    // disposal would start a new map and not alter the one being walked.
    const auto pools = std::move(animationPools_);
    for (auto& [path, list] : *pools) {
      for (const AnimationPtr& a : list) a->dispose();
    }
  }
  if (imagePools_) {
    // The remembered stack lies inside the map about to be freed; left set, the next `imageStack`
    // call with the same key would return a dangling pointer.
    lastImageStack_ = nullptr;
    const auto pools = std::move(imagePools_);
    for (auto& [key, list] : *pools) {
      for (const ImagePtr& i : list) i->dispose();
    }
  }
}

// ---- Animations, timelines and on-demand reads.

auto ViewAssetContainer::parse(const velmiro::animation::AnimationSourceKind& layout,
                               const std::shared_ptr<velmiro::animation::IPartsAssetProvider>& provider)
    -> AnimationPtr {
  return velmiro::animation::Animation::parse(layout, provider);
}

auto ViewAssetContainer::getAnimation(const std::string& path) -> AnimationPtr {
  // A pooled animation is returned without looking up its layout; the lookup and the parse are
  // paid for only on a miss.
  if (AnimationPtr pooled = getAnimationFromPool(path)) return pooled;
  const ViewAssetCache::LayoutPtr layout = getAnimationLayoutData(path);
  return parse(*layout, std::make_shared<Provider>(*this));
}

auto ViewAssetContainer::getAnimationWithReplaceImage(const std::string& path, ImageMap replacements)
    -> AnimationPtr {
  // The pool is passed over on purpose of correctness: a pooled animation was built with images
  // already in place and would not show the replacements.
  const ViewAssetCache::LayoutPtr layout = getAnimationLayoutData(path);
  return parse(*layout, std::make_shared<ImageMappingPartsAssetProvider>(*this, std::move(replacements)));
}

velmiro::timeline::Playhead ViewAssetContainer::getPlayhead(const std::string& path) const {
  return velmiro::timeline::Playhead(globalLogic->getTimeline(path));
}

void ViewAssetContainer::getOrReadHtmlData(const std::string& name,
                                           std::function<void(ViewAssetCache::HtmlPtr)> handler) {
  // With cached data the handler runs inside this call, so a caller has to be ready for it before
  // `getOrReadHtmlData` returns.
  if (ViewAssetCache::HtmlPtr data = forEach(&ViewAssetContainer::_getHtmlDataFunc, name)) {
    handler(std::move(data));
    return;
  }
  // What is read here goes to the handler and is not stored in a cache by this method, so the next
  // request for the name reads the file again.
  fileReader->readHtmlFile(name, std::move(handler));
}

velmiro::animation::AnimationSourceKind ViewAssetContainer::getOrReadAnimationLayoutData(const std::string& path) {
  if (ViewAssetCache::LayoutPtr layout = forEach(&ViewAssetContainer::_getAnimationLayoutDataFunc, path)) {
    // Returning by value copies the layout, so the caller may change its own without touching the
    // one the cache shares.
    return *layout;
  }
  // The synchronous read holds up the caller until the layout is there; nothing is stored, so each
  // further miss reads again.
  return fileReader->readAnimationLayoutSync(path);
}

// ---- The logic layer's texts and data.

std::string ViewAssetContainer::getUiString(std::string_view key) const {
  // Texts are asked of the logic assets on every call and not kept here, so they follow whatever
  // container `globalLogic` gives at that moment.
  return globalLogic->getLogicAssets()->getUiString(key);
}

std::string ViewAssetContainer::getUiStringWithContext(std::string_view key,
                                                       const common::tools::UiStringContext& context) const {
  return globalLogic->getLogicAssets()->getUiStringWithContext(key, context);
}

std::shared_ptr<const registry::ValueTree> ViewAssetContainer::getUiData(const std::string& key) {
  // Unlike the texts and icon tags, this data comes from `globalLogic` itself and not from its
  // logic assets.
  return globalLogic->getUiData(key);
}

std::shared_ptr<const vavuzav::master::generated::IconTagValues> ViewAssetContainer::getIconTag(const std::string& key) const {
  return globalLogic->getLogicAssets()->getIconTag(key);
}

}  // namespace vavuzav::asset::view
