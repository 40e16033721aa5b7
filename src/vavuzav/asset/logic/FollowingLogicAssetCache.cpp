/*
 * Loads six kinds of logic asset by path and keeps each kind in a map of its own. A set of paths
 * goes through addGroup, whose queued tasks call set, which picks the kind's setter; the setter
 * asks the map to load the path and gives it a lambda that calls the file reader. Queued tasks
 * hold the cache weakly, and the read lambdas capture the reader instead of the cache. The shared
 * caches are consulted only while a set is being queued, so a direct setter call ignores them.
 * Once the cache is disposed, the setters run their completion and touch neither map nor reader.
 */
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "vavuzav/asset/logic/MovieLoadInput.hpp"
#include "vavuzav/asset/logic/TimelineLoadInput.hpp"
#include "vavuzav/asset/logic/UiDataLoadInput.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogPartsWithConfig.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/common/progress/MultiTask.hpp"
#include "vavuzav/online/serialize/CommandUnserializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/LayoutMembers.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace vavuzav::asset::logic {

namespace {
using ReplayRecord = common::data::battle::restore::BattleLogPartsWithConfig;
// Held as an optional so that nothing is built while the program's statics are initialised. The
// first initStatic fills it, and all caches then share the one reader.
std::optional<online::serialize::CommandUnserializer> replayReader_;

// The keys of the loaded entries with content, by key.
template <class C>
std::vector<std::string> loadedKeys(const AssetMap<C>& map) {
  // A key is kept only if its entry is usable and its content is not null, so callers may
  // dereference what getContent gives for it. isUsable has to be asked first, since getContent
  // raises on an entry that is still loading.
  std::vector<std::string> out;
  for (std::string& key : map.keys()) {
    if (map.isUsable(key) && map.getContent(key)) out.push_back(std::move(key));
  }
  // Sorting makes the result depend on the paths alone and not on the order in which the map lists
  // them: "b/x", "a/y" comes out as "a/y", "b/x".
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

// The test makes repeated calls harmless: the reader made first stays, and so do references to it
// already handed out.
void FollowingLogicAssetCache::initStatic() {
  if (!replayReader_) replayReader_.emplace(online::serialize::CommandUnserializer::forType(ReplayRecord::kTypeName, true));
}

// Filling first means the optional is never dereferenced while empty, even if start-up did not
// call initStatic.
const online::serialize::CommandUnserializer& FollowingLogicAssetCache::unserializer() {
  initStatic();
  return *replayReader_;
}

std::shared_ptr<FollowingLogicAssetCache> FollowingLogicAssetCache::create(
    std::shared_ptr<LogicFileReader> fileReader, const FollowingLogicAssetPaths& paths,
    std::vector<std::shared_ptr<FollowingLogicAssetCache>> shared, std::shared_ptr<const lang::Clock> clock) {
  auto cache = std::make_shared<FollowingLogicAssetCache>(Key{}, std::move(fileReader), std::move(shared),
                                                          std::move(clock));
  // This must follow make_shared: addGroup takes weak_from_this, which is empty during
  // construction, and every task would then find no cache and finish without loading.
  cache->progressManager_ = cache->addGroup(paths);
  return cache;
}

// Public only because make_shared has to reach it; the private Key leaves create as the way in.
FollowingLogicAssetCache::FollowingLogicAssetCache(Key, std::shared_ptr<LogicFileReader> fileReader,
                                                   std::vector<std::shared_ptr<FollowingLogicAssetCache>> shared,
                                                   std::shared_ptr<const lang::Clock> clock)
    : fileReader_(std::move(fileReader)), globalAssets_(std::move(shared)), clock_(std::move(clock)) {}

// Gives the progress of this batch alone. Only create stores one in progressManager_, so a caller
// adding a later group must keep the returned one to follow it.
std::shared_ptr<common::progress::ProgressManager> FollowingLogicAssetCache::addGroup(
    const FollowingLogicAssetPaths& paths) {
  auto batch = common::progress::MultiTask::create(clock_);
  // The rows fix the order of queueing. The pointers into the caller's lists are used only during
  // this call, since each task copies its path.
  const std::pair<Kind, const std::vector<std::string>*> lists[] = {
      {Kind::Movie, &paths.movie},
      {Kind::Ui, &paths.ui},
      {Kind::Timeline, &paths.timeline},
      {Kind::GachaConfig, &paths.gachaConfig},
      {Kind::BattleReplayLog, &paths.battleReplayLog},
      {Kind::BattleBallLog, &paths.battleBallLog},
  };
  // A task may wait for a later frame, and a strong pointer in it would keep a released cache
  // alive until then.
  std::weak_ptr<FollowingLogicAssetCache> self = weak_from_this();
  for (const auto& [kind, list] : lists) {
    for (const std::string& path : *list) {
      bool shared = false;
      // An entry still loading in a shared cache counts too, so this batch does not wait for it.
      // With movies "a" and "b" listed and "a" held by a shared cache, one task is added.
      for (const auto& other : globalAssets_) shared = shared || other->holds(kind, path);
      if (shared) continue;
      batch->add([self, kind = kind, path](std::function<void()> done) {
        if (auto cache = self.lock()) {
          cache->set(kind, path, std::move(done));
        } else {
          // The task must report itself done even when the cache has gone, or the batch's progress
          // would never complete.
          done();
        }
      });
    }
  }
  return batch->run();
}

bool FollowingLogicAssetCache::holds(Kind kind, const std::string& path) const {
  // The answer is per kind: a timeline held under a path does not stop a movie of the same path
  // from loading. There is no default case, which lets a compiler warn when a new kind is left
  // out.
  switch (kind) {
    case Kind::Movie: return movies_->exists(path);
    case Kind::Ui: return uiData_->exists(path);
    case Kind::Timeline: return timelines_->exists(path);
    case Kind::GachaConfig: return gachaConfig_->exists(path);
    case Kind::BattleReplayLog: return battleReplayLogs_->exists(path);
    case Kind::BattleBallLog: return battleBallLogs_->exists(path);
  }
  return false;
}

// Each case hands the completion on to exactly one setter. A new kind needs a case here, or its
// completion would be dropped and its batch left unfinished.
void FollowingLogicAssetCache::set(Kind kind, const std::string& path, Done completion) {
  switch (kind) {
    case Kind::Movie: return setMovie(path, std::move(completion));
    case Kind::Ui: return setUIData(path, std::move(completion));
    case Kind::Timeline: return setTimeline(path, std::move(completion));
    case Kind::GachaConfig: return setGachaConfig(path, std::move(completion));
    case Kind::BattleReplayLog: return setBattleReplayLog(path, std::move(completion));
    case Kind::BattleBallLog: return setBattleBallLog(path, std::move(completion));
  }
}

// Serves the three kinds kept as plain value trees. The read lambda captures the extension as a
// bare pointer, so it must be a literal or otherwise outlive the call.
void FollowingLogicAssetCache::setData(const std::shared_ptr<AssetMap<Data>>& map, const std::string& path,
                                       const char* extension, Done completion) {
  // The completion still runs, so that a caller waiting on it is not left hanging.
  if (disposed_) return completion();
  map->loadAsset(path, std::move(completion),
                 [reader = fileReader_, extension](const std::string& key, AssetMap<Data>::Arrival loaded) {
                   reader->readDataFile(key, extension, std::move(loaded));
                 });
}

void FollowingLogicAssetCache::setUIData(const std::string& path, Done completion) {
  setData(uiData_, path, ".ui", std::move(completion));
}
// The reader delivers a finished timeline here, so the map's arrival callback goes to it directly;
// movies work the same way.
void FollowingLogicAssetCache::setTimeline(const std::string& path, Done completion) {
  if (disposed_) return completion();
  timelines_->loadAsset(path, std::move(completion),
                        [reader = fileReader_](const std::string& key, AssetMap<Timeline>::Arrival loaded) {
                          reader->readTimelineFile(key, std::move(loaded));
                        });
}
void FollowingLogicAssetCache::setMovie(const std::string& path, Done completion) {
  if (disposed_) return completion();
  movies_->loadAsset(path, std::move(completion),
                     [reader = fileReader_](const std::string& key, AssetMap<Movie>::Arrival loaded) {
                       reader->readMovie(key, std::move(loaded));
                     });
}
void FollowingLogicAssetCache::setGachaConfig(const std::string& path, Done completion) {
  setData(gachaConfig_, path, ".gacha", std::move(completion));
}
void FollowingLogicAssetCache::setBattleBallLog(const std::string& path, Done completion) {
  setData(battleBallLogs_, path, ".ball", std::move(completion));
}

void FollowingLogicAssetCache::setBattleReplayLog(const std::string& path, Done completion) {
  if (disposed_) return completion();
  battleReplayLogs_->loadAsset(
      path, std::move(completion), [reader = fileReader_](const std::string& key, AssetMap<ReplayLog>::Arrival loaded) {
        // The reader delivers a value tree but the map stores typed records, so the arrival
        // callback is wrapped in a step that decodes first.
        reader->readDataFile(key, ".battle", [loaded = std::move(loaded)](Data data) {
          // Null data is decoded as this default tree, so a successful decode stores a record and
          // never null. It is const to match *data, which lets the conditional pick either one
          // without copying a tree.
          const registry::ValueTree empty;
          loaded(std::make_shared<const ReplayRecord>(unserializer().concrete<ReplayRecord>(data ? *data : empty)));
        });
      });
}

bool FollowingLogicAssetCache::listenLoadTimeline(const std::string& path, Done completion) {
  return timelines_->listenLoadAsset(path, std::move(completion));
}

// The completion owns the entrance and a copy of the path until it runs. The input carries the
// path as it was asked for, without ".ui".
void FollowingLogicAssetCache::loadUiData(const std::string& path, Entrance<UiDataLoadInput> entrance,
                                          lang::SourcePos pos) {
  setUIData(path, [entrance, path, pos] {
    entrance->ready(UiDataLoadInput{UiDataLoadInput::Complete{vavuzav::asset::path::UiAssetPath{path}}}, pos);
  });
}

// Shared by loading and listening, so both send the same input. It captures nothing of the cache
// and can run after the cache has gone.
FollowingLogicAssetCache::Done FollowingLogicAssetCache::timelineLoaded(const std::string& path,
                                                                        Entrance<TimelineLoadInput> entrance,
                                                                        lang::SourcePos pos) {
  return [entrance, path, pos] {
    entrance->ready(TimelineLoadInput{TimelineLoadInput::Complete{vavuzav::asset::path::TimelineAssetPath{path}}}, pos);
  };
}

void FollowingLogicAssetCache::loadTimeline(const std::string& path, Entrance<TimelineLoadInput> entrance,
                                            lang::SourcePos pos) {
  setTimeline(path, timelineLoaded(path, std::move(entrance), pos));
}

void FollowingLogicAssetCache::loadMovie(const std::string& path, Entrance<MovieLoadInput> entrance,
                                         lang::SourcePos pos) {
  setMovie(path, [entrance, path, pos] {
    entrance->ready(MovieLoadInput{MovieLoadInput::Complete{vavuzav::asset::path::MovieAssetPath{path}}}, pos);
  });
}

// On false the completion just built is discarded and the entrance hears nothing from this call,
// so the caller has to start a load itself.
bool FollowingLogicAssetCache::listenLoadTimeline(const std::string& path, Entrance<TimelineLoadInput> entrance,
                                                  lang::SourcePos pos) {
  return listenLoadTimeline(path, timelineLoaded(path, std::move(entrance), pos));
}

std::vector<FollowingLogicAssetCache::Timeline> FollowingLogicAssetCache::getAllTimelines() const {
  using velmiro::animation::parts::LayoutMembers;
  using velmiro::animation::parts::LayoutWhere;
  std::vector<Timeline> out;
  for (const std::string& key : loadedKeys(*movies_)) movies_->getContent(key)->getAllTimelines(out);
  for (const std::string& key : loadedKeys(*timelines_)) out.push_back(timelines_->getContent(key));
  for (const std::string& key : loadedKeys(*uiData_)) {
    // The local pointer keeps the layout alive while the loop below uses references into its tree.
    const Data layout = uiData_->getContent(key);
    const registry::ValueTree* timelines = layout->member("timelines");
    if (timelines == nullptr) continue;
    const std::string file = key + ".ui";
    const LayoutWhere at = LayoutWhere::root(file, "timelines");
    // Repeated names are told apart by the address of their value, so members a, b, a give b's
    // timeline and then the second a's.
    for (const auto& [name, value] : LayoutMembers::object(*timelines, at).asObject()) {
      // A name given twice counts once, with its last value.
      if (timelines->member(name) != &value) continue;
      const LayoutWhere memberAt = at.member(name);
      // Built anew on each call, unlike the loaded timelines above, which are the cache's own
      // shared objects.
      out.push_back(std::make_shared<velmiro::timeline::PlayheadTimeline>(value, memberAt));
    }
  }
  return out;
}

void FollowingLogicAssetCache::dispose() {
  uiData_->dispose();
  timelines_->dispose();
  movies_->dispose();
  gachaConfig_->dispose();
  battleReplayLogs_->dispose();
  battleBallLogs_->dispose();
  // Nothing sets this back, so a disposed cache stays so. The map objects themselves remain, and
  // the shared caches are left alone.
  disposed_ = true;
}

}  // namespace vavuzav::asset::logic
