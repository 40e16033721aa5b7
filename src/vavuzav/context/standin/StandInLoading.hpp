#pragma once
// The loading section's stand-in: it loads nothing of the device. Each
// loading gives every group it is handed an empty leading and an empty
// following logic cache in the logic asset container, but the global
// group's leading cache reads the offline master tables of a client
// without the real server (OfflineMasterData, read at once from memory),
// so the root logic's after-load dispatches find the caches and its
// sections their configuration; and it reports at once, as ready inputs
// on the entrance it was given, in the order a loading reports:
// LeadingLogicAssetLoaded, FollowingLogicAssetLoaded, Complete (the global
// loading's StartLoading first when the login is skipped, the rest when
// it is started). It keeps the kinds and the groups each loading was
// asked for.
//
// The bodies are in StandInLoading.cpp: the path builders and the offline
// tables they fill stay out of the top object's sources.
#include <memory>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "vavuzav/asset/AssetGroupKindFwd.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerForLoading.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"
#include "vavuzav/loading/global/GlobalLoadingInputFwd.hpp"
#include "vavuzav/loading/initial/InitialLoadingInput.hpp"

namespace vavuzav::context::standin {

class ProductionLoading final : public StandInSection, public loading::LoadingSectionForLogic {
  using Groups = std::vector<asset::group::AssetGroup>;
  using Kinds = std::vector<asset::AssetGroupKind>;

 public:
  ProductionLoading() : StandInSection("ProductionLoading") {}

  void startInitalLoad(const input::HookEntrancePtr<vavuzav::loading::initial::InitialLoadingInput>& entrance,
                       const Kinds& kinds, const Groups& groups) override;
  std::shared_ptr<loading::GlobalLoadingOrder> startGlobalLoad(
      const input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput>& entrance, bool) override;

  const Kinds& initialGroups() const noexcept { return initialGroups_; }
  const Kinds& globalGroups() const noexcept { return globalGroups_; }
  // The resolved groups each loading was handed.
  const Groups& initialResolvedGroups() const noexcept { return initialResolved_; }
  const Groups& globalResolvedGroups() const noexcept { return globalResolved_; }

 private:
  class Order;

  // The global group's leading cache holds the offline master tables
  // (OfflineMasterData); every other cache is empty.
  void giveEmptyCaches(const Groups& groups);

  jp::tenu::kabo::core::Absorb<asset::logic::LogicAssetContainerForLoading> asset{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  Kinds initialGroups_;
  Kinds globalGroups_;
  Groups initialResolved_;
  Groups globalResolved_;
};

}  // namespace vavuzav::context::standin
