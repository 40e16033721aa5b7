/*
 * Drives one load by chaining batches. The first holds tables, terrains and file lists, and its
 * completion calls resolve, which sends the queued programs as a batch whose completion calls
 * resolve again. While a batch runs, the walks report programs through addAction, which fills the
 * queues that the next resolve empties. The load ends when resolve finds both queues empty.
 */
#include "vavuzav/asset/logic/LeadingLogicAssetCacheLoadingManager.hpp"

#include <utility>

#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/common/progress/MultiTask.hpp"

namespace vavuzav::asset::logic {

namespace {
constexpr lang::Int kFirstWave = 0;
constexpr lang::Int kProgramWaves = 1;
}  // namespace

std::shared_ptr<LeadingLogicAssetCacheLoadingManager> LeadingLogicAssetCacheLoadingManager::start(
    std::shared_ptr<LeadingLogicAssetCache> cache, const LeadingLogicAssetPaths& paths) {
  // The manager must be owned by a shared pointer before the first wave starts, because
  // startFirstWave calls shared_from_this. The caller keeps its own reference to the cache during
  // this call: the one passed in is moved away and the manager holds the cache weakly.
  auto manager = std::make_shared<LeadingLogicAssetCacheLoadingManager>(Key{}, std::move(cache), paths);
  manager->startFirstWave(paths);
  return manager;
}

LeadingLogicAssetCacheLoadingManager::LeadingLogicAssetCacheLoadingManager(Key,
                                                                           std::shared_ptr<LeadingLogicAssetCache> cache,
                                                                           const LeadingLogicAssetPaths& paths)
    : assetCache_(std::move(cache)),
      addActionDslHandler_(paths.addActionDslHandler),
      actionDslContext_(paths.actionDslContext),
      progressManager_(common::progress::ProgressManager::create(
          {{kFirstWave, kFirstWaveWeight}, {kProgramWaves, kProgramWavesWeight}})),
      unresolvedAssetDsl_(paths.action),
      unresolvedAssetDslWithoutView_(paths.actionWithoutView) {}

LeadingLogicAssetPaths::ActionRecorder LeadingLogicAssetCacheLoadingManager::addActionCallback() {
  // The callback owns the manager, so a walk that still holds it can report programs after start's
  // caller has let go.
  return [self = shared_from_this()](const std::string& key, bool withoutView) { self->addAction(key, withoutView); };
}

void LeadingLogicAssetCacheLoadingManager::startFirstWave(const LeadingLogicAssetPaths& paths) {
  auto cache = assetCache_.lock();
  auto batch = common::progress::MultiTask::create(cache->clock());
  for (const MasterGroupAssetPath& master : paths.master) {
    batch->add([cache, master](std::function<void()> done) { cache->setMasterTable(master, std::move(done)); });
  }
  for (const std::string& terrain : paths.terrain) {
    batch->add([cache, terrain, context = actionDslContext_, add = addActionCallback()](std::function<void()> done) {
      cache->setTerrain(terrain, context, add, std::move(done));
    });
  }
  if (paths.intermediateDownloadFileLists) {
    for (const std::string& list : *paths.intermediateDownloadFileLists) {
      batch->add([cache, list](std::function<void()> done) {
        cache->setIntermediateDownloadFileList(list, std::move(done));
      });
    }
  }
  auto progress = batch->run();
  // With five requests in the batch, each completed one adds 0.9 / 5 = 0.18 to the whole.
  progressManager_->attachChild(kFirstWave, progress);
  progress->waitCompleteImpl().addCompleteHandler([self = shared_from_this()] { self->resolve(); });
}

// If the set names program A and A names B, the first call loads A, the second loads B and the
// third completes the progress, with programWaves_ at 2.
void LeadingLogicAssetCacheLoadingManager::resolve() {
  if (unresolvedAssetDsl_.empty() && unresolvedAssetDslWithoutView_.empty()) {
    progressManager_->complete(kProgramWaves);
    return;
  }
  auto cache = assetCache_.lock();
  if (!cache) return;  // the cache has gone: nothing will load any more
  ++programWaves_;
  auto batch = common::progress::MultiTask::create(cache->clock());
  // The queues are emptied before the batch runs, so what its walks find waits for the next wave
  // and nothing is sent again.
  const std::vector<std::string> withView = std::exchange(unresolvedAssetDsl_, {});
  const std::vector<std::string> withoutView = std::exchange(unresolvedAssetDslWithoutView_, {});
  for (const std::string& key : withView) {
    // Marked before the batch runs, so a program that names itself or another of this wave with
    // the same flag is not queued again; cycles therefore end.
    loadedAssetDsl_.insert(key);
    batch->add([cache, key, context = actionDslContext_, add = addActionCallback()](std::function<void()> done) {
      cache->setActionDsl(key, context, false, add, std::move(done));
    });
  }
  for (const std::string& key : withoutView) {
    loadedAssetDslWithoutView_.insert(key);
    batch->add([cache, key, context = actionDslContext_, add = addActionCallback()](std::function<void()> done) {
      cache->setActionDsl(key, context, true, add, std::move(done));
    });
  }
  batch->run()->waitCompleteImpl().addCompleteHandler([self = shared_from_this()] { self->resolve(); });
}

void LeadingLogicAssetCacheLoadingManager::addAction(const std::string& key, bool withoutView) {
  auto& seen = withoutView ? loadedAssetDslWithoutView_ : loadedAssetDsl_;
  auto& pending = withoutView ? unresolvedAssetDslWithoutView_ : unresolvedAssetDsl_;
  // The two flags are kept apart: one key can be queued once with view and once without.
  if (!seen.insert(key).second) return;
  pending.push_back(key);
  if (addActionDslHandler_) addActionDslHandler_(key, withoutView);
}

}  // namespace vavuzav::asset::logic
