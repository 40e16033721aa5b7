/*
 * Gathers the asset paths of one group and copies them out in four bundles, for the leading logic,
 * following logic, view and sound loaders. Most paths arrive through the add methods, but some are
 * known only after loading: programs found while reading other programs come back through the
 * recorder in the leading bundle, and sounds come from handlers run by the two dispatch methods.
 * Because each build method copies what is there at the call, a bundle must be taken after the
 * dispatches that feed it. Dynamic textures are stored as loaders that draw later, when a render
 * context exists.
 */
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"

#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/RenderContext.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureFactory.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace vavuzav::asset::group {

namespace gen = ::vavuzav::master::generated;

AssetPathCollectionBuilder::AssetPathCollectionBuilder() { registerDynamicSoundEffect(); }

// Like the other constructors, registers the timeline sound handler at once, so it is ahead of any
// handler booked later.
AssetPathCollectionBuilder::AssetPathCollectionBuilder(logic::ActionDslContext context) : actionDslContext_(context) {
  registerDynamicSoundEffect();
}

AssetPathCollectionBuilder::AssetPathCollectionBuilder(std::optional<logic::ActionDslContext> context)
    : actionDslContext_(context) {
  registerDynamicSoundEffect();
}

// The handler holds a bare pointer to this builder. That holds up because the dispatcher is a
// member that dies with the builder, and the builder cannot be copied.
void AssetPathCollectionBuilder::registerDynamicSoundEffect() {
  // Through the object: a subclass's override is the one that runs.
  followingLogicLoadedDispatcher_.add([this](logic::FollowingLogicAssetCache& cache) { loadDynamicSoundEffect(cache); });
}

void AssetPathCollectionBuilder::addMaster(const logic::MasterGroupAssetPath& master) {
  // The first record of a key wins; a later one with the same key is dropped, whatever else it
  // holds. The separate key set makes this test without searching the vector, which keeps the
  // order of adding.
  if (masterKeys_.contains(master.key)) return;
  masterKeys_.add(master.key);
  master_.push_back(master);
}

void AssetPathCollectionBuilder::addSpriteSheet(const std::string& path) {
  // The path goes into both the load list and the packing list, and buildForView hands out both.
  spriteSheet_.add(path);
  packingSpriteSheet_.add(path);
}

void AssetPathCollectionBuilder::addImage(const std::string& path) {
  image_.add(path);
  packingImage_.add(path);
}

void AssetPathCollectionBuilder::addSoundEffects(const std::vector<std::string>& paths) {
  for (const std::string& p : paths) addSoundEffect(p);
}

void AssetPathCollectionBuilder::addIntermediateDownloadFileLists(const std::string& path) {
  // The list stays absent until the first path, so the leading bundle can tell "none asked for"
  // from a list. Unlike the path sets, it keeps duplicates.
  if (!intermediateDownloadFileLists_) intermediateDownloadFileLists_.emplace();
  intermediateDownloadFileLists_->push_back(path);
}

void AssetPathCollectionBuilder::addCharacter(const std::string& name, const std::string& sizeKey, double scale,
                                              const std::string& smoothing) {
  // The size is part of the key, so one image can be listed at two scales: name "a/b" with size
  // keys "100" and "060" gives "100/a/b" and "060/a/b".
  characters_.set(sizeKey + "/" + name, CharacterImageAsset{name, scale, smoothing});
}

void AssetPathCollectionBuilder::addDynamicTexture(const view::BattleDynamicTextureKind& kind,
                                                   const LogicAssets& logicAssets) {
  view::BattleDynamicTextureSource source = view::BattleDynamicTextureFactory::create(kind, logicAssets);
  // Copied before the source is moved into the loader below; a reference into the source would
  // leave the key reading a moved-from string.
  const std::string path = source.path;
  // The loader owns its source and calls a static method, so it still works after the builder is
  // gone.
  dynamicTexture_.set(path, [source = std::move(source)](const std::string& id, TextureCallback callback) {
    applyDynamicTexture(source, id, std::move(callback));
  });
}

void AssetPathCollectionBuilder::addAnimationLayout(const std::string& path) {
  // Only character and battle layouts have their sheet derived here (the
  // test is on the bare prefixes); the others' callers add their sheets.
  if ((path.starts_with("character") || path.starts_with("battle")) && !path.starts_with("battle/common")) {
    // For example "battle/boss" and "character/x" get a sheet here, while "battle/common/x" does
    // not. Going through addSpriteSheet also puts the sheet on the packing list.
    addSpriteSheet(path::SpriteSheetPathTools::getSpriteSheetPath(path));
  }
  animationLayout_.add(path);
  // The layout is also a timeline for the following logic, which is how loadDynamicSoundEffect
  // comes to see the sounds it names.
  timeline_.add(path);
}

void AssetPathCollectionBuilder::addActionDslDetail(const std::string& key, bool withoutView) {
  // A key sits in at most one of the two sets, and a request with the view wins. Adding "k"
  // without the view, then with it, moves "k" to action_; a further request without the view
  // changes nothing.
  if (!withoutView) {
    action_.add(key);
    actionWithoutView_.remove(key);
  } else if (!action_.contains(key)) {
    actionWithoutView_.add(key);
  }
}

void AssetPathCollectionBuilder::bookSoundFromMaster(lang::Int loading, const LogicAssets& logicAssets) {
  // The logic assets are the root logic's container, which outlives every
  // group's builder.
  leadingLogicLoadedDispatcher_.add([this, loading, assets = &logicAssets](logic::LeadingLogicAssetCache& cache) {
    addSoundFromMaster(loading, *assets, cache);
  });
}

void AssetPathCollectionBuilder::addSoundFromMaster(lang::Int loading, const LogicAssets& logicAssets,
                                                    logic::LeadingLogicAssetCache&) {
  const auto soundEffects = logicAssets.getMasterTable<gen::SoundEffectAssetTable>();
  const auto bgms = logicAssets.getMasterTable<gen::BgmAssetTable>();
  const auto& bgmRows = bgms->get_data();
  for (const std::string& key : bgmRows.rawKeys()) {
    // The row's key is itself the path that is added.
    if (bgmRows.get(key)->loading == loading) addBgm(key);
  }
  const auto& soundRows = soundEffects->get_data();
  for (const std::string& key : soundRows.rawKeys()) {
    if (soundRows.get(key)->loading == loading) addSoundEffect(key);
  }
}

void AssetPathCollectionBuilder::dispatchLeadingLogicLoaded(logic::LeadingLogicAssetCache& cache) {
  if (leadingDispatchRunning_) jp::tenu::kabo::core::handler::refuseRecursiveExecution();
  leadingDispatchRunning_ = true;
  leadingLogicLoadedDispatcher_.execute(cache);
  leadingDispatchRunning_ = false;
}

void AssetPathCollectionBuilder::dispatchFollowingLogicLoaded(logic::FollowingLogicAssetCache& cache) {
  // Each phase has its own flag, so a handler of the leading phase may dispatch the following one,
  // but not its own phase again.
  if (followingDispatchRunning_) jp::tenu::kabo::core::handler::refuseRecursiveExecution();
  followingDispatchRunning_ = true;
  followingLogicLoadedDispatcher_.execute(cache);
  followingDispatchRunning_ = false;
}

void AssetPathCollectionBuilder::loadDynamicSoundEffect(logic::FollowingLogicAssetCache& cache) {
  for (const auto& timeline : cache.getAllTimelines()) {
    // Sounds added here reach the loader only if buildForSound is called after this handler has
    // run.
    for (const auto& sound : timeline->sounds()) addSoundEffect(sound.path);
  }
}

void AssetPathCollectionBuilder::applyDynamicTexture(const view::BattleDynamicTextureSource& source,
                                                     const std::string& id, TextureCallback callback) {
  if (!platform::display::RenderContext::isValid()) {
    // The retry owns copies of all it needs, and the lambda is mutable so that the callback can be
    // moved on to the next try. Tries go on without limit until the context is valid.
    jp::tenu::util::Delay::delay([source, id, callback = std::move(callback)]() mutable {
      applyDynamicTexture(source, id, std::move(callback));
    }, 1);
    return;
  }
  // Drawn after the context check, so waiting frames do not draw the bitmap over and over.
  const platform::display::Bitmap bitmap = source.func();
  callback(platform::display::Texture::fromBitmapData(bitmap, false, false, 1));
}

logic::LeadingLogicAssetPaths AssetPathCollectionBuilder::buildForLeadingLogic() {
  logic::LeadingLogicAssetPaths p;
  p.master = master_;
  p.action = action_.toArray();
  p.actionWithoutView = actionWithoutView_.toArray();
  p.terrain = terrain_.toArray();
  p.intermediateDownloadFileLists = intermediateDownloadFileLists_;
  // Needs a builder owned by a shared_ptr; otherwise this weak pointer is empty and the recorder
  // drops what it is given. The method is not const because the recorder changes the builder.
  std::weak_ptr<AssetPathCollectionBuilder> self = weak_from_this();
  // Programs recorded later go into the builder's sets, not into the arrays already copied into
  // this bundle.
  p.addActionDslHandler = [self](const std::string& key, bool withoutView) {
    if (auto builder = self.lock()) builder->addActionDslDetail(key, withoutView);
  };
  p.actionDslContext = actionDslContext_;
  return p;
}

logic::FollowingLogicAssetPaths AssetPathCollectionBuilder::buildForFollowingLogic() const {
  // Filled by position: the lists share one type, so a swapped pair would still compile and send
  // paths to the wrong loader.
  return {ui_.toArray(),          movie_.toArray(),           timeline_.toArray(),
          gachaConfig_.toArray(), battleReplayLog_.toArray(), battleBallLog_.toArray()};
}

ViewAssetPaths AssetPathCollectionBuilder::buildForView() const {
  ViewAssetPaths p;
  p.image = image_.toArray();
  p.html = html_.toArray();
  p.css = css_.toArray();
  p.bitmapFont = bitmapFont_.toArray();
  p.spriteSheet = spriteSheet_.toArray();
  p.animationLayout = animationLayout_.toArray();
  p.characters = characters_;
  p.dynamicTexture = dynamicTexture_;
  p.packingImage = packingImage_.toArray();
  p.packingSpriteSheet = packingSpriteSheet_.toArray();
  return p;
}

SoundAssetPaths AssetPathCollectionBuilder::buildForSound() const { return {soundEffect_.toArray(), bgm_.toArray()}; }

}  // namespace vavuzav::asset::group
