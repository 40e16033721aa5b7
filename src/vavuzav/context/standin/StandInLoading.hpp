#pragma once
// The loading section's stand-in: it loads nothing and reports each
// loading done at once, as ready inputs on the entrance it was given (the
// initial loading's Complete; the global loading's StartLoading when the
// login is skipped and Complete when it is started). It keeps the groups
// each loading was asked for.
#include <memory>
#include <vector>

#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

class ProductionLoading final : public StandInSection, public loading::LoadingSectionForLogic {
 public:
  ProductionLoading() : StandInSection("ProductionLoading") {}

  void startInitalLoad(const input::HookEntrancePtr<vavuzav::loading::initial::InitialLoadingInput>& entrance,
                       const std::vector<asset::AssetGroupKind>& groups) override {
    initialGroups_ = groups;
    entrance->ready(vavuzav::loading::initial::InitialLoadingInput::Complete);
  }
  std::shared_ptr<loading::GlobalLoadingOrder> startGlobalLoad(
      const input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput>& entrance, bool) override {
    return std::make_shared<Order>(entrance, globalGroups_);
  }

  const std::vector<asset::AssetGroupKind>& initialGroups() const noexcept { return initialGroups_; }
  const std::vector<asset::AssetGroupKind>& globalGroups() const noexcept { return *globalGroups_; }

 private:
  class Order final : public loading::GlobalLoadingOrder {
   public:
    Order(input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput> entrance,
          std::shared_ptr<std::vector<asset::AssetGroupKind>> groups)
        : entrance_(std::move(entrance)), groups_(std::move(groups)) {}
    void skipLogin(const std::vector<asset::AssetGroupKind>& groups) override {
      *groups_ = groups;
      entrance_->ready(vavuzav::loading::global::GlobalLoadingInput::StartLoading{});
    }
    void startLoading() override { entrance_->ready(vavuzav::loading::global::GlobalLoadingInput::Complete{}); }

   private:
    input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput> entrance_;
    std::shared_ptr<std::vector<asset::AssetGroupKind>> groups_;
  };

  std::vector<asset::AssetGroupKind> initialGroups_;
  std::shared_ptr<std::vector<asset::AssetGroupKind>> globalGroups_ = std::make_shared<std::vector<asset::AssetGroupKind>>();
};

}  // namespace vavuzav::context::standin
