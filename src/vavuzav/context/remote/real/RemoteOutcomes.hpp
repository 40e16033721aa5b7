#pragma once
// How the outcome of each operation whose answer is its response record is
// built from the reply (the reply's `data` is the record; the common block
// beside it goes to the logic first). The real client and the fake server's
// client half both build their outcomes here. The records:
//   rankingEventGetSummary    the summary record; None without `best_record`
//   rankingEventReceiveReward the same summary, and the member `status`
//   multiBattleQuestCreateRoom MultiBattleQuestCreateRoomResponse
//   paymentStart              the order record (PaymentStartFinishInfo)
//   paymentItemList           PaymentItemListResponse
//   paymentUpdateBirthDay     PaymentUpdateBirthResponse
//   profileGetProfile         the profile record and the member `follow_info`
//   followSearchId/Twitter    FollowSearchIdResponse, FollowSearchTwitterResponse
//   characterBulkOverLimit    CharacterBulkOverLimitResponse
//   growthFundReceiveBonus    the common block's `fund_receive_list` (none: empty)
//   the special exchanges     SpecialExchangeResponse, beside the campaign,
//                             character or equipment the call named
//   getGift                   GiftResponse
//   getPayRebate              PayRebateResponse
//   oAuthRequestToken         the member `oauth_token`, or `screen_name` when
//                             the account is already authenticated
//   itemUseItem               nothing of its own
// A member the record requires that is absent or of the wrong type fails
// the read with the server reply rules' coded error.
#include "lang/Int.hpp"
#include "vavuzav/context/remote/ResponseData.hpp"

namespace vavuzav::remote::rankingEvent::getSummary {
struct RankingEventGetSummaryRemoteInput;
}
namespace vavuzav::remote::rankingEvent::receiveReward {
struct RankingEventReceiveRewardRemoteInput;
}
namespace vavuzav::remote::multiBattleQuest::createRoom {
struct MultiBattleQuestCreateRoomRemoteInput;
}
namespace vavuzav::remote::payment::start {
struct PaymentStartRemoteInput;
}
namespace vavuzav::remote::payment::itemList {
struct PaymentItemListRemoteInput;
}
namespace vavuzav::remote::payment::updateBirth {
struct PaymentUpdateBirthRemoteInput;
}
namespace vavuzav::remote::profile::getProfile {
struct ProfileGetProfileRemoteInput;
}
namespace vavuzav::remote::follow::searchId {
struct FollowSearchIdRemoteInput;
}
namespace vavuzav::remote::follow::searchTwitter {
struct FollowSearchTwitterRemoteInput;
}
namespace vavuzav::remote::character::overLimit {
struct CharacterBulkOverLimitRemoteInput;
}
namespace vavuzav::loading::item::useItem {
enum class ItemUseItemRemoteInput;
}
namespace vavuzav::remote::growth_fund {
struct GrowthFundRemoteInput;
}
namespace vavuzav::remote::specialExchange::buyTicket {
struct SpecialExchangeBuyTicketRemoteInput;
}
namespace vavuzav::remote::specialExchange::exchangeCharacter {
struct SpecialExchangeExchangeCharacterRemoteInput;
}
namespace vavuzav::remote::specialExchange::exchangeEquipment {
struct SpecialExchangeExchangeEquipmentRemoteInput;
}
namespace vavuzav::remote::tool::gift {
struct GiftRemoteInput;
}
namespace vavuzav::remote::tool::payRebate {
struct PayRebateRemoteInput;
}
namespace vavuzav::remote::twitter::oAuth::requestToken {
struct OAuthRequestTokenRemoteInput;
}

namespace vavuzav::context::remote::real {

struct RemoteOutcomes {
  static ::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput rankingEventGetSummary(
      const ResponseData& r);
  static ::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput
  rankingEventReceiveReward(const ResponseData& r);
  static ::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput
  multiBattleQuestCreateRoom(const ResponseData& r);
  static ::vavuzav::remote::payment::start::PaymentStartRemoteInput paymentStart(const ResponseData& r);
  static ::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput paymentItemList(const ResponseData& r);
  static ::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput paymentUpdateBirthDay(
      const ResponseData& r);
  static ::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput profileGetProfile(const ResponseData& r);
  static ::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput followSearchId(const ResponseData& r);
  static ::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput followSearchTwitter(
      const ResponseData& r);
  static ::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput characterBulkOverLimit(
      const ResponseData& r);
  static ::vavuzav::loading::item::useItem::ItemUseItemRemoteInput itemUseItem(const ResponseData& r);
  static ::vavuzav::remote::growth_fund::GrowthFundRemoteInput growthFundReceiveBonus(const ResponseData& r);
  static ::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput specialExchangeBuyTicket(
      const ResponseData& r, lang::Int campaignId);
  static ::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput
  specialExchangeExchangeCharacter(const ResponseData& r, lang::Int characterId);
  static ::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput
  specialExchangeExchangeEquipment(const ResponseData& r, lang::Int equipmentId);
  static ::vavuzav::remote::tool::gift::GiftRemoteInput getGift(const ResponseData& r);
  static ::vavuzav::remote::tool::payRebate::PayRebateRemoteInput getPayRebate(const ResponseData& r);
  static ::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput oAuthRequestToken(
      const ResponseData& r);
};

}  // namespace vavuzav::context::remote::real
