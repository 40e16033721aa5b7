#pragma once
// The loading section: the initial loading of the resident asset groups and
// the global loading of every group a snapshot had, each through the logic
// asset container, phase after phase (GroupLoad):
//
//   leading     the groups' leading logic assets (master tables, terrains,
//               programs) are read into their caches; once every read has
//               completed the loading reports LeadingLogicAssetLoaded;
//   following   only once the root logic has taken that report (and run
//               the groups' leading handlers, which add to the following
//               lists) are their following assets (layouts, timelines,
//               movies) read; then FollowingLogicAssetLoaded;
// Each phase keeps the caches of the loading's kinds and makes those of
// the groups that have none; a kept group is not read again. The global
// loading asks to start (StartLoading) once the root logic skips the
// login, and loads when told to. A read the device cannot answer (a
// missing file) is a ClientError of the reader: the global loading reports
// it as its Error, the initial loading, which has no such report, as one
// warning, and both go on to their next phase, so the client reaches its
// scene; the groups' lookups of what is missing then fail with their own
// codes.
//
//   view, sound once the root logic has taken that one too (and run the
//               groups' following handlers, which add the sounds and view
//               assets that loaded data names): the groups' view assets
//               into the view's asset layer, then their sounds into the
//               sound section's container; then Complete.
//
// The view assets and sounds are read and kept although nothing draws or
// plays them on this machine (the headless view, the sound stand-in).
//
// It keeps the kinds and the groups each loading was asked for and, of
// its last loadings, what each loaded.
#include <memory>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Option.hpp"
#include "vavuzav/asset/AssetGroupKindFwd.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerForLoading.hpp"
#include "vavuzav/context/SoundSectionForLoading.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/loading/GroupLoad.hpp"
#include "vavuzav/loading/global/GlobalLoadingInputFwd.hpp"
#include "vavuzav/loading/initial/InitialLoadingInput.hpp"
#include "vavuzav/view/ViewForLoading.hpp"

namespace vavuzav::loading {

class ProductionLoading final : public jp::tenu::kabo::core::GearHolderImpl,
                                public context::loading::LoadingSectionForLogic {
  using Groups = std::vector<asset::group::AssetGroup>;
  using Kinds = std::vector<asset::AssetGroupKind>;

 public:
  static constexpr std::string_view kTypeName = "vavuzav.loading.ProductionLoading";

  void startInitalLoad(const context::input::HookEntrancePtr<initial::InitialLoadingInput>& entrance,
                       const Kinds& kinds, const Groups& groups) override;
  std::shared_ptr<context::loading::GlobalLoadingOrder> startGlobalLoad(
      const context::input::HookEntrancePtr<global::GlobalLoadingInput>& entrance, bool) override;
  std::string toString() const override { return "[ProductionLoading]"; }

  const Kinds& initialGroups() const noexcept { return initialGroups_; }
  const Kinds& globalGroups() const noexcept { return globalGroups_; }
  // The resolved groups each loading was handed.
  const Groups& initialResolvedGroups() const noexcept { return initialResolved_; }
  const Groups& globalResolvedGroups() const noexcept { return globalResolved_; }
  // What the last completed loading of each kind loaded.
  const lang::Option<GroupLoad::Counts>& initialLoaded() const noexcept { return initialLoaded_; }
  const lang::Option<GroupLoad::Counts>& globalLoaded() const noexcept { return globalLoaded_; }

 private:
  class Order;

  // The container is readied once, before the first read.
  asset::logic::LogicAssetContainerForLoading& container();
  GroupLoad::Layers layers();

  jp::tenu::kabo::core::Absorb<asset::logic::LogicAssetContainerForLoading> asset{gear};
  jp::tenu::kabo::core::Absorb<view::ViewForLoading> view{gear};
  jp::tenu::kabo::core::Absorb<context::SoundSectionForLoading> sound{gear};
  bool initialized_ = false;
  Kinds initialGroups_;
  Kinds globalGroups_;
  Groups initialResolved_;
  Groups globalResolved_;
  lang::Option<GroupLoad::Counts> initialLoaded_;
  lang::Option<GroupLoad::Counts> globalLoaded_;
  // The loadings running; each is dropped when it completes.
  std::shared_ptr<GroupLoad> initialLoad_;
  std::shared_ptr<GroupLoad> globalLoad_;
};

}  // namespace vavuzav::loading
