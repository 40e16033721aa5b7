#pragma once
// One box of a box gacha: its row and lineup, fixed when built, and its
// last server state (what comes next, what has been drawn from the current
// fill, the resets done, closed or not), replaced whole by each server box
// record. Decides what the screen offers: draws, resets, closes, the
// lineup and featured lists and the rewards still obtainable.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleData.hpp"
#include "vavuzav/common/data/boxGacha/BoxData.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaClosableState.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaResetableState.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaSummaryDataFwd.hpp"
#include "vavuzav/common/data/boxGacha/BoxPeek.hpp"
#include "vavuzav/common/data/boxGacha/BoxRewardCompositeId.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/remote/boxGacha/BoxGachaBoxInfoFwd.hpp"
#include "vavuzav/remote/boxGacha/BoxGachaRewardInfoFwd.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::boxGacha {

class BoxCapsuleLogic;
class BoxGachaLogic;
class BoxGachaRepository;

class BoxLogic final : public BoxPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxLogic";

  // The box gacha owns its boxes and outlives them.
  BoxLogic(const BoxGachaLogic& boxGacha, BoxData data);

  lang::Int get_id() const override { return data.id; }
  const std::string& get_name() const override { return data.name; }
  const std::string& get_shortName() const { return data.shortName; }
  const std::string& get_logoImage() const override { return data.logoImage; }
  lang::Int get_contentColor() const override { return data.contentColor; }
  lang::Int get_gearColor() const override { return data.gearColor; }
  lang::Int get_advanceDrawNumber() const { return data.advanceDrawNumber; }
  const lang::Option<lang::Int>& get_requiredBoxId() const { return data.requiredBoxId; }
  // Thumbnail, locked, empty, logo.
  std::vector<std::string> getAllRequiredImageAssets() const;

  // Milliseconds as stored, both bounds included.
  bool isWithinPeriod(time::AppTime now) const;
  // Unlocked without a required box, or once the required box is empty or
  // closed (8601 for a required box the box gacha lacks).
  bool isUnlocked() const;
  bool isNextBoxUnlockedAndWithinPeriod(time::AppTime now) const;
  const std::string& getThumbnailPath() const override;

  lang::Int get_numTotalRewards() const override;
  lang::Int get_numRemainingRewards() const override;
  // The limit less the resets done; none without a limit.
  lang::Option<lang::Int> getRemainingResetNumber() const;
  // Remaining plus a full lineup per reset still allowed; none when resets
  // are unlimited. A summary given wins over the box's own state.
  lang::Option<lang::Int> getNumRemainingRewardsIncludeReset(const lang::Option<BoxGachaSummaryData>& summary) const;
  bool hasDrawnAllRequiredRewards() const;

  std::vector<std::shared_ptr<const BoxCapsuleLogic>> getAllRewardLineups() const;
  std::vector<BoxCapsuleData> getRemainingFeaturedRewards() const;

  // 0 drawable; 1 locked, 5 closed, 2 empty, 3 more than remain, 4 a count
  // below 1 or not enough to pay.
  lang::Int canBeDrawn(const player::PlayerLogic& player, lang::Int count) const;
  bool canDraw(const player::PlayerLogic& player, lang::Int count) const { return canBeDrawn(player, count) == 0; }
  // What the player can pay for, whatever remains.
  lang::Int getCanDrawMaxNumber(const player::PlayerLogic& player) const;

  BoxGachaResetableState canReset() const;
  bool get_isResetButtonRequired() const override;
  BoxGachaClosableState canClose() const;
  bool isCloseButtonRequired(time::AppTime now) const override;

  BoxRewardCompositeId getRewardCompositeIdOf(lang::Int rewardId) const;
  // 3427 for an id of another box gacha or box.
  lang::Int getRewardIdFromCompositeId(BoxRewardCompositeId id) const;

  // Replaces the whole server state, or, on a failure (3427), none of it.
  void applyBoxGachaBoxInfo(const BoxGachaRepository& repository, const remote::boxGacha::BoxGachaBoxInfo& info);
  // One capsule of number 1 per drawn capsule, in the list's order; 3427
  // for a reward of another box, 3428 for a list of more capsules than the
  // lineup holds or than a box may hold (kMaxBoxCapsules).
  std::vector<BoxCapsuleData> convertDrawnRewardListToSingleCapsuleArray(
      const BoxGachaRepository& repository, const std::vector<remote::boxGacha::BoxGachaRewardInfo>& list) const;

  // Remaining before exhausted, then list order, then id.
  static lang::Int compareRewardLineup(const BoxCapsuleLogic& a, const BoxCapsuleLogic& b);
  // Remaining before exhausted (decided on the lineup's exact count left of
  // the capsule's reward), then list order.
  lang::Int compareRemainingFeaturedRewards(const BoxCapsuleData& a, const BoxCapsuleData& b) const;

  const BoxGachaLogic& boxGacha;
  const BoxData data;
  std::vector<BoxCapsuleData> comingRewards;
  // Reward id -> the reward, its number the drawn count.
  common::ds::OrderedMap<lang::Int, BoxCapsuleData> allDrawnRewards;
  lang::Int resetTimes = 0;
  bool isClosed = false;

 private:
  lang::Int drawnCountOf(lang::Int rewardId) const;
  // Whether any capsule of the reward is left, on the exact difference of
  // the lineup's count and the drawn count (its own number for a capsule
  // of no reward of this lineup).
  bool hasRemaining(const BoxCapsuleData& capsule) const;
};

}  // namespace vavuzav::common::data::boxGacha
