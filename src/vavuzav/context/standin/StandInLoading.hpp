#pragma once
// The loading section's stand-in: it loads nothing and reports each
// loading done at once, as ready inputs on the entrance it was given (the
// initial loading's Complete; the global loading's StartLoading when the
// login is skipped and Complete when it is started).
#include <memory>
#include <vector>

#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

class ProductionLoading final : public StandInSection, public loading::LoadingSectionForLogic {
 public:
  ProductionLoading() : StandInSection("ProductionLoading") {}

  void startInitalLoad(const input::HookEntrancePtr<vavuzav::loading::initial::InitialLoadingInput>& entrance,
                       const std::vector<asset::AssetGroupKind>&) override {
    entrance->ready(vavuzav::loading::initial::InitialLoadingInput::Complete);
  }
  std::shared_ptr<loading::GlobalLoadingOrder> startGlobalLoad(
      const input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput>& entrance, bool) override {
    return std::make_shared<Order>(entrance);
  }

 private:
  class Order final : public loading::GlobalLoadingOrder {
   public:
    explicit Order(input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput> entrance)
        : entrance_(std::move(entrance)) {}
    void skipLogin(const std::vector<asset::AssetGroupKind>&) override {
      entrance_->ready(vavuzav::loading::global::GlobalLoadingInput::StartLoading{});
    }
    void startLoading() override { entrance_->ready(vavuzav::loading::global::GlobalLoadingInput::Complete{}); }

   private:
    input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput> entrance_;
  };
};

}  // namespace vavuzav::context::standin
