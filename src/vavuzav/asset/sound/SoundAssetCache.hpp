#pragma once
// The sound layer's cache of one asset group: its sound effects and voices
// (one map) and its background music, each loaded from the MP3 file of its
// path with its playback values from the sound tables.
//
// A group's record is loaded as it is made: a path that a global group's
// cache has in any state is skipped; a sound-effect row wins over a voice
// row (volume, start second, not a voice, priority); a voice without a row
// takes its path pattern's volume (0, voice, 50); a BGM path must have its
// row (the master map's 8601 otherwise). The three tables must be loaded
// before any cache is made, even for empty lists. Starts are spread over
// frames by a batch.
//
// A voice never played on this build completes at once and gets no entry.
// Disposal is final: set operations then call back at once and load
// nothing; reads in flight and batch tasks started later call nobody, so
// a disposed cache's progress may never complete. A sound file that cannot
// be read is reported by the file reader and its entry stays loading.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/asset/AssetCache.hpp"
#include "vavuzav/asset/AssetMap.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/group/SoundAssetPaths.hpp"
#include "vavuzav/sound/BgmResource.hpp"
#include "vavuzav/sound/SoundEffectResource.hpp"
#include "vavuzav/sound/SoundEffectValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::progress {
class ProgressManager;
}

namespace vavuzav::asset::sound {

class SoundAssetCache final : public AssetCache, public std::enable_shared_from_this<SoundAssetCache> {
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.sound.SoundAssetCache";
  using Done = std::function<void()>;
  using SoundEffectPtr = std::shared_ptr<vavuzav::sound::SoundEffectResource>;
  using BgmPtr = std::shared_ptr<vavuzav::sound::BgmResource>;

  // The load of one sound: reads the file of its path and hands the map a
  // new resource of (sound, path, values), unless the cache is disposed or
  // gone by then.
  template <class Values, class Resource>
  class Builder : public std::enable_shared_from_this<Builder<Values, Resource>> {
   public:
    using Handler = std::function<void(std::shared_ptr<Resource>)>;
    Builder(std::weak_ptr<const SoundAssetCache> cache, std::shared_ptr<file::FileReader> fileReader, Values values)
        : cache_(std::move(cache)), fileReader_(std::move(fileReader)), values_(std::move(values)) {}

    void read(const std::string& path, Handler completeHandler) {
      if (cacheDisposed()) return;
      path_ = path;
      completeHandler_ = std::move(completeHandler);
      fileReader_->readSoundFile(path, [self = this->shared_from_this()](std::shared_ptr<platform::media::Sound> sound) {
        self->onComplete(std::move(sound));
      });
    }
    void onComplete(std::shared_ptr<platform::media::Sound> sound) {
      if (cacheDisposed()) return;
      Handler handler = std::move(completeHandler_);
      handler(std::make_shared<Resource>(std::move(sound), path_, values_));
    }

   private:
    bool cacheDisposed() const {
      const auto cache = cache_.lock();
      return !cache || cache->disposed();
    }
    std::weak_ptr<const SoundAssetCache> cache_;
    std::shared_ptr<file::FileReader> fileReader_;
    Values values_;
    std::string path_;
    Handler completeHandler_;
  };
  using SoundEffectBuilder = Builder<vavuzav::sound::SoundEffectValues, vavuzav::sound::SoundEffectResource>;
  using BgmBuilder = Builder<vavuzav::master::generated::BgmAssetValues, vavuzav::sound::BgmResource>;

  // Makes the cache and starts loading the record.
  static std::shared_ptr<SoundAssetCache> create(std::shared_ptr<file::FileReader> fileReader,
                                                 const group::SoundAssetPaths& record,
                                                 std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> logicAssets,
                                                 std::vector<std::shared_ptr<SoundAssetCache>> globalAssets,
                                                 std::shared_ptr<const lang::Clock> clock);
  SoundAssetCache(Key, std::shared_ptr<file::FileReader> fileReader,
                  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> logicAssets,
                  std::vector<std::shared_ptr<SoundAssetCache>> globalAssets, std::shared_ptr<const lang::Clock> clock);
  ~SoundAssetCache() override;

  const std::shared_ptr<common::progress::ProgressManager>& progressManager() const noexcept { return progressManager_; }
  bool disposed() const noexcept { return disposed_; }

  // Queues the loads of the record; its progress.
  std::shared_ptr<common::progress::ProgressManager> addGroup(const group::SoundAssetPaths& record);

  void setVoice(const std::string& path, double volume, Done done);
  void setSoundEffect(const std::string& path, double volume, double startSecond, lang::Int priority, Done done);
  void setBgm(const std::string& path, const vavuzav::master::generated::BgmAssetValues& row, Done done);

  bool isSoundEffectUsable(const std::string& path) const;
  // Null without an entry; 8002 while loading, 8000 once disposed.
  SoundEffectPtr getSoundEffect(const std::string& path) const { return soundEffects_->getContent(path); }
  BgmPtr getBgm(const std::string& path) const { return bgms_->getContent(path); }
  bool hasSoundEffectEntry(const std::string& path) const { return soundEffects_->exists(path); }
  bool hasBgmEntry(const std::string& path) const { return bgms_->exists(path); }

  void dispose() override;

 private:
  std::shared_ptr<file::FileReader> fileReader_;
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> logicAssets_;
  std::vector<std::shared_ptr<SoundAssetCache>> globalAssets_;
  std::shared_ptr<const lang::Clock> clock_;
  std::shared_ptr<AssetMap<SoundEffectPtr>> soundEffects_ = AssetMap<SoundEffectPtr>::create();
  std::shared_ptr<AssetMap<BgmPtr>> bgms_ = AssetMap<BgmPtr>::create();
  std::shared_ptr<common::progress::ProgressManager> progressManager_;
  jp::tenu::util::Note note_{{vavuzav::NoteTag::Asset}};
  bool disposed_ = false;
};

}  // namespace vavuzav::asset::sound
