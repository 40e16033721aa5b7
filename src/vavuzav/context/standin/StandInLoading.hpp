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
#include <memory>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerForLoading.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/standin/OfflineMasterData.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"
#include "vavuzav/loading/global/GlobalLoadingInput.hpp"

namespace vavuzav::context::standin {

class ProductionLoading final : public StandInSection, public loading::LoadingSectionForLogic {
  using Groups = std::vector<asset::group::AssetGroup>;
  using Kinds = std::vector<asset::AssetGroupKind>;

 public:
  ProductionLoading() : StandInSection("ProductionLoading") {}

  void startInitalLoad(const input::HookEntrancePtr<vavuzav::loading::initial::InitialLoadingInput>& entrance,
                       const Kinds& kinds, const Groups& groups) override {
    using vavuzav::loading::initial::InitialLoadingInput;
    initialGroups_ = kinds;
    initialResolved_ = groups;
    giveEmptyCaches(groups);
    entrance->ready(InitialLoadingInput::LeadingLogicAssetLoaded);
    entrance->ready(InitialLoadingInput::FollowingLogicAssetLoaded);
    entrance->ready(InitialLoadingInput::Complete);
  }
  std::shared_ptr<loading::GlobalLoadingOrder> startGlobalLoad(
      const input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput>& entrance, bool) override {
    return std::make_shared<Order>(std::static_pointer_cast<ProductionLoading>(shared_from_this()), entrance);
  }

  const Kinds& initialGroups() const noexcept { return initialGroups_; }
  const Kinds& globalGroups() const noexcept { return globalGroups_; }
  // The resolved groups each loading was handed.
  const Groups& initialResolvedGroups() const noexcept { return initialResolved_; }
  const Groups& globalResolvedGroups() const noexcept { return globalResolved_; }

 private:
  class Order final : public loading::GlobalLoadingOrder {
    using Input = vavuzav::loading::global::GlobalLoadingInput;

   public:
    Order(const std::shared_ptr<ProductionLoading>& section, input::HookEntrancePtr<Input> entrance)
        : section_(section), entrance_(std::move(entrance)) {}
    void skipLogin(const Kinds& kinds, const Groups& groups) override {
      const auto section = section_.lock();
      if (!section) return;
      section->globalGroups_ = kinds;
      section->globalResolved_ = groups;
      entrance_->ready(Input::StartLoading{});
    }
    void startLoading() override {
      const auto section = section_.lock();
      if (!section) return;
      section->giveEmptyCaches(section->globalResolved_);
      entrance_->ready(Input::LeadingLogicAssetLoaded{});
      entrance_->ready(Input::FollowingLogicAssetLoaded{});
      entrance_->ready(Input::Complete{});
    }

   private:
    // An order held past the section's disposal reports nothing.
    std::weak_ptr<ProductionLoading> section_;
    input::HookEntrancePtr<Input> entrance_;
  };

  // The global group's leading cache holds the offline master tables
  // (OfflineMasterData); every other cache is empty.
  void giveEmptyCaches(const Groups& groups) {
    Groups leading;
    Groups empty;
    leading.reserve(groups.size());
    empty.reserve(groups.size());
    for (const auto& g : groups) {
      auto builder = std::make_shared<asset::group::AssetPathCollectionBuilder>();
      if (g.kind.is<asset::AssetGroupKind::Global>() && OfflineMasterData::inUse(*devConfig)) {
        for (const auto& table : OfflineMasterData::tables()) builder->addMaster(table);
      }
      leading.push_back({g.kind, std::move(builder)});
      empty.push_back({g.kind, std::make_shared<asset::group::AssetPathCollectionBuilder>()});
    }
    asset->addLeadingGroups(leading);
    asset->addFollowingGroups(empty);
  }

  jp::tenu::kabo::core::Absorb<asset::logic::LogicAssetContainerForLoading> asset{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  Kinds initialGroups_;
  Kinds globalGroups_;
  Groups initialResolved_;
  Groups globalResolved_;
};

}  // namespace vavuzav::context::standin
