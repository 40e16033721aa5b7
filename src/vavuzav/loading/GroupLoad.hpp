#pragma once
// One loading of asset groups through the logic asset container, in the
// order the groups' path builders need: the leading logic assets of every
// group, a report, the following ones only once that report has been taken
// (its handlers add to the following lists), a report, then, once that one
// has been taken too (the following handlers have added the sounds and
// view assets that loaded data names), the view assets of every group in
// the view's layer and then their sounds in the sound section's, and the
// end. Each phase keeps the caches of the loading's kinds, disposes the
// layer's others, and reads the groups that have none; it completes when
// every read it started has.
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
  using Progress = asset::logic::LogicAssetContainerForLoading::Progress;

  // The paths the loading's groups listed, phase by phase, once both
  // dispatches had added theirs, and of the view and sound ones how many
  // their layers hold loaded at the end.
  struct Counts {
    std::size_t groups = 0;
    std::size_t leading = 0;
    std::size_t following = 0;
    std::size_t view = 0;
    std::size_t sound = 0;
    std::size_t viewLoaded = 0;
    std::size_t soundLoaded = 0;
    std::size_t failures = 0;
    bool operator==(const Counts&) const = default;
    // "2 groups, 312 leading and 10 following logic assets; 24 of 24 view
    // and 3 of 3 sound assets loaded"
    std::string text() const;
  };

  // A layer below the logic (the view's, the sound section's): its group
  // change and what it holds loaded. A layer without a change is skipped.
  struct Layer {
    std::function<Progress(const Kinds& keep, const Groups& add)> change;
    std::function<std::size_t(const Groups&)> loaded;
  };
  struct Layers {
    Layer view;
    Layer sound;
  };

  struct Reports {
    // Each is handed what runs the next phase; it calls it once the root
    // logic has taken the report.
    std::function<void(Next)> leadingLoaded;
    std::function<void(Next)> followingLoaded;
    std::function<void(const Counts&)> complete;
    std::function<void(const error::ClientError&)> failed;
  };

  GroupLoad(asset::logic::LogicAssetContainerForLoading& container, Kinds kinds, Groups groups, Reports reports,
            Layers layers = {});
  // Starts the leading phase.
  void start();
  // Nothing more is read or reported.
  void drop() noexcept { dropped_ = true; }

 private:
  void run(const std::function<Progress()>& phase, std::function<void()> then);
  void following();
  void layer(const Layer& layer, std::function<void()> then);
  void complete();

  asset::logic::LogicAssetContainerForLoading& container_;
  Kinds kinds_;
  Groups groups_;
  Reports reports_;
  Layers layers_;
  Progress progress_;  // of the phase running
  std::size_t failures_ = 0;
  bool dropped_ = false;
};

}  // namespace vavuzav::loading
