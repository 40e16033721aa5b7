/*
 * Turns a group's lists of sound paths into load tasks and keeps the loaded sounds in two maps.
 * addGroup picks the playback values from the master tables while queueing; the batch later starts
 * each task, which calls the set method for its kind of sound. That method makes a builder and
 * gives it to the map's loadAsset, and the builder reads the file and hands back the finished
 * resource. Tasks and builders hold the cache weakly, and the disposed flag stops late work from
 * reaching the maps.
 */
#include "vavuzav/asset/sound/SoundAssetCache.hpp"

#include "vavuzav/asset/path/SoundEffectAssetPathTools.hpp"
#include "vavuzav/common/progress/MultiTask.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::sound {

using vavuzav::master::generated::BgmAssetTable;
using vavuzav::master::generated::BgmAssetValues;
using vavuzav::master::generated::SoundEffectAssetTable;
using vavuzav::master::generated::VoiceAssetTable;
using vavuzav::sound::SoundEffectValues;

std::shared_ptr<SoundAssetCache> SoundAssetCache::create(
    std::shared_ptr<file::FileReader> fileReader, const group::SoundAssetPaths& record,
    std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> logicAssets,
    std::vector<std::shared_ptr<SoundAssetCache>> globalAssets, std::shared_ptr<const lang::Clock> clock) {
  auto cache = std::make_shared<SoundAssetCache>(Key{}, std::move(fileReader), std::move(logicAssets),
                                                 std::move(globalAssets), std::move(clock));
  // addGroup uses weak_from_this(), which is empty until a shared_ptr owns the cache, so the first
  // load is queued here and not in the constructor.
  cache->progressManager_ = cache->addGroup(record);
  return cache;
}

SoundAssetCache::SoundAssetCache(Key, std::shared_ptr<file::FileReader> fileReader,
                                 std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> logicAssets,
                                 std::vector<std::shared_ptr<SoundAssetCache>> globalAssets,
                                 std::shared_ptr<const lang::Clock> clock)
    : fileReader_(std::move(fileReader)),
      logicAssets_(std::move(logicAssets)),
      globalAssets_(std::move(globalAssets)),
      clock_(std::move(clock)) {}

SoundAssetCache::~SoundAssetCache() = default;

std::shared_ptr<common::progress::ProgressManager> SoundAssetCache::addGroup(const group::SoundAssetPaths& record) {
  auto batch = common::progress::MultiTask::create(clock_);
  const std::weak_ptr<SoundAssetCache> weak = weak_from_this();
  // A task the batch starts after the cache has gone completes nobody.
  const auto task = [weak](auto&& start) {
    // The weak pointer is locked when the batch starts the task: waiting tasks do not keep the
    // cache alive, while self keeps it alive for the length of the call.
    return [weak, start = std::forward<decltype(start)>(start)](std::function<void()> done) {
      if (const auto self = weak.lock()) start(*self, std::move(done));
    };
  };
  // Asks the global caches alone. A path this cache already has is queued again and left to
  // loadAsset.
  const auto heldGlobally = [this](auto has) {
    for (const auto& g : globalAssets_) {
      if (has(*g)) return true;
    }
    return false;
  };

  const auto voices = logicAssets_->getMasterTable<VoiceAssetTable>();
  const auto effects = logicAssets_->getMasterTable<SoundEffectAssetTable>();
  for (const std::string& path : record.soundEffect) {
    if (heldGlobally([&](const SoundAssetCache& g) { return g.hasSoundEffectEntry(path); })) continue;
    if (const auto row = effects->get_data().getOption(path); row.isSome()) {
      const auto& v = *row.get();
      // The values are copied into the task because it runs after this loop has moved on; the row
      // itself is not needed by then.
      batch->add(task([path, volume = v.volume, start = v.start_second, priority = v.priority](
                          SoundAssetCache& c, std::function<void()> done) {
        c.setSoundEffect(path, volume, start, priority, std::move(done));
      }));
    } else if (const auto voice = voices->get_data().getOption(path); voice.isSome()) {
      batch->add(task([path, volume = voice.get()->volume](SoundAssetCache& c, std::function<void()> done) {
        c.setVoice(path, volume, std::move(done));
      }));
    } else {
      // The volume is worked out now, at queueing, and travels with the task like a table value.
      batch->add(task([path, volume = path::SoundEffectAssetPathTools::resolveVoiceVolume(path)](
                          SoundAssetCache& c, std::function<void()> done) { c.setVoice(path, volume, std::move(done)); }));
    }
  }

  const auto bgmTable = logicAssets_->getMasterTable<BgmAssetTable>();
  for (const std::string& path : record.bgm) {
    if (heldGlobally([&](const SoundAssetCache& g) { return g.hasBgmEntry(path); })) continue;
    // Every BGM a group lists has its row: a missing one fails here (8601).
    const BgmAssetValues row = *bgmTable->get_data().get(path);
    batch->add(task([path, row](SoundAssetCache& c, std::function<void()> done) { c.setBgm(path, row, std::move(done)); }));
  }
  // Reached when all paths have been queued; a missing BGM row throws before this, so the batch is
  // then not run at all.
  return batch->run();
}

void SoundAssetCache::setVoice(const std::string& path, double volume, Done done) {
  // Before the disposal test: such a voice is never read, disposed or not.
  if (config::core::DevConfig::noPlayVoice(path)) {
    // Without an entry, hasSoundEffectEntry stays false for this path, so a group that relies on
    // this cache as a global one does not skip it.
    done();
    note_.debug(" setVoice " + path);
    return;
  }
  if (disposed_) {
    done();
    return;
  }
  // A builder stores one path and one handler, so each call makes its own. The loader lambda
  // shares ownership of it, and the builder's own callback keeps it alive while the file is read.
  auto builder = std::make_shared<SoundEffectBuilder>(
      weak_from_this(), fileReader_, SoundEffectValues(volume, 0, true, SoundEffectValues::kVoicePriority));
  soundEffects_->loadAsset(path, std::move(done),
                           [builder](const std::string& key, AssetMap<SoundEffectPtr>::Arrival loaded) {
                             builder->read(key, std::move(loaded));
                           });
}

void SoundAssetCache::setSoundEffect(const std::string& path, double volume, double startSecond, lang::Int priority,
                                     Done done) {
  if (disposed_) {
    done();
    return;
  }
  // Differs from a voice in that the start second and priority come from the caller and the voice
  // flag is false.
  auto builder = std::make_shared<SoundEffectBuilder>(weak_from_this(), fileReader_,
                                                      SoundEffectValues(volume, startSecond, false, priority));
  soundEffects_->loadAsset(path, std::move(done),
                           [builder](const std::string& key, AssetMap<SoundEffectPtr>::Arrival loaded) {
                             builder->read(key, std::move(loaded));
                           });
}

void SoundAssetCache::setBgm(const std::string& path, const BgmAssetValues& row, Done done) {
  // The callback still runs, so a batch waiting for this task can go on although nothing is
  // loaded.
  if (disposed_) {
    done();
    return;
  }
  auto builder = std::make_shared<BgmBuilder>(weak_from_this(), fileReader_, row);
  bgms_->loadAsset(path, std::move(done), [builder](const std::string& key, AssetMap<BgmPtr>::Arrival loaded) {
    builder->read(key, std::move(loaded));
  });
}

// True for a finished load alone: an entry still loading has a state but another kind. Unlike
// getSoundEffect, this gives false for such an entry where that one raises 8002.
bool SoundAssetCache::isSoundEffectUsable(const std::string& path) const {
  const auto* state = soundEffects_->state(path);
  return state != nullptr && state->kind == AssetMap<SoundEffectPtr>::Kind::Loaded;
}

void SoundAssetCache::dispose() {
  bgms_->dispose();
  soundEffects_->dispose();
  // The set methods and the builders test this flag. A file that arrives afterwards is dropped in
  // onComplete before a resource is made.
  disposed_ = true;
}

}  // namespace vavuzav::asset::sound
