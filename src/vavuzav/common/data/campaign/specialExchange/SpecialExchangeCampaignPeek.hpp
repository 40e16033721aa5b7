/*
 * Abstract read access to a campaign: its type, status, texts, images, price, ticket items and the
 * bounds of its two periods. It keeps no state; SpecialExchangeCampaignLogic answers the calls
 * from its master rows and the player's status.
 */
#pragma once
// One special exchange campaign as its screens and the home banners read it.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignStatus.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignType.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::campaign::specialExchange {

class SpecialExchangeCampaignPeek {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.campaign.specialExchange.SpecialExchangeCampaignPeek";
  // Virtual, so that deleting a campaign through a pointer to this interface runs the implementing
  // class's destructor.
  virtual ~SpecialExchangeCampaignPeek() = default;

  virtual SpecialExchangeCampaignType get_type() const = 0;
  // Empty when the player has no status record for the campaign, so test the option before reading
  // it.
  virtual lang::Option<SpecialExchangeCampaignStatus> get_status() const = 0;
  virtual std::string get_name() const = 0;
  virtual lang::Int get_scene() const = 0;
  virtual std::string get_headerBackgroundImage() const = 0;
  virtual std::string get_productName() const = 0;
  virtual lang::Int get_productPrice() const = 0;
  virtual std::string get_productThumbnail() const = 0;
  virtual lang::Int get_specialExchangeTicketItemId() const = 0;
  virtual std::string get_specialExchangeTicketItemName() const = 0;
  virtual std::string get_gachaTicketItemName() const = 0;
  // Cut to whole seconds.
  virtual time::AppTime get_campaignStartTime() const = 0;
  // The end second itself still belongs to the period in SpecialExchangeCampaignLogic's tests.
  virtual time::AppTime get_campaignEndTime() const = 0;
  virtual time::AppTime get_exchangeStartTime() const = 0;
  virtual time::AppTime get_exchangeEndTime() const = 0;
};

}  // namespace vavuzav::common::data::campaign::specialExchange
