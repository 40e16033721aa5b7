#pragma once
// One growth-fund bonus: its row, what it gives, and its state for a
// player, worked out at every call from the player model (the fund's
// bought flag, the rank or cleared quest that unlocks it, the received
// bonus ids). Nothing of the player is kept.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundBonusKind.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundItemPeek.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundKind.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundValues.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::growthFund {

class GrowthFundItemLogic final : public GrowthFundItemPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.growthFund.GrowthFundItemLogic";

  GrowthFundItemLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                      std::shared_ptr<const GrowthFundValues> values);

  lang::Int get_bonus_id() const override { return values_->bonus_id; }
  lang::Int get_rewardNumber() const { return values_->reward_number_text; }
  lang::Int get_paidVirtualMoney() const override { return values_->charge_vmoney_num; }
  lang::Int get_freeVirtualMoney() const override { return values_->free_vmoney_num; }
  const std::string& get_name() const override { return values_->name; }
  const std::string& get_thumbnail_id() const override { return values_->thumbnail_id; }
  const std::string& get_quest_thumbnail_id() const { return values_->quest_thumbnail_id; }
  const std::string& get_rewardDetailDescription() const { return values_->reward_detail_description; }
  const GrowthFundKind& get_growth_fund_kind() const override { return values_->fund_kind; }

  // The present contents of the two slots, in slot order.
  std::vector<GrowthFundBonusKind> getItemKinds() const;
  // Of the first item content: its count (0 when none), its item's
  // thumbnail and rarity (1 when none).
  lang::Int getItemNum() const;
  lang::Option<std::string> getItemThumbnailPath() const;
  lang::Int getItemFiveGradeRarity() const;
  // Stones: the row's paid and free stones together.
  lang::Int extractItemCount(const GrowthFundBonusKind& kind) const;

  // The account flag of the bonus's fund.
  bool isBought(const player::PlayerLogic& player) const;
  // Bought and unlocked; whether it was received already is the caller's.
  bool canFetch(const player::PlayerLogic& player) const;
  bool isQuestCleared(const player::PlayerLogic& player, quest::common::QuestCategory category, lang::Int questId) const;
  // The rank or cleared quest the bonus unlocks at.
  bool isConditionMet(const player::PlayerLogic& player) const;
  bool isFetched(const player::PlayerLogic& player) const;

  // What the bonus asks for.
  std::string get_desc(const player::PlayerLogic& player) const;
  // The button's label: received, fetchable by its condition, or not yet.
  std::string get_fetch_desc(const player::PlayerLogic& player) const;
  // The hint under the bonus: the fund not bought, the condition not met,
  // else the empty text.
  std::string get_tips(const player::PlayerLogic& player) const;
  // The hint that names the fund's page to buy it on.
  std::string get_not_fetch_tips(const player::PlayerLogic& player) const;

 private:
  const GrowthFundBonusKind::Item* firstItem() const;

  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<const GrowthFundValues> values_;
};

}  // namespace vavuzav::common::data::growthFund
