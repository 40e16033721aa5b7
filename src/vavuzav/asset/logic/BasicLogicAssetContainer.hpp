#pragma once
// The logic asset container over any kind of asset group (LogicAssetContainer
// is the client's, over AssetGroupKind): two layers of per-group
// caches, "LeadingLogic" (master tables, terrains, programs, remote file
// lists; LeadingLogicAssetCache) and "FollowingLogic" (UI layouts,
// timelines, movies, gacha configurations, replay and ball logs;
// FollowingLogicAssetCache), and the game rules' lookups over them.
//
// Lookups of data take the last usable match of the current caches in list
// order, else of the reserved ones, and raise their code otherwise (8007 UI,
// 8016 timeline, 8025 movie, 8024 gacha, 8030 replay and ball logs with two
// texts, 8012 terrain, 8037 program). Master tables are searched newest
// cache first without skipping: the last cache that has an entry for the
// path decides, so a copy still loading there raises 8002 even when an
// earlier cache holds it loaded; a table of another class than its record's
// raises 10000. Loading operations hand over to the layers and return the
// progress of what they started: weight 1 per group whose kind had no
// current cache.
//
// Kind is the asset group kind (compared by value); Group has `kind` and
// `builder` (an AssetPathCollectionBuilder). The container outlives its
// caches; destroying it disposes them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Clock.hpp"
#include "vavuzav/asset/AssetContainerBase.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/LogicAssetRows.hpp"
#include "vavuzav/asset/logic/LogicAssetSettings.hpp"
#include "vavuzav/asset/logic/LogicFileReader.hpp"
#include "vavuzav/asset/logic/UnboundMasterTable.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace vavuzav::asset::logic {

template <class Kind, class Group>
// The lookups' interface is a virtual base, which the client's container
// shares with the loading section's view of it.
class BasicLogicAssetContainer : public virtual vavuzav::master::runtime::ILogicAssetContainer {
 public:
  using Builder = group::AssetPathCollectionBuilder;
  using Leading = AssetContainerBase<Kind, Group, LeadingLogicAssetCache, Builder>;
  using Following = AssetContainerBase<Kind, Group, FollowingLogicAssetCache, Builder>;
  using KindTest = std::function<bool(const Kind&)>;
  using Progress = std::shared_ptr<common::progress::ProgressManager>;
  using Data = std::shared_ptr<const registry::ValueTree>;
  using Table = std::shared_ptr<vavuzav::master::runtime::MasterTable>;
  using Timeline = FollowingLogicAssetCache::Timeline;
  using Movie = FollowingLogicAssetCache::Movie;

  struct Wiring {
    std::shared_ptr<LogicFileReader> fileReader;
    std::shared_ptr<const lang::Clock> clock;
    KindTest isGlobalGroup;
    KindTest isAfterGlobal;
    // Group equality; == when none is given.
    std::function<bool(const Kind&, const Kind&)> equals;
    LogicAssetSettings settings;
  };

  explicit BasicLogicAssetContainer(Wiring wiring)
      : w_(std::move(wiring)),
        leadingAssetContainer_("LeadingLogic",
                               [this](const std::shared_ptr<Builder>& b, std::vector<std::shared_ptr<LeadingLogicAssetCache>> shared) {
                                 return resolveLeadingCache(b, std::move(shared));
                               },
                               layerWiring<LeadingLogicAssetCache>(w_)),
        followingAssetContainer_("FollowingLogic",
                                 [this](const std::shared_ptr<Builder>& b, std::vector<std::shared_ptr<FollowingLogicAssetCache>> shared) {
                                   return resolveFollowingCache(b, std::move(shared));
                                 },
                                 layerWiring<FollowingLogicAssetCache>(w_)) {}
  ~BasicLogicAssetContainer() override { dispose(); }
  BasicLogicAssetContainer(const BasicLogicAssetContainer&) = delete;
  BasicLogicAssetContainer& operator=(const BasicLogicAssetContainer&) = delete;

  // --- resolvers
  std::shared_ptr<LeadingLogicAssetCache> resolveLeadingCache(const std::shared_ptr<Builder>& builder,
                                                              std::vector<std::shared_ptr<LeadingLogicAssetCache>> shared) {
    return LeadingLogicAssetCache::create(w_.fileReader, builder->buildForLeadingLogic(), std::move(shared), *this,
                                          w_.clock);
  }
  std::shared_ptr<FollowingLogicAssetCache> resolveFollowingCache(
      const std::shared_ptr<Builder>& builder, std::vector<std::shared_ptr<FollowingLogicAssetCache>> shared) {
    return FollowingLogicAssetCache::create(w_.fileReader, builder->buildForFollowingLogic(), std::move(shared),
                                            w_.clock);
  }

  // --- master tables
  using ILogicAssetContainer::getMasterTable;
  using ILogicAssetContainer::getMasterTableMaybe;
  // A table loaded before its class was known is bound to the class asked
  // for (UnboundMasterTable); asked by path alone it fails the class check.
  Table getMasterTable(const vavuzav::master::runtime::MasterTableClass& clazz) const override {
    const vavuzav::master::runtime::MasterAssetPath* path = nullptr;
    if (Table t = masterOfClass(clazz, path)) return t;
    LogicAssetRows::notLoaded(*path);
  }
  Table getMasterTableMaybe(const vavuzav::master::runtime::MasterTableClass& clazz) const override {
    const vavuzav::master::runtime::MasterAssetPath* path = nullptr;
    return masterOfClass(clazz, path);
  }
  Table getMasterTableWithPath(const vavuzav::master::runtime::MasterAssetPath& path) const override {
    if (Table t = findMaster(path, nullptr)) return t;
    LogicAssetRows::notLoaded(path);
  }

  // --- rows and texts (each call asks for the table again: masterOfClass)
  std::string getUiString(std::string_view key) const override { return LogicAssetRows::uiString(*this, key); }
  std::string getUiStringWithContext(std::string_view key, const common::tools::UiStringContext& context) const override {
    return LogicAssetRows::uiStringWithContext(*this, key, context);
  }
  std::shared_ptr<const vavuzav::master::generated::IconTagValues> getIconTag(const std::string& key) const override {
    return LogicAssetRows::iconTag(*this, key);
  }
  lang::Int getRoomConfig(const std::string& key) const override { return LogicAssetRows::roomConfig(*this, key); }

  // --- leading data
  Data getTerrain(const std::string& path) const override {
    return lastUsable<Data>(leadingAssetContainer_, &LeadingLogicAssetCache::isUsableTerrain,
                            &LeadingLogicAssetCache::getTerrain, path, 8012, "的地形数据尚未加载");
  }
  std::shared_ptr<const battle::action::dsl::ActionDsl> getActionDsl(const std::string& path) const override {
    return lastUsable<LeadingLogicAssetCache::Program>(leadingAssetContainer_, &LeadingLogicAssetCache::isUsableActionDsl,
                                                       &LeadingLogicAssetCache::getActionDsl, path, 8037, "的动画尚未加载");
  }

  // --- following data
  Data getUiData(const std::string& path) const {
    return lastUsable<Data>(followingAssetContainer_, &FollowingLogicAssetCache::isUsableUiData,
                            &FollowingLogicAssetCache::getUiData, path, 8007, "的UI JSON尚未加载");
  }
  Timeline getTimeline(const std::string& path) const {
    if (Timeline t = findTimeline(path)) return t;
    throw error::ClientError(8016, path + "的时间轴数据尚未加载");
  }
  // The loaded timeline, or one read from its file now and kept nowhere
  // (ClientError 8100 "素材 " + path + ".timeline 未发现" when it is missing).
  Timeline getOrReadTimeline(const std::string& path) const {
    if (Timeline t = findTimeline(path)) return t;
    const Data data = w_.fileReader->readDataFileSync(path, ".timeline");
    return std::make_shared<velmiro::timeline::PlayheadTimeline>(*data, path + ".timeline");
  }
  // Whether a cache holds the timeline: the first cache (current, then
  // reserved, each first to last) with an entry decides; loading 8002,
  // disposed 8000.
  bool hasTimeline(const std::string& path) const {
    for (const auto& list : {followingAssetContainer_.assetCaches(), followingAssetContainer_.reservedResetAssetCaches()}) {
      for (const auto& cache : list) {
        if (cache->hasTimelineEntry(path)) return cache->getTimeline(path) != nullptr;
      }
    }
    return false;
  }
  // Loads a timeline into a group's cache, or joins a current cache's load,
  // and runs the completion when it is loaded (at once when it is).
  // ClientError 8038 when no current cache has it and the group has no cache.
  void setTimeline(const Kind& kind, const std::string& path, std::function<void()> completion) {
    for (const auto& cache : followingAssetContainer_.assetCaches()) {
      if (cache->listenLoadTimeline(path, completion)) return;
    }
    const auto cache = followingAssetContainer_.getCache(kind);
    if (!cache) {
      throw error::ClientError(8038, lang::show(kind) + "タイムライン" + path +
                                         "を登録しようとしましたが、そのAssetCacheは読み込まれていません");
    }
    cache->setTimeline(path, std::move(completion));
  }
  // The same, telling the game logic by TimelineLoadInput Complete(path).
  void setTimeline(const Kind& kind, const std::string& path,
                   FollowingLogicAssetCache::Entrance<TimelineLoadInput> entrance,
                   lang::SourcePos pos = lang::SourcePos::here()) {
    setTimeline(kind, path, FollowingLogicAssetCache::timelineLoaded(path, std::move(entrance), pos));
  }
  // The loaded movie layout's source (a movie playhead over it comes with
  // the movies' display objects).
  Movie getMovie(const std::string& path) const {
    return lastUsable<Movie>(followingAssetContainer_, &FollowingLogicAssetCache::isUsableMovie,
                             &FollowingLogicAssetCache::getMovie, path, 8025, "的影像数据尚未加载");
  }
  Data getGachaConfig(const std::string& path) const {
    return lastUsable<Data>(followingAssetContainer_, &FollowingLogicAssetCache::isUsableGachaConfig,
                            &FollowingLogicAssetCache::getGachaConfig, path, 8024, "的扭蛋设定数据尚未加载");
  }
  FollowingLogicAssetCache::ReplayLog getBattleReplayLog(const std::string& path) const {
    return lastUsable<FollowingLogicAssetCache::ReplayLog>(
        followingAssetContainer_, &FollowingLogicAssetCache::isUsableBattleReplayLog,
        &FollowingLogicAssetCache::getBattleReplayLog, path, 8030, "的战斗回放记录数据尚未加载");
  }
  Data getBattleBallLog(const std::string& path) const {
    return lastUsable<Data>(followingAssetContainer_, &FollowingLogicAssetCache::isUsableBattleBallLog,
                            &FollowingLogicAssetCache::getBattleBallLog, path, 8030, "的弹射轨迹记录数据尚未加载");
  }

  // --- files
  bool existsVoiceFileReader(const std::string& path) const override {
    const lang::Int kind = w_.fileReader->readKind();
    if (kind == 0 || kind == 1 || kind == 2) return w_.fileReader->existsAssetFile(path, ".mp3");
    if (kind != 3) return false;
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string name = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".mp3";
    for (const auto& cache : leadingAssetContainer_.assetCaches()) {
      if (cache->existsIntermediateDownloadFile(directory, name)) return true;
    }
    return false;
  }
  bool existsImageFile(const std::string& path) const { return w_.fileReader->existsImageFile(path); }

  // --- settings
  bool getSimpleAbilityDescriptionEnabled() const override {
    if (w_.settings.isBeforeTutorialDownload && w_.settings.isBeforeTutorialDownload()) return false;
    return w_.settings.simpleAbilityDescription && w_.settings.simpleAbilityDescription();
  }
  bool getIgnoreQuestPeriod() const override { return w_.settings.ignoreQuestPeriod && w_.settings.ignoreQuestPeriod(); }
  lang::Option<common::data::general::ElementKind> getOverrideRecommendedElement() const override {
    return w_.settings.overrideRecommendedElement ? w_.settings.overrideRecommendedElement() : lang::None;
  }
  lang::Option<lang::Int> getOverrideQuestLevel() const override {
    return w_.settings.overrideQuestLevel ? w_.settings.overrideQuestLevel() : lang::None;
  }
  lang::Option<lang::Int> getOverrideMaxOfFeverGauge() const override {
    return w_.settings.overrideMaxOfFeverGauge ? w_.settings.overrideMaxOfFeverGauge() : lang::None;
  }

  // --- loading
  void initialize() { w_.fileReader->initialize(); }
  void reset(const std::vector<Kind>& kinds) {
    leadingAssetContainer_.reset(kinds);
    followingAssetContainer_.reset(kinds);
  }
  void reserveReset(const std::vector<Kind>& kinds) {
    leadingAssetContainer_.reserveReset(kinds);
    followingAssetContainer_.reserveReset(kinds);
  }
  // Drops the decoded rows of every current leading cache first (a table
  // still loading there raises 8002).
  Progress changeLeadingGroups(const std::vector<Kind>& keep, const std::vector<Group>& add) {
    for (const auto& cache : leadingAssetContainer_.assetCaches()) cache->clearCache();
    return leadingAssetContainer_.changeGroups(keep, add);
  }
  Progress changeFollowingGroups(const std::vector<Kind>& keep, const std::vector<Group>& add) {
    return followingAssetContainer_.changeGroups(keep, add);
  }
  Progress addLeadingGroups(const std::vector<Group>& groups) { return leadingAssetContainer_.addGroups(groups); }
  Progress addFollowingGroups(const std::vector<Group>& groups) { return followingAssetContainer_.addGroups(groups); }
  Progress addLeadingGroupsAt(const Kind& kind, const std::shared_ptr<Builder>& builder, const std::vector<Kind>& shareWith) {
    return leadingAssetContainer_.getOrAddCache(kind, shareWith)->addGroup(builder->buildForLeadingLogic());
  }
  Progress addFollowingGroupsAt(const Kind& kind, const std::shared_ptr<Builder>& builder,
                                const std::vector<Kind>& shareWith) {
    return followingAssetContainer_.getOrAddCache(kind, shareWith)->addGroup(builder->buildForFollowingLogic());
  }
  void dispose() {
    leadingAssetContainer_.dispose();
    followingAssetContainer_.dispose();
  }

  Leading& leadingAssetContainer() noexcept { return leadingAssetContainer_; }
  Following& followingAssetContainer() noexcept { return followingAssetContainer_; }
  const std::shared_ptr<LogicFileReader>& fileReader() const noexcept { return w_.fileReader; }

 private:
  static const vavuzav::master::runtime::MasterAssetPath& entryOf(const vavuzav::master::runtime::MasterTableClass& clazz) {
    const auto* entry = LogicAssetRows::catalogueEntry(clazz.name);
    if (entry == nullptr) LogicAssetRows::noMasterPath(clazz.name);
    return *entry;
  }

  // What a lookup by class found: the class's table, or none (null), and
  // the catalogue's record of the class.
  struct MasterFound {
    std::string name;
    std::weak_ptr<vavuzav::master::runtime::MasterTable> table;
    const vavuzav::master::runtime::MasterAssetPath* path = nullptr;
    bool found = false;
    bool kept = false;
  };
  static constexpr std::size_t kMasterFoundSlots = 32;

  // The catalogue's record and the search of the caches, or what the last
  // search for the class found while no cache has changed since
  // (LeadingLogicAssetCache::masterChanges) and the lists hold the same
  // caches: a rule that reads a table at every check (the invitation
  // system's unlock test, a few times a second) costs a comparison, not the
  // catalogue's and every cache's search. A search that fails keeps
  // nothing. `path` is set wherever the table is not found.
  Table masterOfClass(const vavuzav::master::runtime::MasterTableClass& clazz,
                      const vavuzav::master::runtime::MasterAssetPath*& path) const {
    const std::uint64_t changes = LeadingLogicAssetCache::masterChanges();
    if (changes != keptChanges_ || !sameLists()) forgetFound(changes);
    // Placed by where the name's text lives (a class's name is a constant
    // of its type), compared by the text.
    MasterFound& slot = foundMasters_[(reinterpret_cast<std::uintptr_t>(clazz.name.data()) >> 4) % kMasterFoundSlots];
    if (slot.kept && std::string_view(slot.name) == clazz.name) {
      path = slot.path;
      if (!slot.found) return nullptr;
      if (Table t = slot.table.lock()) return t;
    }
    path = &entryOf(clazz);
    Table t = findMaster(*path, &clazz);
    // Kept only when the search changed no cache.
    if (LeadingLogicAssetCache::masterChanges() == changes) {
      slot.name.assign(clazz.name);
      slot.table = t;
      slot.path = path;
      slot.found = t != nullptr;
      slot.kept = true;
    }
    return t;
  }
  bool sameLists() const noexcept {
    const auto& layer = leadingAssetContainer_;
    const std::size_t current = layer.assetCacheCount();
    const std::size_t reserved = layer.reservedResetAssetCacheCount();
    if (keptCurrent_ != current || keptLists_.size() != current + reserved) return false;
    for (std::size_t i = 0; i < current; ++i) {
      if (keptLists_[i] != layer.assetCacheAt(i).get()) return false;
    }
    for (std::size_t i = 0; i < reserved; ++i) {
      if (keptLists_[current + i] != layer.reservedResetAssetCacheAt(i).get()) return false;
    }
    return true;
  }
  void forgetFound(std::uint64_t changes) const {
    for (MasterFound& slot : foundMasters_) slot.kept = false;
    keptChanges_ = changes;
    const auto& layer = leadingAssetContainer_;
    keptCurrent_ = layer.assetCacheCount();
    keptLists_.clear();
    for (std::size_t i = 0; i < keptCurrent_; ++i) keptLists_.push_back(layer.assetCacheAt(i).get());
    for (std::size_t i = 0; i < layer.reservedResetAssetCacheCount(); ++i) {
      keptLists_.push_back(layer.reservedResetAssetCacheAt(i).get());
    }
  }

  // Newest first, current then reserved; the first entry found decides.
  // The lists are read in place (every table read walks them).
  Table findMaster(const vavuzav::master::runtime::MasterAssetPath& path,
                   const vavuzav::master::runtime::MasterTableClass* clazz) const {
    const auto& layer = leadingAssetContainer_;
    for (std::size_t i = layer.assetCacheCount(); i-- > 0;) {
      if (Table t = foundMaster(*layer.assetCacheAt(i), path, clazz)) return t;
    }
    for (std::size_t i = layer.reservedResetAssetCacheCount(); i-- > 0;) {
      if (Table t = foundMaster(*layer.reservedResetAssetCacheAt(i), path, clazz)) return t;
    }
    return nullptr;
  }
  static Table foundMaster(const LeadingLogicAssetCache& cache, const vavuzav::master::runtime::MasterAssetPath& path,
                           const vavuzav::master::runtime::MasterTableClass* clazz) {
    Table t = UnboundMasterTable::bound(cache.getMasterTable(path.value.path), clazz);
    if (t) LogicAssetRows::checkClass(*t, path);
    return t;
  }

  Timeline findTimeline(const std::string& path) const {
    return lastUsableOrNull<Timeline>(followingAssetContainer_, &FollowingLogicAssetCache::isUsableTimeline,
                                      &FollowingLogicAssetCache::getTimeline, path);
  }

  template <class C, class Layer, class Cache>
  static C lastUsableOrNull(const Layer& layer, bool (Cache::*usable)(const std::string&) const,
                            C (Cache::*content)(const std::string&) const, const std::string& path) {
    for (const auto& list : {layer.assetCaches(), layer.reservedResetAssetCaches()}) {
      C taken{};
      for (const auto& cache : list) {
        if (!((*cache).*usable)(path)) continue;
        if (C c = ((*cache).*content)(path)) taken = std::move(c);
      }
      if (taken) return taken;
    }
    return C{};
  }
  template <class C, class Layer, class Cache>
  static C lastUsable(const Layer& layer, bool (Cache::*usable)(const std::string&) const,
                      C (Cache::*content)(const std::string&) const, const std::string& path, lang::Int code,
                      std::string_view text) {
    if (C c = lastUsableOrNull<C>(layer, usable, content, path)) return c;
    throw error::ClientError(code, path + std::string(text));
  }

  template <class Cache>
  static typename AssetContainerBase<Kind, Group, Cache, Builder>::Wiring layerWiring(const Wiring& w) {
    typename AssetContainerBase<Kind, Group, Cache, Builder>::Wiring layer;
    layer.isGlobalGroup = w.isGlobalGroup;
    layer.isAfterGlobal = w.isAfterGlobal;
    if (w.equals) {
      layer.equals = w.equals;
    } else {
      layer.equals = [](const Kind& a, const Kind& b) { return a == b; };
    }
    layer.emptyBuilder = [] { return std::make_shared<Builder>(); };
    layer.clock = w.clock;
    return layer;
  }

  Wiring w_;
  Leading leadingAssetContainer_;
  Following followingAssetContainer_;
  // What lookups by class found (masterOfClass), with the change count and
  // the caches of the lists (current, then reserved) they were found under.
  mutable std::array<MasterFound, kMasterFoundSlots> foundMasters_{};
  mutable std::uint64_t keptChanges_ = 0;
  mutable std::size_t keptCurrent_ = 0;
  mutable std::vector<const LeadingLogicAssetCache*> keptLists_;
};

}  // namespace vavuzav::asset::logic
