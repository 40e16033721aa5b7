/*
 * Expands a box's lineup into one id per capsule, shuffles the ids and deals them from front to
 * back. Construction, init and reset go through fill, which builds a new order and puts the draw
 * position back to 0. A draw moves that position forward and leaves the ids in place, so the drawn
 * list is what lies before it and the preview what lies from it on. Both lists are worked out from
 * the ids when asked for, with no second record of what was drawn.
 */
#include "vavuzav/context/remote/dummy/DummyBoxGachaBoxLogic.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "vavuzav/context/remote/dummy/DummyRewardCompositeId.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

constexpr lang::Int kLineupTooLargeCode = 10000;

}  // namespace

DummyBoxGachaBoxLogic::DummyBoxGachaBoxLogic(DummyBoxGachaBox box,
                                             std::shared_ptr<common::random::RandomNumberGenerator> random)
    : box_(std::move(box)), random_(std::move(random)) {
  fill();
}

// The refill comes before the count is touched, so a lineup refused by fill leaves resetTimes as
// it was.
void DummyBoxGachaBoxLogic::init() {
  fill();
  box_.resetTimes = 0;
}

void DummyBoxGachaBoxLogic::reset() {
  fill();
  box_.resetTimes = lang::wrapAdd(box_.resetTimes, 1);
}

void DummyBoxGachaBoxLogic::fill() {
  // Every capsule is held as an id, and the shuffle and the draws index
  // them with 32-bit integers: a lineup past the bound is refused before it
  // sizes anything.
  std::int64_t total = 0;
  // A negative number counts as 0 here, matching the loop below, which adds no capsule for it.
  for (const auto& entry : box_.lineup) total += std::max<lang::Int>(entry.number, 0);
  if (total > kMaxCapsules) {
    throw error::ClientError(kLineupTooLargeCode, "box gacha " + std::to_string(box_.boxGachaId) + " box " +
                                                      std::to_string(box_.boxId) + ": a lineup of " +
                                                      std::to_string(total) + " capsules, more than the " +
                                                      std::to_string(kMaxCapsules) + " a box holds");
  }
  // Set after the size check, so a refused refill keeps the old capsules and the old position
  // together.
  rewardIndex_ = 0;
  std::vector<lang::Int> ids;
  ids.reserve(static_cast<std::size_t>(total));
  for (const auto& entry : box_.lineup) {
    const lang::Int id = DummyRewardCompositeId::compose(box_.boxGachaId, box_.boxId, entry.rewardId);
    for (lang::Int n = 0; n < entry.number; ++n) ids.push_back(id);
  }
  // Each position swaps with one drawn from 0 to itself, both included.
  if (ids.size() >= 2) {
    // The generator is asked once per capsule, position 0 included, so dropping the first pass
    // would change the order a given random sequence produces. Fewer than two capsules ask for no
    // number.
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const auto j = static_cast<std::size_t>(random_->randomRange(0, static_cast<lang::Int>(i)));
      std::swap(ids[i], ids[j]);
    }
  }
  rewardCompositeIds_ = std::move(ids);
}

DummyBoxGachaBoxLogic::RewardList DummyBoxGachaBoxLogic::exec(lang::Int count) {
  const lang::Int left = static_cast<lang::Int>(rewardCompositeIds_.size()) - rewardIndex_;
  // With 5 capsules left, a count of 10 draws 5 and a count of -1 draws none.
  const lang::Int n = std::max<lang::Int>(0, std::min(count, left));
  RewardList drawn = getDrawnRewardList(rewardIndex_, n);
  rewardIndex_ += n;
  return drawn;
}

DummyBoxGachaBoxInfo DummyBoxGachaBoxLogic::getBoxGachaBoxInfo() const {
  return {box_.boxId, box_.resetTimes, getAllDrawnRewardList(), getComingNextRewardList(), box_.isClosed};
}

std::vector<lang::Int> DummyBoxGachaBoxLogic::getComingNextRewardList() const {
  const auto begin = static_cast<std::size_t>(rewardIndex_);
  // Of 10 capsules with 8 drawn, begin is 8 and end is min(10, 11) = 10, which gives two ids.
  const auto end = std::min(rewardCompositeIds_.size(), begin + 3);
  if (begin >= end) return {};
  return {rewardCompositeIds_.begin() + static_cast<std::ptrdiff_t>(begin),
          rewardCompositeIds_.begin() + static_cast<std::ptrdiff_t>(end)};
}

DummyBoxGachaBoxLogic::RewardList DummyBoxGachaBoxLogic::getDrawnRewardList(lang::Int start, lang::Int count) const {
  RewardList list;
  const lang::Int size = static_cast<lang::Int>(rewardCompositeIds_.size());
  // The end exactly: a start and a count from the caller may pass 32 bits.
  const std::int64_t end = std::min<std::int64_t>(std::int64_t{start} + count, size);
  for (lang::Int i = std::max<lang::Int>(0, start); i < end; ++i) {
    const lang::Int id = rewardCompositeIds_[static_cast<std::size_t>(i)];
    // Equal ids merge into one entry, in order of first appearance: draws A, B, A give A with 2,
    // then B with 1.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.reward_id == id; });
    if (it == list.end()) {
      list.push_back({id, 1});
    } else {
      it->number += 1;
    }
  }
  return list;
}

}  // namespace vavuzav::context::remote::dummy
