/*
 * Turns a server reply into the typed outcome of the operation that asked for it. A builder takes
 * the reply's `data` through ReplyReader, either whole as one record, as single members, or both,
 * and wraps the fields it needs in an alternative of its outcome type. The builders keep no state
 * and don't call each other, so they can run in any order; two file-local helpers hold the reads
 * that several of them share. Nothing here catches, so a read that throws leaves the caller with
 * the exception and no partly filled outcome.
 */
#include "vavuzav/context/remote/real/RemoteOutcomes.hpp"

#include <string>
#include <utility>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignData.hpp"
#include "vavuzav/common/data/cooperation/RoomIdKind.hpp"
#include "vavuzav/common/data/cooperation/RoomNumber.hpp"
#include "vavuzav/common/data/follow/FollowInfo.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/player/PaidVirtualMoney.hpp"
#include "vavuzav/context/remote/real/ReplyReader.hpp"
#include "vavuzav/loading/item/useItem/ItemUseItemRemoteInput.hpp"
#include "vavuzav/payment/PaymentStartFinishInfo.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitRemoteInput.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitResponse.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdResponse.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterResponse.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomResponse.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListResponse.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthResponse.hpp"
#include "vavuzav/remote/specialExchange/SpecialExchangeResponse.hpp"
#include "vavuzav/remote/tool/gift/GiftResponse.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateResponse.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdRemoteInput.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterRemoteInput.hpp"
#include "vavuzav/remote/growth_fund/GrowthFundRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomRemoteInput.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"
#include "vavuzav/remote/payment/start/PaymentStartRemoteInput.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthRemoteInput.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryResponse.hpp"
#include "vavuzav/remote/rankingEvent/receiveReward/RankingEventReceiveRewardRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/buyTicket/SpecialExchangeBuyTicketRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeCharacter/SpecialExchangeExchangeCharacterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeEquipment/SpecialExchangeExchangeEquipmentRemoteInput.hpp"
#include "vavuzav/remote/tool/gift/GiftInfo.hpp"
#include "vavuzav/remote/tool/gift/GiftRemoteInput.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/requestToken/OAuthRequestTokenRemoteInput.hpp"

namespace vavuzav::context::remote::real {

namespace {

using Summary = ::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryResponse;
using CampaignList = std::vector<::vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignData>;

// A summary is there when the record's best record is: a reply without one
// has no summary to show.
lang::Option<Summary> summaryOf(const ResponseData& r) {
  // This test has to come before the read below. With `best_record` absent or null the function
  // returns here, so the other members of `data` are not checked against the record at all.
  if (!ReplyReader::has(r, "best_record")) return lang::None;
  // The summary is read from the whole of `data`, not from `best_record`, which only serves as the
  // sign that a summary is there.
  return lang::Some(ReplyReader::data<Summary>(r));
}

// Shared by the three special exchange builders, whose replies have the same record; a change here
// changes all three outcomes.
CampaignList campaignsOf(const ResponseData& r) {
  // The record is a temporary, so its list is moved into the return value and nothing refers to
  // the record once it is gone.
  return ReplyReader::data<::vavuzav::remote::specialExchange::SpecialExchangeResponse>(r).special_exchange_campaign_list;
}

}  // namespace

::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput RemoteOutcomes::rankingEventGetSummary(
    const ResponseData& r) {
  using Out = ::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput;
  // A reply without a summary still ends as Finished, holding None; it is not treated as a
  // failure.
  return Out{Out::Finished{summaryOf(r)}};
}

::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput
RemoteOutcomes::rankingEventReceiveReward(const ResponseData& r) {
  using Out = ::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput;
  // Braced initializers run from left to right, so the summary is read before `status`, and if
  // both are bad the summary's error is the one thrown. `status` is read even when the summary is
  // None: a reply with `status` alone gives Finished with None and that status.
  return Out{Out::Finished{
      summaryOf(r),
      ReplyReader::member<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardResponseStatus>(
          r, "status")}};
}

::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput
RemoteOutcomes::multiBattleQuestCreateRoom(const ResponseData& r) {
  using Out = ::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput;
  using Room = ::vavuzav::common::data::cooperation::RoomIdKind;
  // Kept non-const so that the two moves below really move; on a const record they would quietly
  // become copies.
  auto record = ReplyReader::data<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomResponse>(r);
  // The room is identified by its number here, so the number is wrapped as the RoomNumber case of
  // the room id before it goes into the outcome. The two moves take different members, so the
  // first leaves `room_url` intact for the second.
  return Out{Out::Created{Room{Room::RoomNumber{std::move(record.room_number)}}, std::move(record.room_url)}};
}

::vavuzav::remote::payment::start::PaymentStartRemoteInput RemoteOutcomes::paymentStart(const ResponseData& r) {
  using Out = ::vavuzav::remote::payment::start::PaymentStartRemoteInput;
  // The whole of `data` is the order record, with no response type around it to unwrap.
  return Out{Out::Finished{ReplyReader::data<::vavuzav::payment::PaymentStartFinishInfo>(r)}};
}

::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput RemoteOutcomes::paymentItemList(const ResponseData& r) {
  using Out = ::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput;
  // Only the list leaves the record. It is taken from a temporary, so it is handed on without a
  // named copy, and the outcome keeps no tie to the reply.
  return Out{Out::Finished{ReplyReader::data<::vavuzav::remote::payment::itemList::PaymentItemListResponse>(r)
                               .payment_item_list}};
}

::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput RemoteOutcomes::paymentUpdateBirthDay(
    const ResponseData& r) {
  using Out = ::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput;
  // The birthday passed on is the one in the reply, not the one the caller sent, so a reply
  // without a readable record cannot end as Finished.
  return Out{Out::Finished{ReplyReader::data<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthResponse>(r).birth_day}};
}

::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput RemoteOutcomes::profileGetProfile(
    const ResponseData& r) {
  using Out = ::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput;
  // `data` is read twice: once whole as the profile, then again for `follow_info`, which the
  // outcome carries as a separate value. The profile is read first, so its errors come first.
  return Out{Out::Finished{ReplyReader::data<::vavuzav::remote::profile::getProfile::ProfileGetProfileResponse>(r),
                           ReplyReader::member<::vavuzav::common::data::follow::FollowInfo>(r, "follow_info")}};
}

::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput RemoteOutcomes::followSearchId(const ResponseData& r) {
  using Out = ::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput;
  // The outcome carries just the follow info; the record around it ends with this statement.
  return Out{Out::Finished{ReplyReader::data<::vavuzav::remote::follow::searchId::FollowSearchIdResponse>(r).follow_info}};
}

::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput RemoteOutcomes::followSearchTwitter(
    const ResponseData& r) {
  using Out = ::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput;
  // Has the same shape as followSearchId but reads its own response type, so the two records can
  // change separately.
  return Out{Out::Finished{
      ReplyReader::data<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterResponse>(r).follow_info}};
}

::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput RemoteOutcomes::characterBulkOverLimit(
    const ResponseData& r) {
  using Out = ::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput;
  // The count comes from the reply; nothing is worked out here from what was asked for.
  return Out{Out::Finished{
      ReplyReader::data<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitResponse>(r).over_limit_count}};
}

::vavuzav::loading::item::useItem::ItemUseItemRemoteInput RemoteOutcomes::itemUseItem(const ResponseData&) {
  // The reply is not looked at, so the content of its `data` can't make this outcome fail.
  return ::vavuzav::loading::item::useItem::ItemUseItemRemoteInput::Finished;
}

::vavuzav::remote::growth_fund::GrowthFundRemoteInput RemoteOutcomes::growthFundReceiveBonus(const ResponseData& r) {
  using Out = ::vavuzav::remote::growth_fund::GrowthFundRemoteInput;
  // The member is looked up inside `data`. Reading it as an Option makes it optional: absent or
  // null gives None, which getOr turns into an empty list, while [3, 5] gives those two numbers.
  // Read as a plain list, a reply without it would throw.
  return Out{Out::Finished{
      ReplyReader::member<lang::Option<std::vector<lang::Int>>>(r, "fund_receive_list").getOr({})}};
}

::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput
RemoteOutcomes::specialExchangeBuyTicket(const ResponseData& r, lang::Int campaignId) {
  using Out = ::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput;
  // The campaign id comes from the caller, not from the reply, so the caller must pass the id that
  // this reply answers. The inner braces build the outcome's first field from it, and the list
  // beside it is the one the reply brought.
  return Out{Out::Finished{{campaignId}, campaignsOf(r)}};
}

::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput
RemoteOutcomes::specialExchangeExchangeCharacter(const ResponseData& r, lang::Int characterId) {
  using Out = ::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput;
  // As with the ticket, the id is the caller's and isn't compared with the reply.
  return Out{Out::Finished{{characterId}, campaignsOf(r)}};
}

::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput
RemoteOutcomes::specialExchangeExchangeEquipment(const ResponseData& r, lang::Int equipmentId) {
  using Out = ::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput;
  // Characters and equipment both use a plain lang::Int as id, so the compiler won't notice if a
  // caller mixes up the two builders.
  return Out{Out::Finished{{equipmentId}, campaignsOf(r)}};
}

::vavuzav::remote::tool::gift::GiftRemoteInput RemoteOutcomes::getGift(const ResponseData& r) {
  using Out = ::vavuzav::remote::tool::gift::GiftRemoteInput;
  // Non-const for the same reason as the room record: the gift list is moved out of it.
  auto record = ReplyReader::data<::vavuzav::remote::tool::gift::GiftResponse>(r);
  // The count is the reply's own member and is not derived from the list's length, so the two may
  // differ. Reading it after the move is fine, since the move touches only `gift_list`.
  return Out{Out::Finished{std::move(record.gift_list), record.gift_count}};
}

::vavuzav::remote::tool::payRebate::PayRebateRemoteInput RemoteOutcomes::getPayRebate(const ResponseData& r) {
  using Out = ::vavuzav::remote::tool::payRebate::PayRebateRemoteInput;
  // Const is enough here: both fields are copied out and none is moved.
  const auto record = ReplyReader::data<::vavuzav::remote::tool::payRebate::PayRebateResponse>(r);
  // Both values come from one read of the record, so they belong to the same reply.
  return Out{Out::Finished{record.rebate, record.vmoney}};
}

::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput RemoteOutcomes::oAuthRequestToken(
    const ResponseData& r) {
  using Out = ::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput;
  // `screen_name` is tested first and wins: a reply with both members gives AlreadyAuthenticated
  // and its token is ignored. The test only asks for a value other than null, so a `screen_name`
  // that is a number passes it and then makes text() throw.
  if (ReplyReader::has(r, "screen_name")) return Out{Out::AlreadyAuthenticated{ReplyReader::text(r, "screen_name")}};
  // From here the token is required: a reply with neither member throws 8702 for
  // `data.oauth_token`.
  return Out{Out::Finished{ReplyReader::text(r, "oauth_token")}};
}

}  // namespace vavuzav::context::remote::real
