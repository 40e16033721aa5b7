/*
 * Answers loading requests at once by putting path collections into the logic asset container and
 * then signalling readiness on the caller's entrance. The initial load does both in a single call.
 * The global load is split across an order object: skipping the login stores the groups on the
 * section, and starting the load reads them back, so the skip has to come first.
 */
#include "vavuzav/context/standin/StandInLoading.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/context/standin/OfflineMasterData.hpp"
#include "vavuzav/loading/global/GlobalLoadingInput.hpp"

namespace vavuzav::context::standin {

// Reaches the section through a weak pointer, locked for the length of each call, so a held order
// does not keep the section alive.
class ProductionLoading::Order final : public loading::GlobalLoadingOrder {
  using Input = vavuzav::loading::global::GlobalLoadingInput;

 public:
  Order(const std::shared_ptr<ProductionLoading>& section, input::HookEntrancePtr<Input> entrance)
      : section_(section), entrance_(std::move(entrance)) {}
  void skipLogin(const Kinds& kinds, const Groups& groups) override {
    const auto section = section_.lock();
    if (!section) return;
    // Stored before the report, because startLoading takes its groups from here and may be called
    // in answer to StartLoading.
    section->globalGroups_ = kinds;
    section->globalResolved_ = groups;
    entrance_->ready(Input::StartLoading{});
  }
  void startLoading() override {
    const auto section = section_.lock();
    if (!section) return;
    // The caches go in before any report, since a receiver may look for them as soon as it hears
    // one.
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

void ProductionLoading::startInitalLoad(
    const input::HookEntrancePtr<vavuzav::loading::initial::InitialLoadingInput>& entrance, const Kinds& kinds,
    const Groups& groups) {
  using vavuzav::loading::initial::InitialLoadingInput;
  initialGroups_ = kinds;
  initialResolved_ = groups;
  giveEmptyCaches(groups);
  entrance->ready(InitialLoadingInput::LeadingLogicAssetLoaded);
  entrance->ready(InitialLoadingInput::FollowingLogicAssetLoaded);
  entrance->ready(InitialLoadingInput::Complete);
}

std::shared_ptr<loading::GlobalLoadingOrder> ProductionLoading::startGlobalLoad(
    const input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput>& entrance, bool) {
  // shared_from_this needs the section to be owned by a shared_ptr already.
  return std::make_shared<Order>(std::static_pointer_cast<ProductionLoading>(shared_from_this()), entrance);
}

void ProductionLoading::giveEmptyCaches(const Groups& groups) {
  Groups leading;
  Groups empty;
  leading.reserve(groups.size());
  empty.reserve(groups.size());
  for (const auto& g : groups) {
    // Only the kind of the incoming group is carried over; its paths come from a new builder. With
    // the offline data in use, a global and one other group give two leading entries, the first
    // filled with tables, and two empty following ones.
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

}  // namespace vavuzav::context::standin
