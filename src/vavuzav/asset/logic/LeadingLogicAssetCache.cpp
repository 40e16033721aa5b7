/*
 * Keeps master tables, terrains, action programs and, once asked for, download file lists, each in
 * a map by key. create makes the cache and then has addGroup pass it to the loading manager, whose
 * progress it stores. Each setter gives its map a lambda that starts the read; terrain and action
 * data go through a handler that receives the map's arrival callback. A counter common to all
 * caches rises when a cache is made or disposed and when a master table is requested, so two equal
 * readings mean none of these happened in between.
 */
#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"

#include <atomic>
#include <cstdint>
#include <utility>

#include "vavuzav/asset/logic/ActionDslHandler.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetCacheLoadingManager.hpp"
#include "vavuzav/asset/logic/TerrainHandler.hpp"
#include "vavuzav/asset/path/ActionDslAssetKey.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::asset::logic {

namespace {
// Belongs to the process and not to one cache, so activity in any cache moves it.
std::atomic<std::uint64_t> masterChangeCount{0};
}

// Relaxed order is enough for noticing a change, but a reading does not make table data written by
// another thread visible.
std::uint64_t LeadingLogicAssetCache::masterChanges() noexcept {
  return masterChangeCount.load(std::memory_order_relaxed);
}

// The atomic add loses no step when threads meet here. Constructing a cache and then calling
// setMasterTable twice on it raises the count by three.
void LeadingLogicAssetCache::masterChanged() noexcept { masterChangeCount.fetch_add(1, std::memory_order_relaxed); }

std::shared_ptr<LeadingLogicAssetCache> LeadingLogicAssetCache::create(
    std::shared_ptr<LogicFileReader> fileReader, const LeadingLogicAssetPaths& paths,
    std::vector<std::shared_ptr<LeadingLogicAssetCache>> /*shared*/,
    const vavuzav::master::runtime::ILogicAssetContainer& logicAssets, std::shared_ptr<const lang::Clock> clock) {
  auto cache = std::make_shared<LeadingLogicAssetCache>(Key{}, std::move(fileReader), logicAssets, std::move(clock));
  // Has to wait until a shared_ptr owns the cache, because addGroup calls shared_from_this, which
  // throws std::bad_weak_ptr inside a constructor.
  cache->progressManager_ = cache->addGroup(paths);
  return cache;
}

// The container is kept by address only, so it must outlive the cache. The master map alone is
// given a dispose function, through which its tables are disposed with their entries.
LeadingLogicAssetCache::LeadingLogicAssetCache(Key, std::shared_ptr<LogicFileReader> fileReader,
                                               const vavuzav::master::runtime::ILogicAssetContainer& logicAssets,
                                               std::shared_ptr<const lang::Clock> clock)
    : fileReader_(std::move(fileReader)),
      logicAssets_(&logicAssets),
      clock_(std::move(clock)),
      masterTables_(AssetMap<Table>::create(&LeadingLogicAssetCache::disposeMaster)),
      terrains_(AssetMap<Data>::create()),
      actions_(AssetMap<Program>::create()) {
  // A new cache may stand where a cache that has gone stood.
  masterChanged();
}

std::shared_ptr<common::progress::ProgressManager> LeadingLogicAssetCache::addGroup(const LeadingLogicAssetPaths& paths) {
  return LeadingLogicAssetCacheLoadingManager::start(shared_from_this(), paths)->progressManager();
}

void LeadingLogicAssetCache::setMasterTable(const MasterGroupAssetPath& path, Done callback) {
  if (disposed_) return callback();
  // Counted before the map is asked, so a request for a table already there counts as well: a
  // higher count means that tables may have changed, not that they did.
  masterChanged();
  // The entry is stored under path.key, while the read needs the class and the file list; the
  // lambda therefore copies the whole path and ignores the key it is passed.
  masterTables_->loadAsset(path.key, std::move(callback),
                           [reader = fileReader_, path](const std::string&, AssetMap<Table>::Arrival loaded) {
                             reader->readMasterFiles(path.clazz, path.filePaths, std::move(loaded));
                           });
}

void LeadingLogicAssetCache::setTerrain(const std::string& path, const std::optional<ActionDslContext>& context,
                                        AddAction addAction, Done callback) {
  if (disposed_) return callback();
  // The read may finish after the cache has gone, so the handler is given a weak pointer and does
  // not prolong the cache's life.
  std::weak_ptr<LeadingLogicAssetCache> self = weak_from_this();
  terrains_->loadAsset(path, std::move(callback),
                       [self, reader = fileReader_, context, addAction = std::move(addAction)](
                           const std::string& key, AssetMap<Data>::Arrival loaded) {
                         // The handler is shared because the reader's callback is a std::function,
                         // which must be copyable; the callback's copy keeps it alive until the
                         // data comes. The arrival callback moves into it, so the entry's
                         // completion now depends on the handler.
                         auto handler = std::make_shared<TerrainHandler>(self, addAction, std::move(loaded), context);
                         reader->readDataFile(key, "", [handler](Data data) { handler->readHandler(std::move(data)); });
                       });
}

void LeadingLogicAssetCache::setActionDsl(const std::string& key, const std::optional<ActionDslContext>& context,
                                          bool withoutView, AddAction addAction, Done callback) {
  if (disposed_) return callback();
  // A key such as "skill/fire:2" splits into the path "skill/fire" and element 2. The map is keyed
  // by the path alone, so keys that differ only in the element share one program entry.
  const std::string path = asset::path::ActionDslAssetKey::path(key);
  const lang::Int element = asset::path::ActionDslAssetKey::element(key);
  std::weak_ptr<LeadingLogicAssetCache> self = weak_from_this();
  // The element, the context and withoutView travel in the read lambda and not in the entry, so
  // they count for the request that starts the read.
  actions_->loadAsset(path, std::move(callback),
                      [self, reader = fileReader_, context, withoutView, element, addAction = std::move(addAction)](
                          const std::string& programPath, AssetMap<Program>::Arrival loaded) {
                        auto handler = std::make_shared<ActionDslHandler>(self, context, addAction, std::move(loaded),
                                                                          element, withoutView);
                        reader->readDataFile(programPath, ".action.dsl",
                                             [handler](Data data) { handler->readHandler(std::move(data)); });
                      });
}

void LeadingLogicAssetCache::setIntermediateDownloadFileList(const std::string& path, Done callback) {
  if (disposed_) return callback();
  // Made on the first request, so a null pointer means that no list was ever asked for;
  // existsIntermediateDownloadFile relies on that.
  if (!intermediateDownloadFileLists_) intermediateDownloadFileLists_ = AssetMap<Data>::create();
  intermediateDownloadFileLists_->loadAsset(
      path, std::move(callback), [reader = fileReader_](const std::string& key, AssetMap<Data>::Arrival loaded) {
        reader->readIntermediateDownloadFileList(key, std::move(loaded));
      });
}

// The directory is the path its list was loaded under. Only the presence of the name counts, not
// its value: a list with the one member "a.png" gives true for "a.png" and false for "b.png". An
// absent list or one that is not an object gives false.
bool LeadingLogicAssetCache::existsIntermediateDownloadFile(const std::string& directory,
                                                            const std::string& fileName) const {
  if (!intermediateDownloadFileLists_) return false;
  const Data list = intermediateDownloadFileLists_->getContent(directory);
  if (!list || list->kind() != registry::NodeKind::Object) return false;
  return list->member(fileName) != nullptr;
}

// Calls dropData on the tables but leaves their entries in the map, unlike dispose; terrains and
// programs are not touched.
void LeadingLogicAssetCache::clearCache() {
  for (const std::string& key : masterTables_->keys()) {
    if (const Table table = masterTables_->getContent(key)) table->dropData();
  }
}

// Handed to the master map at construction. An entry can have no table, hence the test.
void LeadingLogicAssetCache::disposeMaster(const std::string&, const Table& table) {
  if (table) table->dispose();
}

void LeadingLogicAssetCache::dispose() {
  // Raising the count lets code that remembers a table from this cache notice that it must look it
  // up again.
  masterChanged();
  masterTables_->dispose();
  actions_->dispose();
  terrains_->dispose();
  disposed_ = true;
}

}  // namespace vavuzav::asset::logic
