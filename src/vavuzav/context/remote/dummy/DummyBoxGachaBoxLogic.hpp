#pragma once
// The capsules of one box of the fake server's box gacha: every capsule as a
// reward composite id, shuffled with the fake server's generator, drawn in
// order.
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleLimit.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/context/remote/dummy/DummyBoxGachaBox.hpp"

namespace vavuzav::context::remote::dummy {

class DummyBoxGachaBoxLogic {
 public:
  using RewardList = std::vector<DummyBoxGachaRewardInfo>;
  // The most capsules a box holds, the bound the client holds a drawn list
  // to; a larger lineup fails its fill with ClientError 10000.
  static constexpr lang::Int kMaxCapsules = common::data::boxGacha::kMaxBoxCapsules;

  DummyBoxGachaBoxLogic(DummyBoxGachaBox box, std::shared_ptr<common::random::RandomNumberGenerator> random);

  // Refills and reshuffles; init clears the resets, reset counts one.
  void init();
  void reset();
  // Draws min(count, capsules left).
  RewardList exec(lang::Int count);
  void close() { box_.isClosed = true; }

  DummyBoxGachaBoxInfo getBoxGachaBoxInfo() const;
  RewardList getAllDrawnRewardList() const { return getDrawnRewardList(0, rewardIndex_); }
  // The next three capsules (fewer near the end).
  std::vector<lang::Int> getComingNextRewardList() const;
  RewardList getDrawnRewardList(lang::Int start, lang::Int count) const;

  const DummyBoxGachaBox& box() const noexcept { return box_; }
  const std::vector<lang::Int>& rewardCompositeIds() const noexcept { return rewardCompositeIds_; }
  lang::Int rewardIndex() const noexcept { return rewardIndex_; }

 private:
  void fill();

  DummyBoxGachaBox box_;
  std::shared_ptr<common::random::RandomNumberGenerator> random_;
  std::vector<lang::Int> rewardCompositeIds_;
  lang::Int rewardIndex_ = 0;
};

}  // namespace vavuzav::context::remote::dummy
