#pragma once
// One load of a leading path set into a leading cache, in waves: first
// everything but programs (master tables, then terrains, then remote file
// lists, in one batch), then the set's programs, then the programs found
// while reading those, and so on until a wave finds nothing new. Progress:
// the first wave weighs 0.9 (its completed requests over its requests),
// the program waves together 0.1, credited when a wave finds nothing.
//
// A key found by a walk is queued once per flag (with view / without view)
// for the rest of the load and reported to the builder's recorder when it
// is new; the set's own keys enter the seen sets only when the first
// program wave starts. Programs found in a wave load in a later wave.
// A request that never completes (a missing file, a failed walk, a
// disposed cache) leaves the load in its wave: there is no time-out here.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "vavuzav/asset/logic/LeadingLogicAssetPaths.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"

namespace vavuzav::asset::logic {

class LeadingLogicAssetCache;

class LeadingLogicAssetCacheLoadingManager final
    : public std::enable_shared_from_this<LeadingLogicAssetCacheLoadingManager> {
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LeadingLogicAssetCacheLoadingManager";
  static constexpr double kFirstWaveWeight = 0.9;
  static constexpr double kProgramWavesWeight = 0.1;

  // Starts the first wave at once.
  static std::shared_ptr<LeadingLogicAssetCacheLoadingManager> start(std::shared_ptr<LeadingLogicAssetCache> cache,
                                                                     const LeadingLogicAssetPaths& paths);
  LeadingLogicAssetCacheLoadingManager(Key, std::shared_ptr<LeadingLogicAssetCache> cache,
                                       const LeadingLogicAssetPaths& paths);

  const std::shared_ptr<common::progress::ProgressManager>& progressManager() const noexcept { return progressManager_; }
  // A program found by a walk (the terrain walk passes withoutView false).
  void addAction(const std::string& key, bool withoutView);
  // How many program waves have started.
  lang::Int programWaves() const noexcept { return programWaves_; }

 private:
  void startFirstWave(const LeadingLogicAssetPaths& paths);
  void resolve();
  LeadingLogicAssetPaths::ActionRecorder addActionCallback();

  std::weak_ptr<LeadingLogicAssetCache> assetCache_;
  LeadingLogicAssetPaths::ActionRecorder addActionDslHandler_;
  std::optional<ActionDslContext> actionDslContext_;
  std::shared_ptr<common::progress::ProgressManager> progressManager_;
  std::vector<std::string> unresolvedAssetDsl_;
  std::vector<std::string> unresolvedAssetDslWithoutView_;
  std::unordered_set<std::string> loadedAssetDsl_;
  std::unordered_set<std::string> loadedAssetDslWithoutView_;
  lang::Int programWaves_ = 0;
};

}  // namespace vavuzav::asset::logic
