#pragma once
// Weighted progress of keyed parts, announced as one rate between 0 and 1
// that never decreases:
//
//   auto pm = ProgressManager::create({{0, 0.9}, {1, 0.1}});
//   pm->addProgressHandler([](double rate) { bar.set(rate); });
//   pm->progress(0, 0.5);   // rate 0.45
//   pm->complete(1);        // rate 0.55
//   pm->waitCompleteImpl().addCompleteHandler([] { ... });  // once every key completed
//
// Steps of 0.005 or less are not counted one by one (they add up), and a
// manager without keys is complete at once.
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/Int.hpp"
#include "vavuzav/asset/WaitImpl.hpp"
#include "vavuzav/common/progress/IProgressManager.hpp"

namespace vavuzav::common::progress {

class ProgressManager final : public IProgressManager, public std::enable_shared_from_this<ProgressManager> {
  struct Key {};

 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.progress.ProgressManager";
  static constexpr double UPDATE_THRESHOLD = 0.005;

  using Weights = std::vector<std::pair<lang::Int, double>>;

  // Keys in the given order (a repeated key keeps its first place and its
  // last weight), each at progress 0.
  static std::shared_ptr<ProgressManager> create(const Weights& weights);
  // No keys: complete, at rate 1.
  static std::shared_ptr<ProgressManager> createEmpty();
  ProgressManager(Key, const Weights& weights);

  // Counts new progress (0 to 1) of a pending key.
  void progress(lang::Int key, double value);
  // Finishes a pending key; the last one sets the rate to 1 and completes.
  void complete(lang::Int key);
  // Multiplies the key's weight by the factor; the rate does not go down.
  void reduceWeight(lang::Int key, double factor);
  // Makes the child's progress the progress of this key, and its completion
  // the key's completion (at once when the child is complete already).
  void attachChild(lang::Int key, const std::shared_ptr<IProgressManager>& child);

  bool get_completed() const override { return pendingCount_ == 0; }
  double rate() const override { return rate_; }
  double totalWeight() const noexcept { return totalWeight_; }
  jp::tenu::kabo::core::handler::CancelKeyPtr addProgressHandler(std::function<void(double)> listener) override;
  asset::WaitImpl& waitCompleteImpl() override { return waitCompleteImpl_; }
  bool ignoreMinorProgress() const override { return ignoreMinorProgress_; }
  void setIgnoreMinorProgress(bool ignore) override { ignoreMinorProgress_ = ignore; }

 private:
  struct Part {
    lang::Int key;
    double weight;
    double counted;  // last counted progress while pending
    bool pending;
  };
  Part* find(lang::Int key);
  void updateRate();
  void applyRate(double candidate);
  void addRise(double difference, double weight);

  std::vector<Part> parts_;
  std::size_t pendingCount_ = 0;
  double totalWeight_ = 0;
  double rate_ = 0;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<double> progressDispatcher_;
  asset::WaitImpl waitCompleteImpl_;
  bool ignoreMinorProgress_ = false;
};

}  // namespace vavuzav::common::progress
