#pragma once
// One asset group's leading logic assets: master tables (by master path),
// terrain maps and action programs (by path; a program's load key,
// "path:element", is not its cache key) and remote file lists. Loads run in
// waves (LeadingLogicAssetCacheLoadingManager), one load per addGroup; the
// terrain and program walks read master tables through the owning
// container, so they see every loaded group's tables.
//
// Every file is read at most once per key while its entry lives; a second
// request waits for the first. After dispose every request completes at
// once without reading, and a file that arrives after it is released (a
// master table's source closed) without its waiters running.
// Lookups answer null for an absent key and raise ClientError 8002 for an
// entry still loading, 8000 for a disposed one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Clock.hpp"
#include "vavuzav/asset/AssetCache.hpp"
#include "vavuzav/asset/AssetMap.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetPaths.hpp"
#include "vavuzav/asset/logic/LogicFileReader.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::battle::action::dsl {
struct ActionDsl;
}

namespace vavuzav::asset::logic {

class LeadingLogicAssetCache final : public AssetCache, public std::enable_shared_from_this<LeadingLogicAssetCache> {
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LeadingLogicAssetCache";
  using Table = std::shared_ptr<vavuzav::master::runtime::MasterTable>;
  using Data = std::shared_ptr<const registry::ValueTree>;
  using Program = std::shared_ptr<const battle::action::dsl::ActionDsl>;
  using Done = std::function<void()>;
  using AddAction = std::function<void(const std::string& key, bool withoutView)>;

  // Starts loading the set at once. `logicAssets` is the owning container
  // (it outlives the cache); `shared` are the caches of the global groups,
  // accepted and not used: every entry of the set is loaded here.
  static std::shared_ptr<LeadingLogicAssetCache> create(std::shared_ptr<LogicFileReader> fileReader,
                                                        const LeadingLogicAssetPaths& paths,
                                                        std::vector<std::shared_ptr<LeadingLogicAssetCache>> shared,
                                                        const vavuzav::master::runtime::ILogicAssetContainer& logicAssets,
                                                        std::shared_ptr<const lang::Clock> clock);
  LeadingLogicAssetCache(Key, std::shared_ptr<LogicFileReader> fileReader,
                         const vavuzav::master::runtime::ILogicAssetContainer& logicAssets,
                         std::shared_ptr<const lang::Clock> clock);

  // Loads a further set into this cache; the progress of its waves.
  std::shared_ptr<common::progress::ProgressManager> addGroup(const LeadingLogicAssetPaths& paths);
  // The progress of the load the cache was created with.
  const std::shared_ptr<common::progress::ProgressManager>& progressManager() const noexcept { return progressManager_; }

  // Load requests: the callback runs once the entry is loaded (at once when
  // it is, or when the cache is disposed).
  void setMasterTable(const MasterGroupAssetPath& path, Done callback);
  void setTerrain(const std::string& path, const std::optional<ActionDslContext>& context, AddAction addAction,
                  Done callback);
  void setActionDsl(const std::string& key, const std::optional<ActionDslContext>& context, bool withoutView,
                    AddAction addAction, Done callback);
  void setIntermediateDownloadFileList(const std::string& path, Done callback);

  bool isUsableTerrain(const std::string& path) const { return terrains_->isUsable(path); }
  bool isUsableActionDsl(const std::string& path) const { return actions_->isUsable(path); }
  Data getTerrain(const std::string& path) const { return terrains_->getContent(path); }
  Program getActionDsl(const std::string& path) const { return actions_->getContent(path); }
  // The table under the master path.
  Table getMasterTable(const std::string& path) const { return masterTables_->getContent(path); }
  // Whether the loaded remote list of the directory names the file; false
  // when no list of the directory was requested.
  bool existsIntermediateDownloadFile(const std::string& directory, const std::string& fileName) const;

  // Drops the decoded rows of every loaded table (their sources stay open).
  void clearCache();
  void dispose() override;
  bool disposed() const noexcept { return disposed_; }

  // A count of the changes of any cache that can change what a lookup of
  // a master table finds (a cache made, a table's load requested, a cache
  // disposed): a container may keep what it found while the count and its
  // lists of caches stay. A table's arrival is not counted: until then a
  // lookup that reaches its entry fails (still loading).
  static std::uint64_t masterChanges() noexcept;

  const vavuzav::master::runtime::ILogicAssetContainer& logicAssets() const noexcept { return *logicAssets_; }
  const std::shared_ptr<LogicFileReader>& fileReader() const noexcept { return fileReader_; }
  const std::shared_ptr<const lang::Clock>& clock() const noexcept { return clock_; }

 private:
  static void disposeMaster(const std::string& key, const Table& table);
  static void masterChanged() noexcept;

  std::shared_ptr<LogicFileReader> fileReader_;
  const vavuzav::master::runtime::ILogicAssetContainer* logicAssets_;
  std::shared_ptr<const lang::Clock> clock_;
  std::shared_ptr<AssetMap<Table>> masterTables_;
  std::shared_ptr<AssetMap<Data>> terrains_;
  std::shared_ptr<AssetMap<Program>> actions_;
  std::shared_ptr<AssetMap<Data>> intermediateDownloadFileLists_;
  std::shared_ptr<common::progress::ProgressManager> progressManager_;
  bool disposed_ = false;
};

}  // namespace vavuzav::asset::logic
