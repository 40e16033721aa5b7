/*
 * Answers what a player may do with one box, from its fixed table data and the server state beside
 * it: drawn and coming rewards, reset count and closed flag. applyBoxGachaBoxInfo replaces that
 * state as a whole, and the other methods work out their answers from it on each call. Whether
 * rewards are left is decided on exact 64-bit values, while the counts for display wrap in 32
 * bits. Boxes are chained by requiredBoxId, so a lock depends on another box reached through the
 * owning box gacha, which must outlive this one.
 */
#include "vavuzav/common/data/boxGacha/BoxLogic.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "vavuzav/common/data/boxGacha/BoxCapsuleLimit.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaSummaryData.hpp"
#include "vavuzav/common/data/boxGacha/BoxRewardCompositeIdTools.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/boxGacha/BoxGachaBoxInfo.hpp"
#include "vavuzav/remote/boxGacha/BoxGachaRewardInfo.hpp"

namespace vavuzav::common::data::boxGacha {

namespace {

// The feature kind that must be drawn before a close or a conditional reset; BoxCapsuleLogic
// highlights the same kind.
constexpr lang::Int kFeatured = 2;
// Shared by both size refusals of a draw result: more than the box's lineup, and more than
// kMaxBoxCapsules.
constexpr lang::Int kDrawnBeyondLineupCode = 3428;

lang::Int sign(lang::Int a, lang::Int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The rewards left, exactly: the counts shown wrap in 32 bits, but a
// wrapped sum would call a box holding rewards empty (or the reverse).
std::int64_t exactRemainingRewards(const BoxLogic& box) {
  // A lineup of 5 and 3 with 2 drawn leaves 8 - 2 = 6. Drawn counts above the lineup take the
  // result below zero, which is why callers test for <= 0 and not for == 0.
  std::int64_t left = 0;
  for (const auto& capsule : box.data.rewardLineup.toArray()) left += capsule.number;
  for (const auto& capsule : box.allDrawnRewards.toArray()) left -= capsule.number;
  return left;
}

}  // namespace

BoxLogic::BoxLogic(const BoxGachaLogic& owner, BoxData box) : boxGacha(owner), data(std::move(box)) {}

std::vector<std::string> BoxLogic::getAllRequiredImageAssets() const {
  return {data.thumbnail, data.lockedThumbnail, data.emptyThumbnail, data.logoImage};
}

// Both ends belong to the period.
bool BoxLogic::isWithinPeriod(time::AppTime now) const { return data.startTime <= now && now <= data.endTime; }

// Looks one step back only: the required box must be emptied or closed, but its own lock is not
// asked, so a chain of boxes causes no recursion. The answer follows the current state, so a
// required box that is refilled by a reset and not closed locks this one again.
bool BoxLogic::isUnlocked() const {
  if (!data.requiredBoxId.isSome()) return true;
  const auto& required = *boxGacha.getBox(data.requiredBoxId.get());
  return exactRemainingRewards(required) <= 0 || required.isClosed;
}

// The next box requires this one, so its isUnlocked leads back here and turns true once this box
// is emptied or closed.
bool BoxLogic::isNextBoxUnlockedAndWithinPeriod(time::AppTime now) const {
  const auto next = boxGacha.getNextBoxOf(data.id);
  return next.isSome() && next.get()->isWithinPeriod(now) && next.get()->isUnlocked();
}

// The lock is tested first, so a locked box shows its locked image even if it is also empty or
// closed.
const std::string& BoxLogic::getThumbnailPath() const {
  if (!isUnlocked()) return data.lockedThumbnail;
  if (exactRemainingRewards(*this) <= 0 || isClosed) return data.emptyThumbnail;
  return data.thumbnail;
}

lang::Int BoxLogic::get_numTotalRewards() const {
  lang::Int total = 0;
  for (const auto& capsule : data.rewardLineup.toArray()) total = lang::wrapAdd(total, capsule.number);
  return total;
}

lang::Int BoxLogic::get_numRemainingRewards() const {
  lang::Int drawn = 0;
  for (const auto& capsule : allDrawnRewards.toArray()) drawn = lang::wrapAdd(drawn, capsule.number);
  return lang::wrapSub(get_numTotalRewards(), drawn);
}

// None stands for resets without a limit, not for zero resets left.
lang::Option<lang::Int> BoxLogic::getRemainingResetNumber() const {
  if (!data.resetLimit.isSome()) return lang::None;
  return lang::Some(lang::wrapSub(data.resetLimit.get(), resetTimes));
}

// Counts the capsules still obtainable when every remaining reset is used. A given summary
// replaces the reset count, closed flag and remaining count of this box together, so the two
// sources are not mixed. With 30 left, a lineup of 100, a limit of 3 and 1 reset done, the result
// is 30 + 100 * (3 - 1) = 230.
lang::Option<lang::Int> BoxLogic::getNumRemainingRewardsIncludeReset(
    const lang::Option<BoxGachaSummaryData>& summary) const {
  const lang::Int resets = summary.isSome() ? summary.get().resetTimes : resetTimes;
  const bool closed = summary.isSome() ? summary.get().isClosed : isClosed;
  const lang::Int remaining = closed ? 0 : (summary.isSome() ? summary.get().remainingNumber : get_numRemainingRewards());
  // Must come before the limit test: a box that cannot be reset has a finite count even without a
  // limit, and would otherwise return None as if unlimited.
  if (data.resetKind == BoxGachaResetKind::Unavailable) return lang::Some(remaining);
  if (!data.resetLimit.isSome()) return lang::None;
  return lang::Some(
      lang::wrapAdd(remaining, lang::wrapMul(get_numTotalRewards(), lang::wrapSub(data.resetLimit.get(), resets))));
}

// Judges the reward by its id against the lineup and the drawn list, because the capsules compared
// in getRemainingFeaturedRewards already carry a wrapped difference as their number. A reward
// outside the lineup has only its own number to go by.
bool BoxLogic::hasRemaining(const BoxCapsuleData& capsule) const {
  const lang::Int rewardId = capsule.reward.id.value;
  const auto* lineup = data.rewardLineup.fastGet(rewardId);
  if (!lineup) return capsule.number > 0;
  return std::int64_t{lineup->number} - drawnCountOf(rewardId) > 0;
}

lang::Int BoxLogic::drawnCountOf(lang::Int rewardId) const {
  const auto* drawn = allDrawnRewards.fastGet(rewardId);
  // The drawn list need not name every reward; a missing one counts as 0 drawn.
  return drawn ? drawn->number : 0;
}

// A box without featured rewards passes at once, so this condition then holds back neither its
// reset nor its close.
bool BoxLogic::hasDrawnAllRequiredRewards() const {
  for (const auto rewardId : data.rewardLineup.rawKeys()) {
    const auto& capsule = data.rewardLineup.get(rewardId);
    if (capsule.featureKind.value != kFeatured) continue;
    const auto* drawn = allDrawnRewards.fastGet(rewardId);
    if (!drawn || drawn->number < capsule.number) return false;
  }
  return true;
}

// Rewards with capsules left come first, then the lower listOrder; the id settles ties, so rewards
// with different ids do not compare equal.
lang::Int BoxLogic::compareRewardLineup(const BoxCapsuleLogic& a, const BoxCapsuleLogic& b) {
  const bool aLeft = a.hasRemaining();
  const bool bLeft = b.hasRemaining();
  if (aLeft != bLeft) return aLeft ? -1 : 1;
  if (const auto o = sign(a.get_listOrder(), b.get_listOrder()); o != 0) return o;
  return sign(a.id, b.id);
}

std::vector<std::shared_ptr<const BoxCapsuleLogic>> BoxLogic::getAllRewardLineups() const {
  std::vector<std::shared_ptr<const BoxCapsuleLogic>> out;
  for (const auto rewardId : data.rewardLineup.rawKeys()) {
    out.push_back(
        std::make_shared<const BoxCapsuleLogic>(rewardId, data.rewardLineup.get(rewardId), drawnCountOf(rewardId)));
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return compareRewardLineup(*a, *b) < 0; });
  return out;
}

// Has no tie-break by id: the stable sort in getRemainingFeaturedRewards keeps equal capsules in
// lineup order.
lang::Int BoxLogic::compareRemainingFeaturedRewards(const BoxCapsuleData& a, const BoxCapsuleData& b) const {
  const bool aLeft = hasRemaining(a);
  const bool bLeft = hasRemaining(b);
  if (aLeft != bLeft) return aLeft ? -1 : 1;
  return sign(a.listOrder, b.listOrder);
}

std::vector<BoxCapsuleData> BoxLogic::getRemainingFeaturedRewards() const {
  std::vector<BoxCapsuleData> out;
  for (const auto rewardId : data.rewardLineup.rawKeys()) {
    const auto& capsule = data.rewardLineup.get(rewardId);
    if (capsule.featureKind.value != kFeatured) continue;
    // The number becomes what is left, so 5 in the lineup with 2 drawn gives 3. Exhausted rewards
    // stay in the list and sort behind the others.
    out.push_back(BoxCapsuleData{capsule.featureKind, capsule.listOrder,
                                 lang::wrapSub(capsule.number, drawnCountOf(rewardId)), capsule.reward});
  }
  std::stable_sort(out.begin(), out.end(), [this](const BoxCapsuleData& a, const BoxCapsuleData& b) {
    return compareRemainingFeaturedRewards(a, b) < 0;
  });
  return out;
}

// Returns 0 when the draw can go ahead, otherwise the first reason that applies: 1 locked, 5
// closed, 2 empty, 3 fewer capsules left than count, 4 a count below 1 or too little currency. The
// order matters to callers: a box both closed and empty gives 5, not 2.
lang::Int BoxLogic::canBeDrawn(const player::PlayerLogic& player, lang::Int count) const {
  if (!isUnlocked()) return 1;
  if (isClosed) return 5;
  const std::int64_t remaining = exactRemainingRewards(*this);
  if (remaining <= 0) return 2;
  if (count > remaining) return 3;
  // The price of a large count leaves 32 bits, and so does the paid +
  // free sum it is tested against.
  const std::int64_t price = static_cast<std::int64_t>(boxGacha.costNumber) * count;
  // A count of 0 or less slips past the test against remaining, which is positive by then, and its
  // price would be affordable to anyone; it has to be caught here.
  if (count < 1 || player.getExactNumberByTradeCostKind(boxGacha.costKind) < price) return 4;
  return 0;
}

// The currency alone sets this number: 250 held at a cost of 100 gives 2.5, cut to 2. The lock,
// the closed flag and the capsules left play no part, so canBeDrawn must still be asked about the
// chosen count.
lang::Int BoxLogic::getCanDrawMaxNumber(const player::PlayerLogic& player) const {
  // Keeps the division below from a zero divisor.
  if (boxGacha.costNumber == 0) return 0;
  // The exact sum is a whole number below 2^32, which a double holds; a
  // quotient past the integer range is held at its end, as the draw test
  // decides on the exact sum (a wrapped count would carry the wrong sign).
  return math::tolerantTruncSaturated(static_cast<double>(player.getExactNumberByTradeCostKind(boxGacha.costKind)) /
                                      boxGacha.costNumber);
}

// The order of the tests picks the reason reported. With a limit of 3 and 3 resets done, the
// answer is ResetLimitReached whatever the reset kind, even when required rewards are also left.
BoxGachaResetableState BoxLogic::canReset() const {
  if (!isUnlocked()) return BoxGachaResetableState::IsLocked;
  if (data.resetLimit.isSome() && resetTimes >= data.resetLimit.get()) {
    return BoxGachaResetableState::ResetLimitReached;
  }
  if (data.resetKind == BoxGachaResetKind::Unavailable) return BoxGachaResetableState::Unavailable;
  if (data.resetKind == BoxGachaResetKind::AvailableIfDrawnRequired && !hasDrawnAllRequiredRewards()) {
    return BoxGachaResetableState::ExistsRequiredRewards;
  }
  if (data.resetKind == BoxGachaResetKind::AvailableIfEmpty && exactRemainingRewards(*this) > 0) {
    return BoxGachaResetableState::NotEmpty;
  }
  // Reached when the condition of the kind is met, and directly by a kind that carries no
  // condition.
  return BoxGachaResetableState::Possible;
}

bool BoxLogic::get_isResetButtonRequired() const {
  return data.resetKind == BoxGachaResetKind::AvailableIfDrawnRequired ||
         data.resetKind == BoxGachaResetKind::AvailableIfEmpty;
}

// A box with a reset button is not closable at all. Required rewards are tested ahead of the
// closed flag, so a closed box that still holds some reports ExistsRequiredRewards and not
// BoxIsClosed.
BoxGachaClosableState BoxLogic::canClose() const {
  if (get_isResetButtonRequired()) return BoxGachaClosableState::Unavailable;
  if (!hasDrawnAllRequiredRewards()) return BoxGachaClosableState::ExistsRequiredRewards;
  if (isClosed) return BoxGachaClosableState::BoxIsClosed;
  return BoxGachaClosableState::Possible;
}

bool BoxLogic::isCloseButtonRequired(time::AppTime now) const {
  if (data.resetKind != BoxGachaResetKind::Unavailable) return false;
  // Closing matters for the box that requires this one, so the button needs such a box in its
  // period; whether that box is already unlocked is not asked.
  const auto next = boxGacha.getNextBoxOf(data.id);
  return next.isSome() && next.get()->isWithinPeriod(now);
}

BoxRewardCompositeId BoxLogic::getRewardCompositeIdOf(lang::Int rewardId) const {
  return BoxRewardCompositeIdTools::make(boxGacha.id, data.id, rewardId);
}

// Reverses getRewardCompositeIdOf and checks the owner, so the plain reward id returned can be
// looked up under this box gacha and box.
lang::Int BoxLogic::getRewardIdFromCompositeId(BoxRewardCompositeId id) const {
  const auto parts = BoxRewardCompositeIdTools::split(id);
  if (parts.boxGachaId != boxGacha.id || parts.boxId != data.id) {
    throw error::ClientError(3427, "ボックス報酬の合成IDが、このボックスに合致していません。(BoxGachaId:" +
                                       std::to_string(parts.boxGachaId) + ", BoxId:" + std::to_string(parts.boxId) +
                                       ")");
  }
  return parts.rewardId;
}

void BoxLogic::applyBoxGachaBoxInfo(const BoxGachaRepository& repository,
                                    const remote::boxGacha::BoxGachaBoxInfo& info) {
  // Decoded whole before anything is replaced, so a bad id leaves the box
  // as it was rather than half rebuilt.
  std::vector<BoxCapsuleData> coming;
  coming.reserve(info.coming_next_reward_list.size());
  for (const auto id : info.coming_next_reward_list) {
    // The composite id is split and checked before the table lookup runs, so an id of another box
    // gives 3427 and not a lookup error.
    coming.push_back(repository.getCapsuleData(boxGacha.id, data.id, getRewardIdFromCompositeId(id)));
  }
  common::ds::OrderedMap<lang::Int, BoxCapsuleData> drawn;
  for (const auto& entry : info.all_drawn_reward_list) {
    const lang::Int rewardId = getRewardIdFromCompositeId(entry.reward_id);
    auto capsule = repository.getCapsuleData(boxGacha.id, data.id, rewardId);
    // Replaces the full-box count from the table with the count drawn so far.
    capsule.number = entry.number;
    // An id listed twice keeps the number of its last entry; the two are not added up.
    drawn.set(rewardId, std::move(capsule));
  }
  // The lookups that can refuse the reply are done, so the four fields change together from here
  // on.
  comingRewards = std::move(coming);
  allDrawnRewards = std::move(drawn);
  resetTimes = info.reset_times;
  isClosed = info.is_closed;
}

std::vector<BoxCapsuleData> BoxLogic::convertDrawnRewardListToSingleCapsuleArray(
    const BoxGachaRepository& repository, const std::vector<remote::boxGacha::BoxGachaRewardInfo>& list) const {
  // Every id is checked first (a reward of another box is 3427 whatever its
  // count); then, one element per capsule, a reply drawing more capsules
  // than the box holds, or than any box may hold, is refused before it
  // sizes anything.
  std::vector<BoxCapsuleData> capsules;
  capsules.reserve(list.size());
  std::int64_t drawn = 0;
  for (const auto& entry : list) {
    capsules.push_back(repository.getCapsuleData(boxGacha.id, data.id, getRewardIdFromCompositeId(entry.reward_id)));
    // Each entry keeps one capsule as a pattern, and the last loop copies it once per capsule
    // drawn.
    capsules.back().number = 1;
    // A negative count adds nothing, matching the last loop, which does not run for it. Summed as
    // it is, a -5 would cancel a real 5 and let an oversized reply through the bounds.
    drawn += std::max<lang::Int>(entry.number, 0);
  }
  std::int64_t lineup = 0;
  // Sums the full lineup and not what is left, so the bound does not depend on whether the new box
  // state has been applied yet.
  for (const auto& capsule : data.rewardLineup.toArray()) lineup += std::max<lang::Int>(capsule.number, 0);
  if (drawn > lineup) {
    throw error::ClientError(kDrawnBeyondLineupCode, "ボックスの抽選結果が、ボックスのカプセル数を超えています。(Drawn:" +
                                                         std::to_string(drawn) + ", Lineup:" + std::to_string(lineup) +
                                                         ")");
  }
  // Still needed after the first test, because a lineup may itself exceed the bound. Past this
  // point drawn is between 0 and 1048576, so the cast for reserve loses nothing.
  if (drawn > kMaxBoxCapsules) {
    throw error::ClientError(kDrawnBeyondLineupCode, "ボックスの抽選結果が、ボックスのカプセル数の上限を超えています。(Drawn:" +
                                                         std::to_string(drawn) + ", Max:" +
                                                         std::to_string(kMaxBoxCapsules) + ")");
  }
  std::vector<BoxCapsuleData> out;
  out.reserve(static_cast<std::size_t>(drawn));
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Entries of 2 and 1 capsules give three elements, the first pattern twice and then the
    // second, in the order of the reply.
    for (lang::Int n = 0; n < list[i].number; ++n) out.push_back(capsules[i]);
  }
  return out;
}

}  // namespace vavuzav::common::data::boxGacha
