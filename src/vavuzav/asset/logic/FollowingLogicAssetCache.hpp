#pragma once
// One asset group's following logic assets, loaded after its leading phase:
// UI layouts (".ui"), timelines (".timeline"), movies (".movie"), gacha
// configurations (".gacha"), battle replay logs (".battle", read as typed
// records with enumerations by index) and ball logs (".ball"). A path that
// one of the shared caches (those of the global groups) holds in any state
// is not loaded again; a path asked for twice here is read once.
//
// Timelines are kept as PlayheadTimeline, movies as MovieAnimationSource
// (read by the file reader); getAllTimelines gathers, for the sounds they
// name, the loaded movies' timelines with their clips', the loaded
// timelines, then one new timeline per member of each loaded UI layout's
// `timelines`.
//
// Lookups answer null for an absent path and raise ClientError 8002 for an
// entry still loading, 8000 for a disposed one. After dispose every request
// completes at once without reading, and data arriving later is dropped
// without its waiters running.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Clock.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/asset/AssetCache.hpp"
#include "vavuzav/asset/AssetMap.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetPaths.hpp"
#include "vavuzav/asset/logic/LogicFileReader.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"

namespace vavuzav::common::data::battle::restore {
struct BattleLogPartsWithConfig;
}
namespace vavuzav::online::serialize {
class CommandUnserializer;
}
namespace vavuzav::context::input {
template <class In>
class HookEntrance;
}
namespace velmiro::timeline {
class PlayheadTimeline;
}
namespace velmiro::animation::parts {
class MovieAnimationSource;
}

namespace vavuzav::asset::logic {

struct UiDataLoadInput;
struct TimelineLoadInput;
struct MovieLoadInput;

class FollowingLogicAssetCache final : public AssetCache,
                                       public std::enable_shared_from_this<FollowingLogicAssetCache> {
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.FollowingLogicAssetCache";
  using Data = std::shared_ptr<const registry::ValueTree>;
  using ReplayLog = std::shared_ptr<const common::data::battle::restore::BattleLogPartsWithConfig>;
  using Timeline = LogicFileReader::Timeline;
  using Movie = LogicFileReader::Movie;
  using Done = std::function<void()>;

  static std::shared_ptr<FollowingLogicAssetCache> create(std::shared_ptr<LogicFileReader> fileReader,
                                                          const FollowingLogicAssetPaths& paths,
                                                          std::vector<std::shared_ptr<FollowingLogicAssetCache>> shared,
                                                          std::shared_ptr<const lang::Clock> clock);
  FollowingLogicAssetCache(Key, std::shared_ptr<LogicFileReader> fileReader,
                           std::vector<std::shared_ptr<FollowingLogicAssetCache>> shared,
                           std::shared_ptr<const lang::Clock> clock);

  // Queues the set's loads (movies, UI, timelines, gacha configurations,
  // replay logs, ball logs; each list in order), spread over frames; their
  // progress, complete at once when nothing was queued.
  std::shared_ptr<common::progress::ProgressManager> addGroup(const FollowingLogicAssetPaths& paths);
  const std::shared_ptr<common::progress::ProgressManager>& progressManager() const noexcept { return progressManager_; }

  void setUIData(const std::string& path, Done completion);
  void setTimeline(const std::string& path, Done completion);
  void setMovie(const std::string& path, Done completion);
  void setGachaConfig(const std::string& path, Done completion);
  void setBattleReplayLog(const std::string& path, Done completion);
  void setBattleBallLog(const std::string& path, Done completion);
  // Attaches the completion to a timeline loading or loaded here, without
  // starting a load (run at once when loaded); false when there is none,
  // or when it is disposed or marked for disposal.
  bool listenLoadTimeline(const std::string& path, Done completion);

  // The same loads telling the game logic: when the path is loaded (at once
  // on a disposed cache) the entrance gets the kind's ready input
  // Complete(path) with the caller's position.
  template <class In>
  using Entrance = std::shared_ptr<context::input::HookEntrance<In>>;
  void loadUiData(const std::string& path, Entrance<UiDataLoadInput> entrance,
                  lang::SourcePos pos = lang::SourcePos::here());
  void loadTimeline(const std::string& path, Entrance<TimelineLoadInput> entrance,
                    lang::SourcePos pos = lang::SourcePos::here());
  void loadMovie(const std::string& path, Entrance<MovieLoadInput> entrance,
                 lang::SourcePos pos = lang::SourcePos::here());
  bool listenLoadTimeline(const std::string& path, Entrance<TimelineLoadInput> entrance,
                          lang::SourcePos pos = lang::SourcePos::here());
  static Done timelineLoaded(const std::string& path, Entrance<TimelineLoadInput> entrance, lang::SourcePos pos);

  // Whether there is a timeline entry for the path, in any state.
  bool hasTimelineEntry(const std::string& path) const { return timelines_->exists(path); }

  bool isUsableUiData(const std::string& path) const { return uiData_->isUsable(path); }
  bool isUsableTimeline(const std::string& path) const { return timelines_->isUsable(path); }
  bool isUsableMovie(const std::string& path) const { return movies_->isUsable(path); }
  bool isUsableGachaConfig(const std::string& path) const { return gachaConfig_->isUsable(path); }
  bool isUsableBattleReplayLog(const std::string& path) const { return battleReplayLogs_->isUsable(path); }
  bool isUsableBattleBallLog(const std::string& path) const { return battleBallLogs_->isUsable(path); }

  Data getUiData(const std::string& path) const { return uiData_->getContent(path); }
  Timeline getTimeline(const std::string& path) const { return timelines_->getContent(path); }
  Movie getMovie(const std::string& path) const { return movies_->getContent(path); }
  Data getGachaConfig(const std::string& path) const { return gachaConfig_->getContent(path); }
  ReplayLog getBattleReplayLog(const std::string& path) const { return battleReplayLogs_->getContent(path); }
  Data getBattleBallLog(const std::string& path) const { return battleBallLogs_->getContent(path); }

  // The loaded movies' own timelines each followed by its clips', then the
  // loaded timelines, then a new timeline of every member of each loaded
  // UI layout's `timelines` (none without it); each kind by path.
  std::vector<Timeline> getAllTimelines() const;

  void dispose() override;
  bool disposed() const noexcept { return disposed_; }

  // The reader of replay logs (enumerations by index), made at start-up
  // (initStatic; its type lookup is the first, which builds the type
  // registry) or, in a program that skips start-up, on first use.
  static const online::serialize::CommandUnserializer& unserializer();
  static void initStatic();

 private:
  enum class Kind { Movie, Ui, Timeline, GachaConfig, BattleReplayLog, BattleBallLog };
  // Whether this cache has an entry of the kind for the path, in any state.
  bool holds(Kind kind, const std::string& path) const;
  void set(Kind kind, const std::string& path, Done completion);
  void setData(const std::shared_ptr<AssetMap<Data>>& map, const std::string& path, const char* extension,
               Done completion);

  std::shared_ptr<LogicFileReader> fileReader_;
  std::vector<std::shared_ptr<FollowingLogicAssetCache>> globalAssets_;
  std::shared_ptr<const lang::Clock> clock_;
  std::shared_ptr<AssetMap<Data>> uiData_ = AssetMap<Data>::create();
  std::shared_ptr<AssetMap<Timeline>> timelines_ = AssetMap<Timeline>::create();
  std::shared_ptr<AssetMap<Movie>> movies_ = AssetMap<Movie>::create();
  std::shared_ptr<AssetMap<Data>> gachaConfig_ = AssetMap<Data>::create();
  std::shared_ptr<AssetMap<ReplayLog>> battleReplayLogs_ = AssetMap<ReplayLog>::create();
  std::shared_ptr<AssetMap<Data>> battleBallLogs_ = AssetMap<Data>::create();
  std::shared_ptr<common::progress::ProgressManager> progressManager_;
  bool disposed_ = false;
};

}  // namespace vavuzav::asset::logic
