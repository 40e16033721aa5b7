// The fake server's neutral answers to the player's own operations:
// characters, items, shops, payment, missions, mail, news, profiles,
// follows, take-over and feedback (see DummyRemoteNeutral.cpp).
#include "vavuzav/common/data/follow/FollowInfo.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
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
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"
#include "vavuzav/remote/payment/start/PaymentStartRemoteInput.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthRemoteInput.hpp"
#include "vavuzav/remote/profile/getDegreeList/ProfileGetDegreeListRemoteInput.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileRemoteInput.hpp"
#include "vavuzav/remote/profile/rename/ProfileRenameRemoteInput.hpp"
#include "vavuzav/remote/profile/updateComment/ProfileUpdateCommentRemoteInput.hpp"
#include "vavuzav/remote/profile/updateDegree/ProfileUpdateDegreeRemoteInput.hpp"
#include "vavuzav/remote/request/SocialAccountKind.hpp"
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

void DummyRemote::characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>(entrance, "characterAddCharacterFromTown", [] { return ::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput{::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput::Finished{}}; });
}

void DummyRemote::characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>& entrance) {
  answer<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>(entrance, "characterBulkOverLimit", [] { return ::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput{::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput::Finished{}}; });
}

void DummyRemote::characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>& entrance, const ::std::vector<::lang::Int>&) {
  answer<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>(entrance, "characterLearnManaNode", [] { return ::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput::Finished; });
}

void DummyRemote::characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>(entrance, "characterOpenManaBoard", [] { return ::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput::Finished; });
}

void DummyRemote::characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>(entrance, "characterReceiveBondToken", [] { return ::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput::Finished; });
}

void DummyRemote::characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>& entrance, ::lang::Int, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>(entrance, "characterSetAbilitySoul", [] { return ::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput::Finished; });
}

void DummyRemote::characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>(entrance, "characterRemoveAbilitySoul", [] { return ::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput{::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput::Finished{}}; });
}

void DummyRemote::characterSetProtection(const ::std::vector<::lang::Int>&, const ::std::vector<::lang::Int>&) {
  answerBlock("characterSetProtection", nullptr);
}

void DummyRemote::expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>(entrance, "expodCharacterToExp", [] { return ::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput{::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput::Finished{}}; });
}

void DummyRemote::expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>(entrance, "expodInjectExp", [] { return ::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput{::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput::Finished{}}; });
}

void DummyRemote::expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>(entrance, "expodStackToExp", [] { return ::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput{::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput::Finished{}}; });
}

void DummyRemote::equipmentSetProtection(const ::std::vector<::lang::Int>&, bool) {
  answerBlock("equipmentSetProtection", nullptr);
}

void DummyRemote::crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::gacha::GachaRemoteInput>(entrance, "crazyGachaResultSaveRealRemote", [] { return ::vavuzav::remote::gacha::GachaRemoteInput{::vavuzav::remote::gacha::GachaRemoteInput::GachaExec{}}; });
}

void DummyRemote::crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::gacha::GachaRemoteInput>(entrance, "crazyGachaResultSelectRealRemote", [] { return ::vavuzav::remote::gacha::GachaRemoteInput{::vavuzav::remote::gacha::GachaRemoteInput::GachaExec{}}; });
}

void DummyRemote::shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>& entrance, const ::std::vector<::lang::Int>&, bool) {
  answer<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>(entrance, "shopGetSalesList", [] { return ::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput{::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput::Finished{}}; });
}

void DummyRemote::shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>& entrance) {
  answer<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>(entrance, "shopRecoverStamina", [] { return ::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput{::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput::Finished{}}; });
}

void DummyRemote::exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>(entrance, "exchangeStarCrumb", [] { return ::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput::Finished; });
}

void DummyRemote::exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>(entrance, "exchangeRecuritMedal", [] { return ::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput::Finished; });
}

void DummyRemote::exchangeBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>(entrance, "exchangeBondToken", [] { return ::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput::Finished; });
}

void DummyRemote::exchangeGetBondTokenExchangeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>& entrance) {
  answer<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>(entrance, "exchangeGetBondTokenExchangeList", [] { return ::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput{::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput::Finished{}}; });
}

void DummyRemote::specialExchangeBuyTicket(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>(entrance, "specialExchangeBuyTicket", [] { return ::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput{::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput::Finished{}}; });
}

void DummyRemote::specialExchangeExchangeCharacter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>(entrance, "specialExchangeExchangeCharacter", [] { return ::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput{::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput::Finished{}}; });
}

void DummyRemote::specialExchangeExchangeEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>(entrance, "specialExchangeExchangeEquipment", [] { return ::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput{::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput::Finished{}}; });
}

void DummyRemote::paymentItemList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>& entrance) {
  answer<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>(entrance, "paymentItemList", [] { return ::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput{::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput::Finished{}}; });
}

void DummyRemote::paymentDetailItems(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>& entrance) {
  answer<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>(entrance, "paymentDetailItems", [] { return ::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput{::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput::Finished{}}; });
}

void DummyRemote::paymentUpdateBirthDay(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>(entrance, "paymentUpdateBirthDay", [] { return ::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput{::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput::Finished{}}; });
}

void DummyRemote::growthFundReceiveBonus(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>& entrance, const ::std::vector<::lang::Int>&) {
  answer<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>(entrance, "growthFundReceiveBonus", [] { return ::vavuzav::remote::growth_fund::GrowthFundRemoteInput{::vavuzav::remote::growth_fund::GrowthFundRemoteInput::Finished{}}; });
}

void DummyRemote::getPayRebate(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>& entrance) {
  answer<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>(entrance, "getPayRebate", [] { return ::vavuzav::remote::tool::payRebate::PayRebateRemoteInput{::vavuzav::remote::tool::payRebate::PayRebateRemoteInput::Finished{}}; });
}

void DummyRemote::getGift(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::gift::GiftRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::tool::gift::GiftRemoteInput>(entrance, "getGift", [] { return ::vavuzav::remote::tool::gift::GiftRemoteInput{::vavuzav::remote::tool::gift::GiftRemoteInput::Finished{}}; });
}

void DummyRemote::missionGetMissionProgress(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mission::MissionRemoteInput>& entrance, const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>&) {
  answer<::vavuzav::remote::mission::MissionRemoteInput>(entrance, "missionGetMissionProgress", [] { return ::vavuzav::remote::mission::MissionRemoteInput{::vavuzav::remote::mission::MissionRemoteInput::MissionProgress{}}; });
}

void DummyRemote::historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>(entrance, "historyReceive", [] { return ::vavuzav::remote::history::receive::HistoryReceiveRemoteInput{::vavuzav::remote::history::receive::HistoryReceiveRemoteInput::Finished{}}; });
}

void DummyRemote::newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>& entrance, ::lang::Int, ::lang::Int, bool) {
  answer<::vavuzav::remote::news::index_::NewsIndexRemoteInput>(entrance, "newsIndex", [] { return ::vavuzav::remote::news::index_::NewsIndexRemoteInput{::vavuzav::remote::news::index_::NewsIndexRemoteInput::IndexFinished{}}; });
}

void DummyRemote::newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>& entrance, ::lang::Int, bool) {
  answer<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>(entrance, "newsGetInfo", [] { return ::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput{::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput::GetInfoFinished{}}; });
}

void DummyRemote::newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>& entrance) {
  answer<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>(entrance, "newsLatestForced", [] { return ::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput{::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput::LatestForcedFinished{}}; });
}

void DummyRemote::comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::comic::ComicRemoteInput>(entrance, "comicGetList", [] { return ::vavuzav::remote::comic::ComicRemoteInput{::vavuzav::remote::comic::ComicRemoteInput::FinishedGetList{}}; });
}

void DummyRemote::profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>& entrance, const ::vavuzav::common::data::follow::FollowInfo&) {
  answer<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>(entrance, "profileGetProfile", [] { return ::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput{::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput::Finished{}}; });
}

void DummyRemote::profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>(entrance, "profileRename", [] { return ::vavuzav::remote::profile::rename::ProfileRenameRemoteInput{::vavuzav::remote::profile::rename::ProfileRenameRemoteInput::Finished{}}; });
}

void DummyRemote::profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>(entrance, "profileUpdateComment", [] { return ::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput{::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput::Finished{}}; });
}

void DummyRemote::profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>(entrance, "profileUpdateDegree", [] { return ::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput::Finished; });
}

void DummyRemote::profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>& entrance) {
  answer<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>(entrance, "profileGetDegreeList", [] { return ::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput{::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput::Finish{}}; });
}

void DummyRemote::followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>& entrance) {
  answer<::vavuzav::remote::follow::lists::FollowListsRemoteInput>(entrance, "followLists", [] { return ::vavuzav::remote::follow::lists::FollowListsRemoteInput{::vavuzav::remote::follow::lists::FollowListsRemoteInput::Finished{}}; });
}

void DummyRemote::followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>& entrance, double) {
  answer<::vavuzav::remote::follow::add::FollowAddRemoteInput>(entrance, "followAdd", [] { return ::vavuzav::remote::follow::add::FollowAddRemoteInput::Finished; });
}

void DummyRemote::followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>& entrance, double) {
  answer<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>(entrance, "followDelete", [] { return ::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput::Finished; });
}

void DummyRemote::followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>(entrance, "followSearchId", [] { return ::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput{::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput::Finished{}}; });
}

void DummyRemote::followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>& entrance, const ::lang::Option<std::string>&) {
  answer<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>(entrance, "followSearchTwitter", [] { return ::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput{::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput::Finished{}}; });
}

void DummyRemote::takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>& entrance) {
  answer<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>(entrance, "takeOverRegisterGetTakeOverSetting", [] { return ::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput{::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput::Finished{}}; });
}

void DummyRemote::takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>(entrance, "takeOverRegisterRegisterTakeOverData", [] { return ::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput{::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput::Finished{}}; });
}

void DummyRemote::takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>& entrance, const std::string&, const std::string&) {
  answer<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>(entrance, "takeOverGetUserDataByTakeOverData", [] { return ::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput{::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput::Finished{}}; });
}

void DummyRemote::takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>& entrance, const std::string&, const std::string&) {
  answer<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>(entrance, "takeOverTakeOverByTakeOverData", [] { return ::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput::Finished; });
}

void DummyRemote::oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>(entrance, "oAuthRequestToken", [] { return ::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput{::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput::Finished{}}; });
}

void DummyRemote::oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>& entrance, const std::string&, const std::string&) {
  answer<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>(entrance, "oAuthAccessToken", [] { return ::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput{::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput::Finished{}}; });
}

void DummyRemote::twitterOAuthAuthenticate(const std::string&, const std::string&) {
  answerBlock("twitterOAuthAuthenticate", nullptr);
}

void DummyRemote::usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::twitter::user::UsersShowRemoteInput>(entrance, "usersShow", [] { return ::vavuzav::remote::twitter::user::UsersShowRemoteInput{::vavuzav::remote::twitter::user::UsersShowRemoteInput::Finished{}}; });
}

void DummyRemote::friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>& entrance, const std::string&, const std::string&) {
  answer<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>(entrance, "friendsIds", [] { return ::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput{::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput::Finished{}}; });
}

void DummyRemote::followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>& entrance, const std::string&, const std::string&) {
  answer<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>(entrance, "followersIds", [] { return ::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput{::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput::Finished{}}; });
}

void DummyRemote::snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::sns::get::SnsGetRemoteInput>(entrance, "snsGet", [] { return ::vavuzav::remote::sns::get::SnsGetRemoteInput{::vavuzav::remote::sns::get::SnsGetRemoteInput::Finished{}}; });
}

void DummyRemote::feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::feedback::FeedbackRemoteInput>(entrance, "feedbackSuggest", [] { return ::vavuzav::remote::feedback::FeedbackRemoteInput::Finished; });
}

void DummyRemote::feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance) {
  answer<::vavuzav::remote::feedback::FeedbackRemoteInput>(entrance, "feedbackFinish", [] { return ::vavuzav::remote::feedback::FeedbackRemoteInput::Finished; });
}

void DummyRemote::partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>&) {
  answerBlock("partyEdit", nullptr);
}

void DummyRemote::equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int) {
  answer<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>(entrance, "equipmentSellEquipment", [] { return ::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput{::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput::EquipmentSold{}}; });
}

void DummyRemote::equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int, ::lang::Int) {
  answer<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>(entrance, "equipmentSellStack", [] { return ::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput{::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput::EquipmentSold{}}; });
}

void DummyRemote::missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>&) {
  answerBlock("missionUpdateMissionProgress", nullptr);
}

void DummyRemote::getGiftActive(const std::function<void(const bool&)>& active) {
  callLater("getGiftActive", active);
}

void DummyRemote::takeOverRegisterRegisterSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind&) {
  answer<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>(entrance, "takeOverRegisterRegisterSocialAccount", [] { return ::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput{::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput::Finished{}}; });
}

void DummyRemote::takeOverRegisterDisableSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind&) {
  answer<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>(entrance, "takeOverRegisterDisableSocialAccount", [] { return ::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput{::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput::Finished{}}; });
}

void DummyRemote::takeOverGetUserDataBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind&) {
  answer<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>(entrance, "takeOverGetUserDataBySocialAccount", [] { return ::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput{::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput::Finished{}}; });
}

void DummyRemote::takeOverTakeOverBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind&) {
  answer<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>(entrance, "takeOverTakeOverBySocialAccount", [] { return ::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput::Finished; });
}

void DummyRemote::snsUpdateTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>& entrance, const ::vavuzav::remote::request::SnsUpdateTwitterConfig&) {
  answer<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>(entrance, "snsUpdateTwitter", [] { return ::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput::Finished; });
}

void DummyRemote::paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>& entrance, const std::string&) {
  answer<::vavuzav::remote::payment::start::PaymentStartRemoteInput>(entrance, "paymentStart", [] { return ::vavuzav::remote::payment::start::PaymentStartRemoteInput{::vavuzav::remote::payment::start::PaymentStartRemoteInput::Finished{}}; });
}

}  // namespace vavuzav::context::remote::dummy
