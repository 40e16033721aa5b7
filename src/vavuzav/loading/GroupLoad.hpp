#pragma once
// One loading of asset groups through the logic asset container, in the
// order the groups' path builders need: the leading logic assets of every
// group, a report, the following ones only once that report has been taken
// (its handlers add to the following lists), a report, and the end once
// that one has been taken too. Each phase keeps the caches of the
// loading's kinds, disposes the container's others, and reads the groups
// that have none; it completes when every read it started has.
//
// A ClientError of a phase (a file the device cannot give) is handed to
// `failed` and the loading goes on with its next phase; any other error
// passes to the caller of the phase. A load dropped before its end reports
// nothing more.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerForLoading.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::loading {

class GroupLoad : public std::enable_shared_from_this<GroupLoad> {
 public:
  using Kinds = std::vector<asset::AssetGroupKind>;
  using Groups = std::vector<asset::group::AssetGroup>;
  using Next = std::function<void()>;

  // The paths the loading's groups listed, phase by phase, once both
  // dispatches had added theirs; the view and sound ones go to no cache
  // here.
  struct Counts {
    std::size_t groups = 0;
    std::size_t leading = 0;
    std::size_t following = 0;
    std::size_t view = 0;
    std::size_t sound = 0;
    std::size_t failures = 0;
    bool operator==(const Counts&) const = default;
    // "2 groups, 312 leading and 10 following logic assets; 24 view and 3 sound paths"
    std::string text() const;
  };

  struct Reports {
    // Each is handed what runs the next phase; it calls it once the root
    // logic has taken the report.
    std::function<void(Next)> leadingLoaded;
    std::function<void(Next)> followingLoaded;
    std::function<void(const Counts&)> complete;
    std::function<void(const error::ClientError&)> failed;
  };

  GroupLoad(asset::logic::LogicAssetContainerForLoading& container, Kinds kinds, Groups groups, Reports reports);
  // Starts the leading phase.
  void start();
  // Nothing more is read or reported.
  void drop() noexcept { dropped_ = true; }

 private:
  using Progress = asset::logic::LogicAssetContainerForLoading::Progress;
  void run(const std::function<Progress()>& phase, std::function<void()> then);
  void following();
  void complete();

  asset::logic::LogicAssetContainerForLoading& container_;
  Kinds kinds_;
  Groups groups_;
  Reports reports_;
  Progress progress_;  // of the phase running
  std::size_t failures_ = 0;
  bool dropped_ = false;
};

}  // namespace vavuzav::loading
