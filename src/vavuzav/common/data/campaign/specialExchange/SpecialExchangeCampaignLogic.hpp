#pragma once
// One special exchange campaign: its texts, images, ticket items and two
// periods (bounds and tested times cut to whole seconds, both ends
// inclusive), the player's status in it as the server last sent it (read
// anew at every test), and the characters or equipment its ticket trades
// for. Status 2: the player holds an unused ticket; 3: no longer offered.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignCharacterValues.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignEquipmentValues.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignPeek.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class LogicStatusForPlayerLogic;
}

namespace vavuzav::common::data::campaign::specialExchange {

class SpecialExchangeCampaignLogic final : public SpecialExchangeCampaignPeek {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.campaign.specialExchange.SpecialExchangeCampaignLogic";
  // ClientError: the id list of the other type was asked for.
  static constexpr lang::Int WRONG_TYPE = 2551;
  // ClientError: no rarity from 1 to 5 has an exchangeable id.
  static constexpr lang::Int NO_VALID_RARITY = 2552;
  static constexpr lang::Int HOLDING_TICKET = 2;
  static constexpr lang::Int NOT_OFFERED = 3;

  // 8601 without the campaign's row or its type's list; the configuration
  // row's failure without one.
  SpecialExchangeCampaignLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                               std::shared_ptr<const player::LogicStatusForPlayerLogic> logicStatus);

  bool isWithinCampaignPeriod(time::AppTime time) const;
  bool isWithinExchangePeriod(time::AppTime time) const;
  bool isOverExchangePeriod(time::AppTime time) const;
  bool isHavingExpiredTicket(time::AppTime time) const;
  // Without a status never; holding a ticket always; otherwise within the
  // campaign period unless no longer offered.
  bool isAvailableScene(time::AppTime time) const;

  SpecialExchangeCampaignType get_type() const override { return values.type; }
  // The first record of the campaign in the status list.
  lang::Option<SpecialExchangeCampaignStatus> get_status() const override;
  std::string get_name() const override { return values.name; }
  lang::Int get_scene() const override { return values.scene; }
  std::string get_headerBackgroundImage() const override { return values.header_background_image; }
  std::string get_productName() const override { return values.product_name; }
  lang::Int get_productPrice() const override { return values.product_price; }
  std::string get_productThumbnail() const override { return values.product_thumbnail; }
  lang::Int get_specialExchangeTicketItemId() const override { return values.special_exchange_ticket_item_id; }
  std::string get_specialExchangeTicketItemName() const override;
  std::string get_gachaTicketItemName() const override;
  time::AppTime get_campaignStartTime() const override;
  time::AppTime get_campaignEndTime() const override;
  time::AppTime get_exchangeStartTime() const override;
  time::AppTime get_exchangeEndTime() const override;

  // Built on the first call and kept: the same list every time. 2551 for
  // a campaign of the other type.
  const std::vector<lang::Int>& get_exchangeCharacterIdList() const;
  const std::vector<lang::Int>& get_exchangeEquipmentIdList() const;
  std::vector<lang::Int> getExchangeCharacterIdListByRarity(lang::Int rarity) const;
  std::vector<lang::Int> getExchangeEquipmentIdListByRarity(lang::Int rarity) const;
  // The rarities 1 to 5 with some exchangeable id, ascending; 2552 for none.
  std::vector<lang::Int> getValidRarityList() const;

  const lang::Int id;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const player::LogicStatusForPlayerLogic> logicStatus;
  const SpecialExchangeCampaignValues values;
  const lang::Option<std::vector<SpecialExchangeCampaignCharacterValues>> characterValues;
  const lang::Option<std::vector<SpecialExchangeCampaignEquipmentValues>> equipmentValues;
  const lang::Int gachaTicketItemId;

 private:
  mutable lang::Option<std::vector<lang::Int>> characterIdsCache_;
  mutable lang::Option<std::vector<lang::Int>> equipmentIdsCache_;
};

}  // namespace vavuzav::common::data::campaign::specialExchange
