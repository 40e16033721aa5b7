// The fake server's neutral answers to the player's own operations:
// characters, items, shops, payment, missions, mail, news, profiles,
// follows, take-over and feedback (see DummyRemoteNeutral.cpp).
#include "vavuzav/common/data/follow/FollowInfo.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/context/remote/real/RemoteOutcomes.hpp"
#include "vavuzav/payment/PaymentStartFinishInfo.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileResponse.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitResponse.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdResponse.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterResponse.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthResponse.hpp"
#include "vavuzav/remote/specialExchange/SpecialExchangeResponse.hpp"
#include "vavuzav/remote/tool/gift/GiftResponse.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateResponse.hpp"
#include "vavuzav/remote/character/addCharacterFromTown/CharacterAddCharacterFromTownRemoteInput.hpp"
#include "vavuzav/remote/character/learnManaNode/CharacterLearnManaNodeRemoteInput.hpp"
#include "vavuzav/remote/character/openManaBoard/CharacterOpenManaBoardRemoteInput.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitRemoteInput.hpp"
#include "vavuzav/remote/character/receiveBondToken/CharacterReceiveBondTokenRemoteInput.hpp"
#include "vavuzav/remote/character/removeAbilitySoul/CharacterRemoveAbilitySoulRemoteInput.hpp"
#include "vavuzav/remote/character/setAbilitySoul/CharacterSetAbilitySoulRemoteInput.hpp"
#include "vavuzav/remote/comic/ComicRemoteInput.hpp"
#include "vavuzav/remote/equipment/sell/EquipmentSellRemoteInput.hpp"
#include "vavuzav/remote/exchange/bondToken/ExchangeBondTokenRemoteInput.hpp"
#include "vavuzav/remote/exchange/getBondTokenExchangeList/ExchangeGetBondTokenExchangeListRemoteInput.hpp"
#include "vavuzav/remote/exchange/recuritMedal/ExchangeRecuritMedalRemoteInput.hpp"
#include "vavuzav/remote/exchange/starCrumb/ExchangeStarCrumbRemoteInput.hpp"
#include "vavuzav/remote/expod/characterToExp/ExpodCharacterToExpRemoteInput.hpp"
#include "vavuzav/remote/expod/injectExp/ExpodInjectExpRemoteInput.hpp"
#include "vavuzav/remote/expod/stackToExp/ExpodStackToExpRemoteInput.hpp"
#include "vavuzav/remote/feedback/FeedbackRemoteInput.hpp"
#include "vavuzav/remote/follow/add/FollowAddRemoteInput.hpp"
#include "vavuzav/remote/follow/delete/FollowDeleteRemoteInput.hpp"
#include "vavuzav/remote/follow/lists/FollowListsRemoteInput.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdRemoteInput.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterRemoteInput.hpp"
#include "vavuzav/remote/gacha/GachaRemoteInput.hpp"
#include "vavuzav/remote/growth_fund/GrowthFundRemoteInput.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveRemoteInput.hpp"
#include "vavuzav/remote/mission/MissionRemoteInput.hpp"
#include "vavuzav/remote/news/getInfo/NewsGetInfoRemoteInput.hpp"
#include "vavuzav/remote/news/index/NewsIndexRemoteInput.hpp"
#include "vavuzav/remote/news/latestForced/NewsLatestForcedRemoteInput.hpp"
#include "vavuzav/remote/payment/detailItems/PaymentDetailItemsRemoteInput.hpp"
#include "vavuzav/remote/payment/start/PaymentStartRemoteInput.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthRemoteInput.hpp"
#include "vavuzav/remote/profile/getDegreeList/ProfileGetDegreeListRemoteInput.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileRemoteInput.hpp"
#include "vavuzav/remote/profile/rename/ProfileRenameRemoteInput.hpp"
#include "vavuzav/remote/profile/updateComment/ProfileUpdateCommentRemoteInput.hpp"
#include "vavuzav/remote/profile/updateDegree/ProfileUpdateDegreeRemoteInput.hpp"
#include "vavuzav/remote/request/CharacterAddCharacterFromTownRequest.hpp"
#include "vavuzav/remote/request/CharacterBulkOverLimitRequest.hpp"
#include "vavuzav/remote/request/CharacterLearnManaNodeRequest.hpp"
#include "vavuzav/remote/request/CharacterOpenManaBoardRequest.hpp"
#include "vavuzav/remote/request/CharacterReceiveBondTokenRequest.hpp"
#include "vavuzav/remote/request/CharacterRemoveAbilitySoulRequest.hpp"
#include "vavuzav/remote/request/CharacterSetAbilitySoulRequest.hpp"
#include "vavuzav/remote/request/CharacterSetProtectionRequest.hpp"
#include "vavuzav/remote/request/ComicGetListRequest.hpp"
#include "vavuzav/remote/request/CrazyGachaResultSaveRealRemoteRequest.hpp"
#include "vavuzav/remote/request/CrazyGachaResultSelectRealRemoteRequest.hpp"
#include "vavuzav/remote/request/EquipmentSellEquipmentRequest.hpp"
#include "vavuzav/remote/request/EquipmentSellStackRequest.hpp"
#include "vavuzav/remote/request/EquipmentSetProtectionRequest.hpp"
#include "vavuzav/remote/request/ExchangeBondTokenRequest.hpp"
#include "vavuzav/remote/request/ExchangeGetBondTokenExchangeListRequest.hpp"
#include "vavuzav/remote/request/ExchangeRecuritMedalRequest.hpp"
#include "vavuzav/remote/request/ExchangeStarCrumbRequest.hpp"
#include "vavuzav/remote/request/ExpodCharacterToExpRequest.hpp"
#include "vavuzav/remote/request/ExpodInjectExpRequest.hpp"
#include "vavuzav/remote/request/ExpodStackToExpRequest.hpp"
#include "vavuzav/remote/request/FeedbackFinishRequest.hpp"
#include "vavuzav/remote/request/FeedbackSuggestRequest.hpp"
#include "vavuzav/remote/request/FollowAddRequest.hpp"
#include "vavuzav/remote/request/FollowDeleteRequest.hpp"
#include "vavuzav/remote/request/FollowListsRequest.hpp"
#include "vavuzav/remote/request/FollowSearchIdRequest.hpp"
#include "vavuzav/remote/request/FollowSearchTwitterRequest.hpp"
#include "vavuzav/remote/request/FollowersIdsRequest.hpp"
#include "vavuzav/remote/request/FriendsIdsRequest.hpp"
#include "vavuzav/remote/request/GetGiftRequest.hpp"
#include "vavuzav/remote/request/GetPayRebateRequest.hpp"
#include "vavuzav/remote/request/GrowthFundReceiveBonusRequest.hpp"
#include "vavuzav/remote/request/HistoryReceiveRequest.hpp"
#include "vavuzav/remote/request/MissionGetMissionProgressRequest.hpp"
#include "vavuzav/remote/request/MissionUpdateMissionProgressRequest.hpp"
#include "vavuzav/remote/request/NewsGetInfoRequest.hpp"
#include "vavuzav/remote/request/NewsIndexRequest.hpp"
#include "vavuzav/remote/request/NewsLatestForcedRequest.hpp"
#include "vavuzav/remote/request/OAuthAccessTokenRequest.hpp"
#include "vavuzav/remote/request/OAuthRequestTokenRequest.hpp"
#include "vavuzav/remote/request/PartyEditRequest.hpp"
#include "vavuzav/remote/request/PaymentDetailItemsRequest.hpp"
#include "vavuzav/remote/request/PaymentStartRequest.hpp"
#include "vavuzav/remote/request/PaymentUpdateBirthDayRequest.hpp"
#include "vavuzav/remote/request/ProfileGetDegreeListRequest.hpp"
#include "vavuzav/remote/request/ProfileGetProfileRequest.hpp"
#include "vavuzav/remote/request/ProfileRenameRequest.hpp"
#include "vavuzav/remote/request/ProfileUpdateCommentRequest.hpp"
#include "vavuzav/remote/request/ProfileUpdateDegreeRequest.hpp"
#include "vavuzav/remote/request/ShopGetSalesListRequest.hpp"
#include "vavuzav/remote/request/ShopRecoverStaminaRequest.hpp"
#include "vavuzav/remote/request/SnsGetRequest.hpp"
#include "vavuzav/remote/request/SnsUpdateTwitterRequest.hpp"
#include "vavuzav/remote/request/SocialAccountKind.hpp"
#include "vavuzav/remote/request/SpecialExchangeBuyTicketRequest.hpp"
#include "vavuzav/remote/request/SpecialExchangeExchangeCharacterRequest.hpp"
#include "vavuzav/remote/request/SpecialExchangeExchangeEquipmentRequest.hpp"
#include "vavuzav/remote/request/TakeOverGetUserDataBySocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverGetUserDataByTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterDisableSocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterGetTakeOverSettingRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterRegisterSocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverRegisterRegisterTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/TakeOverTakeOverBySocialAccountRequest.hpp"
#include "vavuzav/remote/request/TakeOverTakeOverByTakeOverDataRequest.hpp"
#include "vavuzav/remote/request/TwitterOAuthAuthenticateRequest.hpp"
#include "vavuzav/remote/request/UsersShowRequest.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListRemoteInput.hpp"
#include "vavuzav/remote/shop/recoverStamina/ShopRecoverStaminaRemoteInput.hpp"
#include "vavuzav/remote/sns/get/SnsGetRemoteInput.hpp"
#include "vavuzav/remote/sns/updateTwitter/SnsUpdateTwitterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/buyTicket/SpecialExchangeBuyTicketRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeCharacter/SpecialExchangeExchangeCharacterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeEquipment/SpecialExchangeExchangeEquipmentRemoteInput.hpp"
#include "vavuzav/remote/takeOver/getUserDataBySocialAccount/TakeOverGetUserDataBySocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOver/getUserDataByTakeOverData/TakeOverGetUserDataByTakeOverDataRemoteInput.hpp"
#include "vavuzav/remote/takeOver/takeOverBySocialAccount/TakeOverTakeOverBySocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOver/takeOverByTakeOverData/TakeOverTakeOverByTakeOverDataRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/disableSocialAccount/TakeOverRegisterDisableSocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/getTakeOverSetting/TakeOverRegisterGetTakeOverSettingRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/registerSocialAccount/TakeOverRegisterRegisterSocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/registerTakeOverData/TakeOverRegisterRegisterTakeOverDataRemoteInput.hpp"
#include "vavuzav/remote/tool/gift/GiftRemoteInput.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateRemoteInput.hpp"
#include "vavuzav/remote/twitter/followers/FollowersIdsRemoteInput.hpp"
#include "vavuzav/remote/twitter/friend/FriendsIdsRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/accessToken/OAuthAccessTokenRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/requestToken/OAuthRequestTokenRemoteInput.hpp"
#include "vavuzav/remote/twitter/user/UsersShowRemoteInput.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

// A blank profile with a blank follow record beside it.
registry::ValueTree profileRecord() {
  // A default-built response supplies the blank profile, so the values here are whatever
  // ProfileGetProfileResponse sets up by itself. replyValue has to yield an object at this point,
  // because the next step opens the tree with asObject() and adds an entry to it.
  registry::ValueTree record =
      DummyRemoteWire::replyValue(::vavuzav::remote::profile::getProfile::ProfileGetProfileResponse{});
  // The follow record is not part of the converted response, so it is added by hand as a sibling
  // entry of the profile fields, not nested under one of them. emplace_back appends without
  // looking for an entry of the same name: if ProfileGetProfileResponse ever produced its own
  // "follow_info", the record would hold that name twice. Keep the name in one place only.
  record.asObject().emplace_back("follow_info", DummyRemoteWire::replyValue(::vavuzav::common::data::follow::FollowInfo{}));
  return record;
}

}  // namespace

// Answers with a ready-made outcome. The request is filled, turned into a body and handed to
// answer() together with a lambda that builds the Finished case, so no reply record is decoded on
// this path. The id is not checked, and 1 and 999 get the same outcome.
void DummyRemote::characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>& entrance, ::lang::Int characterId) {
  ::vavuzav::remote::request::CharacterAddCharacterFromTownRequest request;
  // Fields must be set before requestBody(request) runs in the call below, since that call reads
  // the request as it stands then. An assignment moved after it would be missing from the body.
  request.character_id = characterId;
  // The lambda captures nothing, which is what keeps the outcome independent of the arguments: the
  // id can reach only the body. The template argument has to name the same input type as the
  // entrance, and the quoted operation name is plain text that the compiler does not compare with
  // the method's name.
  answer<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>(entrance, "characterAddCharacterFromTown", [] { return ::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput{::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Takes the record path instead of the ready-made one. answerRecord() gets one lambda that makes a
// blank reply record and another that turns a ResponseData into the input, so the outcome is
// whatever real::RemoteOutcomes makes of the data. A change in that decoder therefore changes what
// this method delivers, with no edit here.
void DummyRemote::characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>& entrance) {
  ::vavuzav::remote::request::CharacterBulkOverLimitRequest request;
  // The blank CharacterBulkOverLimitResponse and the decoder form a pair: a field that the decoder
  // comes to rely on has to be present in the record that replyValue makes. Note also that
  // answerRecord() takes the body bare, while answer() takes it wrapped in lang::Some. No request
  // field is set because the operation has no arguments.
  answerRecord<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>(entrance, "characterBulkOverLimit", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::character::overLimit::CharacterBulkOverLimitResponse{}); }, [](const ResponseData& r) { return real::RemoteOutcomes::characterBulkOverLimit(r); }, requestBody(request));
}

// All chosen nodes travel in one request and get one outcome. With ids {4, 7, 9} there is a single
// Finished, not three, and an empty list is passed on and answered in the same way.
void DummyRemote::characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>& entrance, const ::std::vector<::lang::Int>& manaNodeIds) {
  ::vavuzav::remote::request::CharacterLearnManaNodeRequest request;
  request.mana_node_ids = manaNodeIds;
  // Finished is named here as a plain value and not built with braces and wrapped in the input
  // type, so this outcome has no payload to fill. The two forms are not interchangeable: which one
  // compiles depends on how the input type declares Finished.
  answer<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>(entrance, "characterLearnManaNode", [] { return ::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Both numbers are passed through as given. The board index is neither shifted nor limited here,
// so whatever base the caller counts from is the base that appears in the request: a caller's 1
// stays 1.
void DummyRemote::characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) {
  ::vavuzav::remote::request::CharacterOpenManaBoardRequest request;
  request.character_id = characterId;
  request.mana_board_index = manaBoardIndex;
  // The outcome says only that the operation finished. It names neither the character nor the
  // board, so a receiver that needs them must remember what it asked for.
  answer<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>(entrance, "characterOpenManaBoard", [] { return ::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Uses the same pair of arguments as characterOpenManaBoard, but nothing links the two calls: this
// method does not look at whether the board was opened before, and a repeated call with the same
// pair is answered again like the first.
void DummyRemote::characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) {
  ::vavuzav::remote::request::CharacterReceiveBondTokenRequest request;
  request.character_id = characterId;
  request.mana_board_index = manaBoardIndex;
  // The input type differs from the one for opening a board even though both outcomes are called
  // Finished. A line copied between the two methods needs the template argument, the operation
  // name and the lambda changed together.
  answer<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>(entrance, "characterReceiveBondToken", [] { return ::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Three integers of the same type stand side by side, so swapped arguments would still compile.
// The order is character, slot, soul: (10, 2, 55) asks for soul 55 in slot 2 of character 10.
void DummyRemote::characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId, ::lang::Int abilitySoulId) {
  ::vavuzav::remote::request::CharacterSetAbilitySoulRequest request;
  request.character_id = characterId;
  request.slot_id = slotId;
  request.ability_soul_id = abilitySoulId;
  // No trace of the chosen soul is kept by this method, and the value returned by the lambda does
  // not name it. The answer therefore confirms completion without reporting what the slot holds
  // afterwards.
  answer<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>(entrance, "characterSetAbilitySoul", [] { return ::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// The counterpart of characterSetAbilitySoul needs only the character and the slot, because the
// slot alone says which soul is meant. An empty slot is not told apart from a filled one here.
void DummyRemote::characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId) {
  ::vavuzav::remote::request::CharacterRemoveAbilitySoulRequest request;
  request.character_id = characterId;
  request.slot_id = slotId;
  // Unlike the setting operation, Finished is an object here and is wrapped in the input type. It
  // is built with empty braces, so its fields, if it has them, keep their default values.
  answer<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>(entrance, "characterRemoveAbilitySoul", [] { return ::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput{::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Sends both sides of the change in one request: the ids to protect and the ids to release. There
// is no entrance parameter, so a caller receives no outcome through this method and cannot wait on
// it for confirmation.
void DummyRemote::characterSetProtection(const ::std::vector<::lang::Int>& protectedIds, const ::std::vector<::lang::Int>& unprotectedIds) {
  ::vavuzav::remote::request::CharacterSetProtectionRequest request;
  // The two lists are not compared with each other. With {3, 5} and {5}, id 5 goes into the
  // request on both sides, and no winner is picked here. Callers should keep the lists disjoint if
  // the result is to be unambiguous.
  request.protected_ids = protectedIds;
  request.unprotected_ids = unprotectedIds;
  // answerBlock() replaces answer() when there is no entrance to address. It gets the operation
  // name and the body but no lambda that would build an input, so there is no outcome type to keep
  // in step with this call.
  answerBlock("characterSetProtection", nullptr, lang::Some(requestBody(request)));
}

// Only the character is named and no quantity is passed, in contrast to expodInjectExp and
// expodStackToExp, which each take a second number.
void DummyRemote::expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>& entrance, ::lang::Int characterId) {
  ::vavuzav::remote::request::ExpodCharacterToExpRequest request;
  request.character_id = characterId;
  // Because Finished is built empty, the amount of experience gained is not worked out from the
  // character. Anything that displays a gain after this call sees the default contents of
  // Finished.
  answer<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>(entrance, "expodCharacterToExp", [] { return ::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput{::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The amount is forwarded without a lower or upper limit, so zero, a negative number or more than
// the player owns all reach the request and lead to the same answer. Limits have to be applied by
// the caller.
void DummyRemote::expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int amount) {
  ::vavuzav::remote::request::ExpodInjectExpRequest request;
  request.character_id = characterId;
  request.amount = amount;
  // The outcome does not echo the amount. Asking for 100 and then for 200 yields two equal
  // Finished objects, and a running total cannot be read from them.
  answer<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>(entrance, "expodInjectExp", [] { return ::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput{::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Differs from expodInjectExp in the meaning of the second number: it goes into the request's
// stack field, not its amount field. Both are plain integers, so mixing up the two methods would
// not be caught by the compiler.
void DummyRemote::expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int stack) {
  ::vavuzav::remote::request::ExpodStackToExpRequest request;
  request.character_id = characterId;
  request.stack = stack;
  // As with the other expod operations, the outcome has its own input type. A shared handler
  // cannot simply take the entrance of one for another, although the built values look alike.
  answer<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>(entrance, "expodStackToExp", [] { return ::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput{::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// One flag applies to the whole list, so a mixed change takes two calls: one with true for the
// items to lock and one with false for the items to release. characterSetProtection differs here,
// since it carries both groups at once.
void DummyRemote::equipmentSetProtection(const ::std::vector<::lang::Int>& equipmentIds, bool protection) {
  ::vavuzav::remote::request::EquipmentSetProtectionRequest request;
  request.equipment_ids = equipmentIds;
  request.protection = protection;
  // Completion is not reported to the caller, who has only the void return to go by. A later
  // failure or delay could not be seen through this signature.
  answerBlock("equipmentSetProtection", nullptr, lang::Some(requestBody(request)));
}

// Shares GachaRemoteInput with crazyGachaResultSelectRealRemote, and both deliver its GachaExec
// case. A receiver that listens for both cannot tell from the input which of the two was answered.
void DummyRemote::crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId) {
  ::vavuzav::remote::request::CrazyGachaResultSaveRealRemoteRequest request;
  request.gacha_id = gachaId;
  // GachaExec is built with empty braces, so no drawn results are put in at this point. Code that
  // walks the results has to cope with the default contents of that case.
  answer<::vavuzav::remote::gacha::GachaRemoteInput>(entrance, "crazyGachaResultSaveRealRemote", [] { return ::vavuzav::remote::gacha::GachaRemoteInput{::vavuzav::remote::gacha::GachaRemoteInput::GachaExec{}}; }, lang::Some(requestBody(request)));
}

// The result key travels to the request next to the gacha id but does not influence the outcome:
// keys 1 and 2 for the same gacha give equal GachaExec values.
void DummyRemote::crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int resultKey) {
  ::vavuzav::remote::request::CrazyGachaResultSelectRealRemoteRequest request;
  request.gacha_id = gachaId;
  request.result_key = resultKey;
  // Nothing here requires an earlier save call for the same gacha. The order of saving and
  // selecting is up to the caller, and this method answers even when it is called first.
  answer<::vavuzav::remote::gacha::GachaRemoteInput>(entrance, "crazyGachaResultSelectRealRemote", [] { return ::vavuzav::remote::gacha::GachaRemoteInput{::vavuzav::remote::gacha::GachaRemoteInput::GachaExec{}}; }, lang::Some(requestBody(request)));
}

// Several shop types can be asked for in one call. The list and the notice flag shape the request
// only, so asking for types {1, 2} with notices gives the same outcome as asking for none without
// them.
void DummyRemote::shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>& entrance, const ::std::vector<::lang::Int>& shopTypes, bool withNotices) {
  ::vavuzav::remote::request::ShopGetSalesListRequest request;
  request.shop_types = shopTypes;
  request.with_notices = withNotices;
  // The Finished case is left at its defaults and no sales are added to it. A shop view fed by
  // this answer is drawn from default contents, which makes it a useful check of the view's empty
  // state.
  answer<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>(entrance, "shopGetSalesList", [] { return ::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput{::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The operation has no arguments, so the request is used exactly as its type builds it. It is
// still turned into a body, which keeps the call in the same shape as those that carry data.
void DummyRemote::shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>& entrance) {
  ::vavuzav::remote::request::ShopRecoverStaminaRequest request;
  // No new stamina value is computed or put into Finished. A caller that shows stamina must not
  // expect the figure to follow from this call alone.
  answer<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>(entrance, "shopRecoverStamina", [] { return ::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput{::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The exchange id alone identifies the deal; there is no quantity, so obtaining something three
// times takes three calls, each with its own outcome.
void DummyRemote::exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>& entrance, ::lang::Int exchangeId) {
  ::vavuzav::remote::request::ExchangeStarCrumbRequest request;
  request.exchange_id = exchangeId;
  // The outcome is a bare value and cannot say what was obtained or what it cost. A screen that
  // shows the reward has to look it up from the exchange id it sent.
  answer<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>(entrance, "exchangeStarCrumb", [] { return ::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Follows the same steps as exchangeStarCrumb but has its own request and input types, so an
// exchange id meant for one operation can be passed to the other without a compile error. The
// spelling "Recurit" is part of the identifiers and of the operation name, and has to be kept
// alike wherever they are used.
void DummyRemote::exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>& entrance, ::lang::Int exchangeId) {
  ::vavuzav::remote::request::ExchangeRecuritMedalRequest request;
  request.exchange_id = exchangeId;
  answer<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>(entrance, "exchangeRecuritMedal", [] { return ::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Here the id names the wanted equipment, not an exchange entry as in the two methods above.
// Passing an exchange id would compile, since both are integers, but would land in the
// equipment_id field.
void DummyRemote::exchangeBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>& entrance, ::lang::Int equipmentId) {
  ::vavuzav::remote::request::ExchangeBondTokenRequest request;
  request.equipment_id = equipmentId;
  // The answer does not depend on how many tokens the player has, because no balance is read here.
  // A shortage is therefore never reported by this method.
  answer<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>(entrance, "exchangeBondToken", [] { return ::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Asks which equipment can be had through exchangeBondToken. The two calls are independent: the
// list need not be fetched first for the exchange to be answered.
void DummyRemote::exchangeGetBondTokenExchangeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>& entrance) {
  ::vavuzav::remote::request::ExchangeGetBondTokenExchangeListRequest request;
  // Finished has to be an object here, since a list answer needs somewhere to carry its entries.
  // No entry is added, so the receiver sees whatever an untouched Finished holds.
  answer<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>(entrance, "exchangeGetBondTokenExchangeList", [] { return ::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput{::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The campaign id is used twice: once in the request, and once more when the reply is decoded,
// because the decoder takes the campaign as a second argument beside the data. The blank reply is
// built without it.
void DummyRemote::specialExchangeBuyTicket(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>& entrance, ::lang::Int campaignId) {
  ::vavuzav::remote::request::SpecialExchangeBuyTicketRequest request;
  request.campaign_id = campaignId;
  // campaignId is captured by value, so the decoding lambda owns its copy and stays valid after
  // this method has returned. For campaign 12 the decoder gets (r, 12) whatever the reply
  // contains. Capturing by reference would tie the lambda to a parameter that ends with the call.
  answerRecord<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>(entrance, "specialExchangeBuyTicket", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::specialExchange::SpecialExchangeResponse{}); }, [campaignId](const ResponseData& r) { return real::RemoteOutcomes::specialExchangeBuyTicket(r, campaignId); }, requestBody(request));
}

// Both ids go into the request, but only the character is handed to the decoder. For campaign 12
// and character 40 the decoder is called with (r, 40), so the outcome cannot take the campaign
// number from its arguments.
void DummyRemote::specialExchangeExchangeCharacter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int characterId) {
  ::vavuzav::remote::request::SpecialExchangeExchangeCharacterRequest request;
  request.campaign_id = campaignId;
  request.character_id = characterId;
  // The blank record is the same SpecialExchangeResponse as for buying a ticket; what makes the
  // outcomes differ is the decoder and the extra id it is given. Changing that response type
  // affects all three specialExchange operations.
  answerRecord<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>(entrance, "specialExchangeExchangeCharacter", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::specialExchange::SpecialExchangeResponse{}); }, [characterId](const ResponseData& r) { return real::RemoteOutcomes::specialExchangeExchangeCharacter(r, characterId); }, requestBody(request));
}

// Mirrors the character exchange with equipment in its place. The id passed on for decoding must
// be the equipment id: campaignId is also an integer, so capturing the wrong one would compile and
// yield an outcome about the wrong thing.
void DummyRemote::specialExchangeExchangeEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int equipmentId) {
  ::vavuzav::remote::request::SpecialExchangeExchangeEquipmentRequest request;
  request.campaign_id = campaignId;
  request.equipment_id = equipmentId;
  // Only the id needed for decoding is captured. The request itself is local to the method and is
  // not referred to by either lambda, which lets it go out of scope once its body has been made.
  answerRecord<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>(entrance, "specialExchangeExchangeEquipment", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::specialExchange::SpecialExchangeResponse{}); }, [equipmentId](const ResponseData& r) { return real::RemoteOutcomes::specialExchangeExchangeEquipment(r, equipmentId); }, requestBody(request));
}

// Delivers a ready-made outcome for the item details, so the payment decoders in
// real::RemoteOutcomes are not used here, unlike in paymentStart and paymentUpdateBirthDay.
void DummyRemote::paymentDetailItems(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>& entrance) {
  ::vavuzav::remote::request::PaymentDetailItemsRequest request;
  // Since nothing is put into Finished, no product is offered by this answer. A purchase can still
  // be tried through paymentStart, which takes the product id straight from its caller.
  answer<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>(entrance, "paymentDetailItems", [] { return ::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput{::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The reply here is built from the argument instead of being blank. The day sent is put into
// PaymentUpdateBirthResponse and then decoded, so the number makes a round trip: a call with 7
// sets birth_day to 7 in the request and also starts the response with 7.
void DummyRemote::paymentUpdateBirthDay(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>& entrance, ::lang::Int birthDay) {
  ::vavuzav::remote::request::PaymentUpdateBirthDayRequest request;
  request.birth_day = birthDay;
  // The record lambda, not the decoder, captures birthDay, because the value belongs in the reply
  // data. The copy is needed as the lambda may outlive the parameter. The number is not checked
  // for being a real date; what the caller sends is what the response is built with.
  answerRecord<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>(entrance, "paymentUpdateBirthDay", [birthDay] { return DummyRemoteWire::replyValue(::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthResponse{birthDay}); }, [](const ResponseData& r) { return real::RemoteOutcomes::paymentUpdateBirthDay(r); }, requestBody(request));
}

// Several bonuses can be claimed in one request. The ids are not remembered, so claiming {1, 2}
// and later {2} is answered both times without noticing the repeated 2.
void DummyRemote::growthFundReceiveBonus(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>& entrance, const ::std::vector<::lang::Int>& bonusIds) {
  ::vavuzav::remote::request::GrowthFundReceiveBonusRequest request;
  request.bonus_ids = bonusIds;
  // The reply record is an empty object, not the converted form of a response type. It still goes
  // through the decoder, so growthFundReceiveBonus in RemoteOutcomes has to cope with a record
  // that has no entries at all.
  answerRecord<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>(entrance, "growthFundReceiveBonus", [] { return registry::ValueTree::object(); }, [](const ResponseData& r) { return real::RemoteOutcomes::growthFundReceiveBonus(r); }, requestBody(request));
}

// Runs through the decoder although the operation takes no arguments, so the blank
// PayRebateResponse alone determines the data that the outcome is made from.
void DummyRemote::getPayRebate(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>& entrance) {
  ::vavuzav::remote::request::GetPayRebateRequest request;
  // Neither lambda captures anything: the record is the same for each call, and a second claim
  // does not produce a different one. Whether anything is left to claim is not tracked here.
  answerRecord<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>(entrance, "getPayRebate", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::tool::payRebate::PayRebateResponse{}); }, [](const ResponseData& r) { return real::RemoteOutcomes::getPayRebate(r); }, requestBody(request));
}

// The code is passed on as typed, without trimming or a change of case, so "Ab1 " and "ab1" are
// different values in the request. Neither is looked up here, and both start from the same blank
// GiftResponse.
void DummyRemote::getGift(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::gift::GiftRemoteInput>& entrance, const std::string& code) {
  ::vavuzav::remote::request::GetGiftRequest request;
  request.code = code;
  // The code is deliberately absent from both lambda captures: the outcome is derived from the
  // blank response only. To make the answer vary by code, the record lambda would have to capture
  // a copy of it.
  answerRecord<::vavuzav::remote::tool::gift::GiftRemoteInput>(entrance, "getGift", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::tool::gift::GiftResponse{}); }, [](const ResponseData& r) { return real::RemoteOutcomes::getGift(r); }, requestBody(request));
}

// Each mission id is a MissionIdKind and not a bare integer, so the caller has to say which kind
// of mission is meant. missionUpdateMissionProgress is the writing side, and nothing written there
// is read back here.
void DummyRemote::missionGetMissionProgress(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mission::MissionRemoteInput>& entrance, const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIds) {
  ::vavuzav::remote::request::MissionGetMissionProgressRequest request;
  request.mission_ids = missionIds;
  // The case delivered is MissionProgress, built empty. Asking for two missions does not produce
  // two entries, so the receiver must not assume one entry per requested id.
  answer<::vavuzav::remote::mission::MissionRemoteInput>(entrance, "missionGetMissionProgress", [] { return ::vavuzav::remote::mission::MissionRemoteInput{::vavuzav::remote::mission::MissionRemoteInput::MissionProgress{}}; }, lang::Some(requestBody(request)));
}

// Pages are requested one at a time and the number is forwarded as it is. The answer is the same
// for each page, so a caller that loads until something changes between pages needs a stop rule of
// its own.
void DummyRemote::historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>& entrance, ::lang::Int page) {
  ::vavuzav::remote::request::HistoryReceiveRequest request;
  request.page = page;
  // Finished carries no entries added here and no sign of which page was asked for. If several
  // pages are requested at once, their answers cannot be matched by content.
  answer<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>(entrance, "historyReceive", [] { return ::vavuzav::remote::history::receive::HistoryReceiveRemoteInput{::vavuzav::remote::history::receive::HistoryReceiveRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Takes a page number and a page size as neighbouring integers, so their order matters: (2, 20,
// true) means page 2 with 20 entries, important news only. Neither number is limited here.
void DummyRemote::newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>& entrance, ::lang::Int page, ::lang::Int count, bool onlyImportant) {
  ::vavuzav::remote::request::NewsIndexRequest request;
  request.page = page;
  request.count = count;
  request.only_important = onlyImportant;
  // The case is called IndexFinished, not Finished, so the lambda cannot be copied unchanged from
  // a neighbouring method. It stays empty whatever count was requested; a count of 20 does not
  // lead to 20 items.
  answer<::vavuzav::remote::news::index_::NewsIndexRemoteInput>(entrance, "newsIndex", [] { return ::vavuzav::remote::news::index_::NewsIndexRemoteInput{::vavuzav::remote::news::index_::NewsIndexRemoteInput::IndexFinished{}}; }, lang::Some(requestBody(request)));
}

// Fetches one item and can mark it as read in the same request. The flag has no lasting effect in
// this method: nothing is stored, so a later newsIndex answer does not reflect it.
void DummyRemote::newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>& entrance, ::lang::Int newsId, bool markRead) {
  ::vavuzav::remote::request::NewsGetInfoRequest request;
  request.news_id = newsId;
  request.mark_read = markRead;
  // GetInfoFinished is built without using newsId, so the receiver gets no article that belongs to
  // the id. Several ids asked for in turn give equal outcomes.
  answer<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>(entrance, "newsGetInfo", [] { return ::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput{::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput::GetInfoFinished{}}; }, lang::Some(requestBody(request)));
}

// Has no arguments and answers with its own LatestForcedFinished case. As nothing is filled in, no
// particular news item is singled out for display here.
void DummyRemote::newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>& entrance) {
  ::vavuzav::remote::request::NewsLatestForcedRequest request;
  answer<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>(entrance, "newsLatestForced", [] { return ::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput{::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput::LatestForcedFinished{}}; }, lang::Some(requestBody(request)));
}

// Uses the same paging pair as newsIndex, in the same order of page and then count, but without a
// filter.
void DummyRemote::comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>& entrance, ::lang::Int page, ::lang::Int count) {
  ::vavuzav::remote::request::ComicGetListRequest request;
  request.page = page;
  request.count = count;
  // The case name is FinishedGetList, which belongs to ComicRemoteInput as a whole and not to a
  // type of its own for the list. A receiver of that input has to pick this case by name.
  answer<::vavuzav::remote::comic::ComicRemoteInput>(entrance, "comicGetList", [] { return ::vavuzav::remote::comic::ComicRemoteInput{::vavuzav::remote::comic::ComicRemoteInput::FinishedGetList{}}; }, lang::Some(requestBody(request)));
}

// Whose profile is wanted is told by a whole FollowInfo and not by a bare id. The target shapes
// the request only; the reply is the blank record from profileRecord(), so looking up two
// different players gives the same profile.
void DummyRemote::profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>& entrance, const ::vavuzav::common::data::follow::FollowInfo& target) {
  ::vavuzav::remote::request::ProfileGetProfileRequest request;
  request.target = target;
  // profileRecord() is called inside the lambda and builds a new tree each time, so no tree is
  // shared between replies. The decoder sees the profile fields and the "follow_info" entry
  // together in that one record.
  answerRecord<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>(entrance, "profileGetProfile", [] { return profileRecord(); }, [](const ResponseData& r) { return real::RemoteOutcomes::profileGetProfile(r); }, requestBody(request));
}

// The name goes into the request without a check of its length or characters, and an empty one is
// answered too. Input rules for names have to be enforced before this call.
void DummyRemote::profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>& entrance, const std::string& name) {
  ::vavuzav::remote::request::ProfileRenameRequest request;
  request.name = name;
  // The accepted name is not sent back in Finished. The caller must keep the text it sent if it
  // wants to show it, and a following profileGetProfile will not return it.
  answer<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>(entrance, "profileRename", [] { return ::vavuzav::remote::profile::rename::ProfileRenameRemoteInput{::vavuzav::remote::profile::rename::ProfileRenameRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Works like profileRename for the free text of the profile. Line breaks or long text are passed
// on to the request unaltered.
void DummyRemote::profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>& entrance, const std::string& comment) {
  ::vavuzav::remote::request::ProfileUpdateCommentRequest request;
  request.comment = comment;
  // The comment is not stored in this method, so the change is visible only in the request body
  // and in whatever the caller keeps for itself.
  answer<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>(entrance, "profileUpdateComment", [] { return ::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput{::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Sets a degree by id without looking at whether the player owns it. The list from
// profileGetDegreeList is not consulted, so the two answers need not agree.
void DummyRemote::profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>& entrance, ::lang::Int degreeId) {
  ::vavuzav::remote::request::ProfileUpdateDegreeRequest request;
  request.degree_id = degreeId;
  answer<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>(entrance, "profileUpdateDegree", [] { return ::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// The reading side for degrees takes no arguments and does not reflect an earlier
// profileUpdateDegree.
void DummyRemote::profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>& entrance) {
  ::vavuzav::remote::request::ProfileGetDegreeListRequest request;
  // The case is called Finish here, while the neighbouring profile inputs use Finished. The
  // difference is in the type itself, so "tidying" the name in this line alone would not compile.
  answer<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>(entrance, "profileGetDegreeList", [] { return ::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput{::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput::Finish{}}; }, lang::Some(requestBody(request)));
}

// One call without arguments stands for all follow lists. Calls to followAdd and followDelete
// leave no trace that this method would read, so the answer is the same before and after them.
void DummyRemote::followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>& entrance) {
  ::vavuzav::remote::request::FollowListsRequest request;
  answer<::vavuzav::remote::follow::lists::FollowListsRemoteInput>(entrance, "followLists", [] { return ::vavuzav::remote::follow::lists::FollowListsRemoteInput{::vavuzav::remote::follow::lists::FollowListsRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The viewer id is a double, not lang::Int like most ids here. With the usual 64-bit format, whole
// numbers are exact only up to 9007199254740992; the next one, 9007199254740993, would be rounded
// to that same value and so name another viewer.
void DummyRemote::followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>& entrance, double viewerId) {
  ::vavuzav::remote::request::FollowAddRequest request;
  request.viewer_id = viewerId;
  answer<::vavuzav::remote::follow::add::FollowAddRemoteInput>(entrance, "followAdd", [] { return ::vavuzav::remote::follow::add::FollowAddRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Takes the same kind of id as followAdd. Removing a viewer who was never added is answered with
// Finished as well, since no list of follows is looked at.
void DummyRemote::followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>& entrance, double viewerId) {
  ::vavuzav::remote::request::FollowDeleteRequest request;
  request.viewer_id = viewerId;
  // The namespace is written delete_ because delete is a reserved word in C++. The operation name
  // in quotes has no such limit and stays "followDelete".
  answer<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>(entrance, "followDelete", [] { return ::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// The search text is a string, unlike the numeric viewer id that followAdd expects, so leading
// zeros survive: "0012" is sent as "0012". A result has to be turned into a viewer id before it
// can be followed.
void DummyRemote::followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>& entrance, const std::string& searchId) {
  ::vavuzav::remote::request::FollowSearchIdRequest request;
  request.search_id = searchId;
  // No player is looked up. The decoder works from a blank FollowSearchIdResponse for each search
  // text, so the caller's handling has to suit whatever RemoteOutcomes makes of blank data.
  answerRecord<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>(entrance, "followSearchId", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::follow::searchId::FollowSearchIdResponse{}); }, [](const ResponseData& r) { return real::RemoteOutcomes::followSearchId(r); }, requestBody(request));
}

// The cursor is optional: a search that starts from the beginning can leave it absent, and a
// follow-up passes the position it was given. Absent and empty text are different states of this
// parameter, and the method does not merge them.
void DummyRemote::followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>& entrance, const ::lang::Option<std::string>& cursor) {
  ::vavuzav::remote::request::FollowSearchTwitterRequest request;
  request.cursor = cursor;
  // The cursor is not used to make the reply, so the first and later pages come from the same
  // blank response. A loop over pages depends on what that response says about continuing, not on
  // the cursor that was sent.
  answerRecord<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>(entrance, "followSearchTwitter", [] { return DummyRemoteWire::replyValue(::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterResponse{}); }, [](const ResponseData& r) { return real::RemoteOutcomes::followSearchTwitter(r); }, requestBody(request));
}

// Reads the current take-over settings. The registering and disabling methods below keep no state,
// so this answer does not change after them.
void DummyRemote::takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>& entrance) {
  ::vavuzav::remote::request::TakeOverRegisterGetTakeOverSettingRequest request;
  answer<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>(entrance, "takeOverRegisterGetTakeOverSetting", [] { return ::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput{::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Only a password is passed, as the take-over id is not chosen by the caller. It is the other half
// of the pair that the two ByTakeOverData operations ask for.
void DummyRemote::takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>& entrance, const std::string& password) {
  ::vavuzav::remote::request::TakeOverRegisterRegisterTakeOverDataRequest request;
  request.password = password;
  // Finished is built empty, so no id is made up here to go with the password. The password itself
  // is used for the request body and is not captured by the lambda.
  answer<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>(entrance, "takeOverRegisterRegisterTakeOverData", [] { return ::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput{::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Looks up the account behind an id and password without performing the take-over, which is a
// separate call with the same two values. Both parameters are strings, so a swapped pair would
// compile.
void DummyRemote::takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) {
  ::vavuzav::remote::request::TakeOverGetUserDataByTakeOverDataRequest request;
  request.take_over_id = takeOverId;
  request.password = password;
  // This outcome is an object that could describe the found user, but nothing is filled in from
  // the id. A confirmation screen shown between the two steps gets default contents.
  answer<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>(entrance, "takeOverGetUserDataByTakeOverData", [] { return ::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput{::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Performs the step that takeOverGetUserDataByTakeOverData only prepares. That earlier call is not
// required here, and the credentials are passed again in full because nothing is carried over
// between the two.
void DummyRemote::takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) {
  ::vavuzav::remote::request::TakeOverTakeOverByTakeOverDataRequest request;
  request.take_over_id = takeOverId;
  request.password = password;
  // The outcome is a bare value, so it does not say which account is now in use. A caller that
  // needs the user's data has to load it separately.
  answer<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>(entrance, "takeOverTakeOverByTakeOverData", [] { return ::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// First leg of an OAuth sign-in: a request token is asked for, and the callback address tells the
// service where to return after the user has decided. The second leg is oAuthAccessToken.
void DummyRemote::oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>& entrance, const std::string& callbackUrl) {
  ::vavuzav::remote::request::OAuthRequestTokenRequest request;
  request.callback_url = callbackUrl;
  // The record is put together by hand with a single text entry named "oauth_token". That name is
  // the link to the decoder and has to match what it reads; the callback address plays no part in
  // the reply.
  answerRecord<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>(entrance, "oAuthRequestToken", [] { return registry::ValueTree::object({{"oauth_token", registry::ValueTree::text("")}}); }, [](const ResponseData& r) { return real::RemoteOutcomes::oAuthRequestToken(r); }, requestBody(request));
}

// Second leg: the request token is traded for an access token, with the verifier obtained when the
// user approved. The token is not compared with the one handed out by oAuthRequestToken, since
// neither method keeps it.
void DummyRemote::oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>& entrance, const std::string& token, const std::string& verifier) {
  ::vavuzav::remote::request::OAuthAccessTokenRequest request;
  request.token = token;
  request.verifier = verifier;
  // This leg skips the decoder that the first leg uses and builds Finished directly, so changes to
  // the OAuth decoding reach only the request-token step.
  answer<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>(entrance, "oAuthAccessToken", [] { return ::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput{::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Takes the same token and verifier as oAuthAccessToken, but has no entrance, so a caller that
// needs the outcome of the sign-in cannot get it from here.
void DummyRemote::twitterOAuthAuthenticate(const std::string& token, const std::string& verifier) {
  ::vavuzav::remote::request::TwitterOAuthAuthenticateRequest request;
  request.token = token;
  request.verifier = verifier;
  answerBlock("twitterOAuthAuthenticate", nullptr, lang::Some(requestBody(request)));
}

// The user id is kept as text here and in the two id-list methods that follow, so it does not
// suffer the rounding that a number of limited precision would bring.
void DummyRemote::usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>& entrance, const std::string& userId) {
  ::vavuzav::remote::request::UsersShowRequest request;
  request.user_id = userId;
  answer<::vavuzav::remote::twitter::user::UsersShowRemoteInput>(entrance, "usersShow", [] { return ::vavuzav::remote::twitter::user::UsersShowRemoteInput{::vavuzav::remote::twitter::user::UsersShowRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The cursor is a plain string, so unlike in followSearchTwitter there is no absent state: the
// caller must always supply a position, also for the first page.
void DummyRemote::friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) {
  ::vavuzav::remote::request::FriendsIdsRequest request;
  request.user_id = userId;
  request.cursor = cursor;
  // The namespace is spelled friend_ because friend is a reserved word in C++. The outcome is
  // built empty, so no ids and no next cursor are set here.
  answer<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>(entrance, "friendsIds", [] { return ::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput{::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The mirror of friendsIds, with the same parameters and the same types in the same order. Calling
// the wrong one of the two is caught only by the entrance type, not by the remaining arguments.
void DummyRemote::followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) {
  ::vavuzav::remote::request::FollowersIdsRequest request;
  request.user_id = userId;
  request.cursor = cursor;
  answer<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>(entrance, "followersIds", [] { return ::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput{::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The kind is a bare integer and is not checked against a set of known values; an unknown number
// is answered like a known one.
void DummyRemote::snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>& entrance, ::lang::Int kind) {
  ::vavuzav::remote::request::SnsGetRequest request;
  request.kind = kind;
  answer<::vavuzav::remote::sns::get::SnsGetRemoteInput>(entrance, "snsGet", [] { return ::vavuzav::remote::sns::get::SnsGetRemoteInput{::vavuzav::remote::sns::get::SnsGetRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The text is forwarded whole, and an empty text is not refused. feedbackFinish reports through
// the same FeedbackRemoteInput.
void DummyRemote::feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance, const std::string& text) {
  ::vavuzav::remote::request::FeedbackSuggestRequest request;
  request.text = text;
  // The lambda returns the same Finished value as feedbackFinish does, so a receiver bound to both
  // operations must know from its own state which step it was waiting for.
  answer<::vavuzav::remote::feedback::FeedbackRemoteInput>(entrance, "feedbackSuggest", [] { return ::vavuzav::remote::feedback::FeedbackRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Closes the feedback exchange without naming a suggestion. It does not depend on feedbackSuggest
// having been called before.
void DummyRemote::feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance) {
  ::vavuzav::remote::request::FeedbackFinishRequest request;
  answer<::vavuzav::remote::feedback::FeedbackRemoteInput>(entrance, "feedbackFinish", [] { return ::vavuzav::remote::feedback::FeedbackRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Sends the given parties as one list and gives the caller no outcome, as there is no entrance.
// What is missing from the list is not filled in here, so the caller decides how complete the edit
// is.
void DummyRemote::partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>& parties) {
  ::vavuzav::remote::request::PartyEditRequest request;
  request.parties = parties;
  answerBlock("partyEdit", nullptr, lang::Some(requestBody(request)));
}

// Sells a single piece named by its id. The stack variant below adds a number, and both report
// through EquipmentSellRemoteInput.
void DummyRemote::equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId) {
  ::vavuzav::remote::request::EquipmentSellEquipmentRequest request;
  request.equipment_id = equipmentId;
  // EquipmentSold is built empty, so no sale price or remaining stock is worked out. Sold items do
  // not disappear from anything kept in this method.
  answer<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>(entrance, "equipmentSellEquipment", [] { return ::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput{::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput::EquipmentSold{}}; }, lang::Some(requestBody(request)));
}

// The id comes before the number: (30, 5) sells five pieces of equipment 30. Zero, negative and
// overly large numbers are passed on unlimited and answered like 5 would be.
void DummyRemote::equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId, ::lang::Int number) {
  ::vavuzav::remote::request::EquipmentSellStackRequest request;
  request.equipment_id = equipmentId;
  request.number = number;
  // Delivers the same case as equipmentSellEquipment, and it does not mention the number. A
  // receiver that wants to subtract the sold pieces has to use the number it sent.
  answer<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>(entrance, "equipmentSellStack", [] { return ::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput{::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput::EquipmentSold{}}; }, lang::Some(requestBody(request)));
}

// Reports progress in one direction only: a list of updates goes out and no outcome comes back.
// The caller should not hold back its own bookkeeping for a confirmation, because none can arrive
// through this signature.
void DummyRemote::missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>& progress) {
  ::vavuzav::remote::request::MissionUpdateMissionProgressRequest request;
  request.progress = progress;
  answerBlock("missionUpdateMissionProgress", nullptr, lang::Some(requestBody(request)));
}

// Stands apart from the other operations: it makes no request and uses no entrance, but takes a
// callback that receives a bool.
void DummyRemote::getGiftActive(const std::function<void(const bool&)>& active) {
  // The value passed to the callback is settled in callLater(), not here. A std::function without
  // a target can be handed in just as well, but invoking one throws std::bad_function_call, so
  // callers should pass a real callback.
  callLater("getGiftActive", active);
}

// Gives one and the same empty Finished for each kind of social account, as the lambda captures
// nothing.
void DummyRemote::takeOverRegisterRegisterSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind&) {
  ::vavuzav::remote::request::TakeOverRegisterRegisterSocialAccountRequest request;
  answer<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>(entrance, "takeOverRegisterRegisterSocialAccount", [] { return ::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput{::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// Undoes a registration in name only, since there is no list of linked accounts in this method.
// Disabling an account that was never registered is answered in the same way.
void DummyRemote::takeOverRegisterDisableSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind&) {
  ::vavuzav::remote::request::TakeOverRegisterDisableSocialAccountRequest request;
  answer<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>(entrance, "takeOverRegisterDisableSocialAccount", [] { return ::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput{::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The social-account form of the lookup. Its input type is distinct from that of
// takeOverGetUserDataByTakeOverData, so a screen that offers both ways needs an entrance for each.
void DummyRemote::takeOverGetUserDataBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind&) {
  ::vavuzav::remote::request::TakeOverGetUserDataBySocialAccountRequest request;
  answer<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>(entrance, "takeOverGetUserDataBySocialAccount", [] { return ::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput{::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

// The step after the lookup by social account. Like its counterpart for id and password, it ends
// in a bare Finished value, and it does not ask whether the lookup took place.
void DummyRemote::takeOverTakeOverBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind&) {
  ::vavuzav::remote::request::TakeOverTakeOverBySocialAccountRequest request;
  answer<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>(entrance, "takeOverTakeOverBySocialAccount", [] { return ::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// The settings arrive as one SnsUpdateTwitterConfig and go into the request as a unit, so a new
// option in that type needs no change to this signature.
void DummyRemote::snsUpdateTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>& entrance, const ::vavuzav::remote::request::SnsUpdateTwitterConfig& config) {
  ::vavuzav::remote::request::SnsUpdateTwitterRequest request;
  request.config = config;
  answer<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>(entrance, "snsUpdateTwitter", [] { return ::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput::Finished; }, lang::Some(requestBody(request)));
}

// Starts a purchase by the store's product id, given as text. The product is not looked up, so an
// unknown id gets the same reply as a known one.
void DummyRemote::paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>& entrance, const std::string& storeProductId) {
  ::vavuzav::remote::request::PaymentStartRequest request;
  request.store_product_id = storeProductId;
  // The reply record is made from PaymentStartFinishInfo, a type from the payment code and not a
  // response type of the remote layer. Changing its fields for the payment code therefore also
  // changes the data that the paymentStart decoder is given here. The product id is not copied
  // into the record.
  answerRecord<::vavuzav::remote::payment::start::PaymentStartRemoteInput>(entrance, "paymentStart", [] { return DummyRemoteWire::replyValue(::vavuzav::payment::PaymentStartFinishInfo{}); }, [](const ResponseData& r) { return real::RemoteOutcomes::paymentStart(r); }, requestBody(request));
}

}  // namespace vavuzav::context::remote::dummy
