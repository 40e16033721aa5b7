/*
 * Accepts a wide set of remote operations and does nothing with them: apart from the two child
 * methods, each body here is empty. Arguments come by reference or as plain values and are dropped
 * on return, so no input is checked, no callback is run and no field is changed. The operations
 * can therefore be called in any order and any number of times without one affecting another. The
 * only state touched is gear, to which addChild() and remove() pass their argument. Code that
 * needs an answer before it can go on gets none from this object.
 */
#include "vavuzav/context/remote/empty/EmptyRemote.hpp"

namespace vavuzav::context::remote::empty {

// Hands the child on to gear, the same one remove() uses, so the two act on one set of children.
// No check is made here for a null pointer or a child added twice; such input reaches gear as it
// is.
void EmptyRemote::addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) { gear.addChild(child); }

// Takes the child by reference to a GearHolderImpl, where addChild() takes a shared pointer to a
// GearHolder, so the caller needs no shared pointer to take a child off. Whether the child was
// ever added is not checked here.
void EmptyRemote::remove(jp::tenu::kabo::core::GearHolderImpl& child) { gear.removeChild(child); }

// Nothing is sent and nothing answers.
void EmptyRemote::multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, const std::string&, const ::std::vector<::lang::Int>&) {}
// The leading :: in these parameter types matters. Inside vavuzav::context::remote a bare remote::
// is looked up from the inside out and finds vavuzav::context::remote before vavuzav::remote, so a
// shortened type name would point into the wrong namespace.
void EmptyRemote::attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>&) {}
// Takes nothing and returns nothing, so the caller gets no sign of whether a check took place.
void EmptyRemote::attentionCheck() {}
// The callback is not run, not even with an empty string. An empty id list and a long one are
// treated alike, since the list is not read.
void EmptyRemote::attentionAction(const ::std::vector<::lang::Int>&, const std::function<void(const std::string&)>&) {}
// The loaded data is neither read nor copied, so the reference has to be valid only during the
// call, and nothing of it can be asked back from this object later.
void EmptyRemote::applyLoadedData(const ::vavuzav::common::data::save::LoadedData&) {}
// Five callbacks come in and none is run, the one that takes a RemoteError included. The caller
// learns of neither success nor failure, so a start-up sequence that continues from one of them
// stops at this point.
void EmptyRemote::initialize(const std::function<void()>&, const std::function<void()>&, const std::function<void()>&, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&, const std::function<void()>&) {}
// The first of many methods that take a hook entrance. The pointer comes by const reference and is
// neither copied nor followed, so this object keeps no hold on it after the call and raises
// nothing through it.
void EmptyRemote::load(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>&) {}
void EmptyRemote::toolGetHeaderResponse() {}
// Both values of the flag end the same way, and the last one is not remembered, so repeated or
// unpaired calls make no difference.
void EmptyRemote::gameActiveState(bool) {}
void EmptyRemote::bonusShown() {}
// The callback does not run, so whatever the caller clears or resets inside it stays as it was.
// Clean-up that must happen in every case belongs outside the callback.
void EmptyRemote::deleteUser(const std::function<void()>&) {}
// The agreement kind is not examined, so there is no switch here to extend when that type gains a
// new case.
void EmptyRemote::agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>&, const ::vavuzav::remote::request::AgreementKind&) {}
void EmptyRemote::toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>&) {}
void EmptyRemote::toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>&) {}
// Any number is accepted, negative ones included, because the value is not looked at.
void EmptyRemote::tutorialFinishTrigger(::lang::Int) {}
// No record is made that a quest has begun. The finish and abort methods below cannot miss a
// start, and two starts in a row are not refused. An empty option and a filled one are treated
// alike.
void EmptyRemote::questStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, ::lang::Int, const ::lang::Option<::lang::Int>&, bool, bool) {}
void EmptyRemote::questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>&, const ::vavuzav::remote::request::QuestPlayContinueParameter&) {}
// Needs no earlier questStart(), as nothing here tracks a running quest; aborting twice is the
// same as aborting once.
void EmptyRemote::questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>&, const ::vavuzav::remote::request::QuestAbortParameter&) {}
void EmptyRemote::storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, ::lang::Int) {}
// Unlike storyQuestFinish() this one has no hook entrance, so even its signature offers the caller
// no way to hear of a result.
void EmptyRemote::storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, ::lang::Int) {}
void EmptyRemote::rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>&, ::lang::Int, bool) {}
void EmptyRemote::rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>&, ::lang::Int) {}
// No room is made and no room string is handed out. Code that expects one for a later
// multiBattleQuestRestoreRoom() or multiBattleQuestDisbandRoom() has to get it from elsewhere.
void EmptyRemote::multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int) {}
// No list is delivered, which is not the same as delivering an empty list: a view that draws its
// "no rooms" state on arrival of a reply does not get that far.
void EmptyRemote::multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>&, ::lang::Int, ::lang::Int, const ::lang::Option<::lang::Int>&) {}
void EmptyRemote::multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>&, const std::string&) {}
void EmptyRemote::multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>&, const std::string&) {}
void EmptyRemote::multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>&, const std::string&, ::lang::Int) {}
// The string is not compared with anything, so an unknown or empty one is not reported.
void EmptyRemote::multiBattleQuestDisbandRoom(const std::string&) {}
void EmptyRemote::characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>&, ::lang::Int) {}
// The numbers, the flag and the option are all ignored, so a combination that does not fit
// together raises no error here. A caller's mistake in them stays unseen until another
// implementation reads them.
void EmptyRemote::characterOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>&, ::lang::Int, bool, ::lang::Int, const ::lang::Option<::lang::Int>&) {}
void EmptyRemote::characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>&) {}
// Order, duplicates and length of the id list play no part, because it is not walked. The call
// costs the same for no nodes as for hundreds.
void EmptyRemote::characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>&, const ::std::vector<::lang::Int>&) {}
void EmptyRemote::characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>&, ::lang::Int, ::lang::Int, ::lang::Int) {}
void EmptyRemote::characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>&, ::lang::Int, ::lang::Int) {}
// The two lists have the same type, so exchanging them by mistake still compiles, and this body
// gives no hint of it. An id that stands in both lists is no conflict here either.
void EmptyRemote::characterSetProtection(const ::std::vector<::lang::Int>&, const ::std::vector<::lang::Int>&) {}
void EmptyRemote::expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>&, ::lang::Int) {}
void EmptyRemote::expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>&, ::lang::Int, ::lang::Int) {}
// The two numbers share one type; a call with them exchanged compiles and behaves the same here,
// so running against this class does not prove their order right.
void EmptyRemote::expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::equipmentUpgrade(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>&, ::lang::Int, bool, const ::lang::Option<::lang::Int>&, ::lang::Int) {}
// One flag goes with the whole list. Neither is stored, so setting and then clearing the
// protection of the same ids leaves no trace in this object.
void EmptyRemote::equipmentSetProtection(const ::std::vector<::lang::Int>&, bool) {}
void EmptyRemote::itemSell(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>&, ::lang::Int, ::lang::Int) {}
// No random number is drawn and no price is taken, so ten calls leave this object exactly as none
// would. Nothing is handed to the hook entrance, so a screen that waits for drawn characters gets
// none.
void EmptyRemote::gachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>&, ::lang::Int, ::lang::Int, ::lang::Int) {}
void EmptyRemote::crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>&, ::lang::Int) {}
// Does not depend on an earlier crazyGachaResultSaveRealRemote(): that method saves nothing in
// this object, so there is no saved result to choose from.
void EmptyRemote::crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::boxGachaGetBoxList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>&, ::lang::Int) {}
// Keeps no count of what was drawn from a box. For the same reason boxGachaReset() and
// boxGachaClose() below have nothing to restore or shut, and may come before any draw.
void EmptyRemote::boxGachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>&, ::lang::Int, ::lang::Int, ::lang::Int) {}
void EmptyRemote::boxGachaReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::boxGachaClose(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>&, const ::std::vector<::lang::Int>&, bool) {}
// The product id and the number are not checked, so a count of 0 or below passes without an error.
// No balance is lowered in this object, which holds none in the code here.
void EmptyRemote::shopBuy(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>&, const ::vavuzav::common::data::shop::ProductIdKind&, ::lang::Int) {}
// Has only the hook entrance to answer through and leaves it alone; the caller must not count on a
// raised stamina value after the call.
void EmptyRemote::shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>&) {}
void EmptyRemote::exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>&, ::lang::Int) {}
void EmptyRemote::exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>&, ::lang::Int) {}
void EmptyRemote::exchangeBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>&, ::lang::Int) {}
void EmptyRemote::exchangeGetBondTokenExchangeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>&) {}
void EmptyRemote::specialExchangeBuyTicket(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>&, ::lang::Int) {}
// Needs no earlier specialExchangeBuyTicket(), since no ticket is recorded there and none is
// looked for here.
void EmptyRemote::specialExchangeExchangeCharacter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::specialExchangeExchangeEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>&, ::lang::Int, ::lang::Int) {}
// Neither an item list nor an error is passed on. A store page fed only by this reply keeps the
// content it had before the call.
void EmptyRemote::paymentItemList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>&) {}
void EmptyRemote::paymentDetailItems(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>&) {}
// The number is not parsed or checked for being a possible date; any Int goes through without an
// error.
void EmptyRemote::paymentUpdateBirthDay(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>&, ::lang::Int) {}
void EmptyRemote::growthFundReceiveBonus(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>&, const ::std::vector<::lang::Int>&) {}
void EmptyRemote::getPayRebate(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>&) {}
void EmptyRemote::getGift(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::gift::GiftRemoteInput>&, const std::string&) {}
// The ids are not looked up, so unknown or repeated ones are not reported, and no progress comes
// back, not even zeros.
void EmptyRemote::missionGetMissionProgress(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mission::MissionRemoteInput>&, const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>&) {}
void EmptyRemote::mailIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>&) {}
void EmptyRemote::mailReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>&, ::lang::Int) {}
// The list is not read, so an empty one does not mean "all" or "none" here; it simply makes no
// difference. No mail is marked as received, and calling mailReceive() for the same id afterwards
// is not refused.
void EmptyRemote::mailReceiveAll(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>&, const ::std::vector<::lang::Int>&) {}
void EmptyRemote::historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>&, ::lang::Int) {}
// The numbers are not held to any range, so asking beyond the last entry cannot be told from
// asking for the first one.
void EmptyRemote::newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>&, ::lang::Int, ::lang::Int, bool) {}
void EmptyRemote::newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>&, ::lang::Int, bool) {}
void EmptyRemote::newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>&) {}
void EmptyRemote::comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>&, const ::vavuzav::common::data::follow::FollowInfo&) {}
// The new name is not checked for length or content, and it is not kept: nothing in this object
// can give it back. A screen that shows the name only after a reply goes on showing the old one.
void EmptyRemote::profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>&, const std::string&) {}
void EmptyRemote::profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>&, const std::string&) {}
void EmptyRemote::profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>&, ::lang::Int) {}
void EmptyRemote::profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>&) {}
void EmptyRemote::followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>&) {}
// The id comes as a double, which holds whole numbers exactly up to 2^53. No conversion to Int
// takes place here, so an id beyond 32 bits is not cut off by this method.
void EmptyRemote::followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>&, double) {}
void EmptyRemote::followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>&, double) {}
void EmptyRemote::followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>&, const std::string&) {}
// The string is optional: no value, an empty string and a filled one are three different inputs
// for the caller but one and the same here.
void EmptyRemote::followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>&, const ::lang::Option<std::string>&) {}
void EmptyRemote::takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>&) {}
// The string is not copied, stored or written out, so it leaves no trace in this object when the
// call returns.
void EmptyRemote::takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>&, const std::string&) {}
// Both arguments are plain strings and neither is compared with anything, so no pair is refused
// and none is accepted. takeOverTakeOverByTakeOverData() below does not require this call to have
// come first.
void EmptyRemote::takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>&, const std::string&, const std::string&) {}
void EmptyRemote::takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>&, const std::string&, const std::string&) {}
void EmptyRemote::oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>&, const std::string&) {}
// Does not rely on a token from oAuthRequestToken(), which delivers none. A sign-in flow that
// chains the two through their replies therefore ends at the first call.
void EmptyRemote::oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>&, const std::string&, const std::string&) {}
// Has two strings and neither a hook entrance nor a callback, so the caller cannot tell from this
// call whether an authentication was begun.
void EmptyRemote::twitterOAuthAuthenticate(const std::string&, const std::string&) {}
void EmptyRemote::usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>&, const std::string&) {}
void EmptyRemote::friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>&, const std::string&, const std::string&) {}
void EmptyRemote::followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>&, const std::string&, const std::string&) {}
void EmptyRemote::snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>&, ::lang::Int) {}
void EmptyRemote::feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>&, const std::string&) {}
void EmptyRemote::feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>&) {}
// The clear parameter is not evaluated: no reward is worked out and no record updated from it. A
// result screen that takes its numbers from the hook entrance receives none.
void EmptyRemote::questFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter&) {}
// Shares the hook entrance type of questFinish() and differs in the quest id type, so the compiler
// keeps single and multi ids apart even though both bodies ignore them.
void EmptyRemote::multiBattleQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter&) {}
void EmptyRemote::multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>&, const ::vavuzav::common::data::cooperation::RoomIdKind&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>&, const ::vavuzav::common::data::cooperation::RoomIdKind&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, ::lang::Int) {}
// The vector of doubles and the string are not matched against a room, and their contents may be
// empty. As with questStart(), no start is remembered for multiBattleQuestFinish().
void EmptyRemote::multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, const std::string&, const ::std::vector<double>&, const ::lang::Option<::lang::Int>&, bool, bool) {}
void EmptyRemote::tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>&, const ::vavuzav::remote::request::TutorialUpdateStepKind&) {}
void EmptyRemote::trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>&, ::lang::Int, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&) {}
// There is no reply channel in the signature. Options changed on the caller's side stay changed
// there; this call neither confirms them nor rolls them back.
void EmptyRemote::optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody&) {}
void EmptyRemote::partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>&) {}
// Both maps go from Int to Int, so exchanging them compiles. As neither is walked, such a mistake
// shows no effect here, and empty maps are no special case.
void EmptyRemote::itemUseItem(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>&, const ::std::map<::lang::Int, ::lang::Int>&, const ::std::map<::lang::Int, ::lang::Int>&) {}
void EmptyRemote::equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>&, ::lang::Int) {}
void EmptyRemote::equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>&, ::lang::Int, ::lang::Int) {}
void EmptyRemote::missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>&) {}
// Reports neither true nor false. A caller that sets its flag only in the callback keeps the value
// it started with, so that starting value decides what it shows.
void EmptyRemote::getGiftActive(const std::function<void(const bool&)>&) {}
// The account kind is not examined, and takeOverRegisterDisableSocialAccount() below treats it
// alike: registering and disabling leave nothing that the other would have to undo.
void EmptyRemote::takeOverRegisterRegisterSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>&, const ::vavuzav::remote::request::SocialAccountKind&) {}
void EmptyRemote::takeOverRegisterDisableSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>&, const ::vavuzav::remote::request::SocialAccountKind&) {}
void EmptyRemote::takeOverGetUserDataBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>&, const ::vavuzav::remote::request::SocialAccountKind&) {}
void EmptyRemote::takeOverTakeOverBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>&, const ::vavuzav::remote::request::SocialAccountKind&) {}
void EmptyRemote::snsUpdateTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>&, const ::vavuzav::remote::request::SnsUpdateTwitterConfig&) {}
// The callback is not run, so no string arrives, not even an empty one. A caller that opens a page
// from inside the callback opens none.
void EmptyRemote::getBugReportUrl(const std::function<void(const std::string&)>&) {}
void EmptyRemote::getContactActive(const std::function<void(const bool&)>&) {}
void EmptyRemote::getQQGroupUrl(const std::function<void(const std::string&)>&) {}
void EmptyRemote::getSurveyUrl(const std::function<void(const std::string&)>&) {}
void EmptyRemote::broadcastingActive(const std::function<void(const bool&)>&) {}
// Sets no mode for later requests: the number is dropped, and the calls that follow behave just as
// before.
void EmptyRemote::refuseResponse(::lang::Int) {}
// Raises no error through any callback. To exercise a caller's error path another implementation
// is needed, because no method here produces a RemoteError.
void EmptyRemote::failRequest() {}
// Adds no waiting time; it returns at once, as do the operations called after it.
void EmptyRemote::delayRequest() {}
// The callback is neither run nor copied, so what it captured is not kept alive by this object
// once the call has returned.
void EmptyRemote::reproduceGetRandomDeviceLogs(double, const std::function<void(const std::string&)>&, const ::std::vector<std::string>&) {}
void EmptyRemote::reproduceGetDeviceLogsRangeList(::lang::Int, ::lang::Int, const std::function<void(const std::string&)>&) {}
void EmptyRemote::reproduceGetDeviceLogsList(const std::function<void(const std::string&)>&) {}
void EmptyRemote::reproduceGetDeviceLog(const std::string&, const std::function<void(const std::string&)>&) {}
void EmptyRemote::reproduceDownloadZip(const std::string&, const std::function<void(const std::string&)>&) {}
// No clock is moved and the string is not parsed, so a malformed time raises no error.
// debugResetTime() has nothing to put back and may be called without this one.
void EmptyRemote::debugSetTime(const std::string&) {}
void EmptyRemote::debugResetTime() {}
void EmptyRemote::debugCacheFlush() {}
void EmptyRemote::debugSetForceNews() {}
void EmptyRemote::debugUnlinkTwitter() {}
void EmptyRemote::debugSetAccountType(::lang::Int) {}
// Two numbers of one type, as in debugPurchaseVmoney() below; exchanged arguments compile and go
// unnoticed here.
void EmptyRemote::debugSetVmoney(::lang::Int, ::lang::Int) {}
void EmptyRemote::debugPurchaseVmoney(::lang::Int, ::lang::Int) {}
// Each amount is optional, and a missing one is treated like a given one: neither changes a value.
void EmptyRemote::debugSetMana(const ::lang::Option<::lang::Int>&, const ::lang::Option<::lang::Int>&) {}
void EmptyRemote::debugSetStamina(::lang::Int) {}
void EmptyRemote::debugSpendAllStamina() {}
void EmptyRemote::debugSetStarCrumb(::lang::Int) {}
void EmptyRemote::debugSetRecuritMedal(::lang::Int) {}
void EmptyRemote::debugSetBondToken(::lang::Int) {}
void EmptyRemote::debugSetBoostPoint(::lang::Int) {}
void EmptyRemote::debugSetBossBoostPoint(::lang::Int) {}
void EmptyRemote::debugSetPooledExp(::lang::Int) {}
void EmptyRemote::debugChangeUserRank(::lang::Int, double) {}
void EmptyRemote::debugChangeUserDailyChallengePoint(::lang::Int, ::lang::Int) {}
void EmptyRemote::debugDeleteGachaData(::lang::Int) {}
// No draw is simulated and the callback gets no text, so a tool that prints the outcome from
// inside it prints nothing.
void EmptyRemote::debugSimulateGacha(::lang::Int, ::lang::Int, ::lang::Int, const std::function<void(const std::string&)>&) {}
void EmptyRemote::debugInitBoxGacha(::lang::Int, ::lang::Int) {}
void EmptyRemote::debugInitSpecialTicket(::lang::Int) {}
void EmptyRemote::debugResetShopHistory(::lang::Int, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>&) {}
void EmptyRemote::debugResetUserMerchantHistory(::lang::Int) {}
// The status kind is not switched on, so a new case of it needs no work here, and the string
// beside it is not parsed.
void EmptyRemote::debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind&, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind&, const std::string&) {}
void EmptyRemote::debugChangeMissionComplete(const std::string&) {}
void EmptyRemote::debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>&, const std::string&) {}
void EmptyRemote::debugLoginBonusReset(::lang::Int) {}
void EmptyRemote::debugLoginBonusGoAhead(const std::string&) {}
void EmptyRemote::debugPurchasePremiumLoginBonus(const std::string&) {}
void EmptyRemote::debugTutorialClear() {}
void EmptyRemote::debugTutorialReset() {}
void EmptyRemote::debugTutorialSetStep(::lang::Int) {}
void EmptyRemote::debugTriggeredTutorialReset(::lang::Int) {}
// No quest progress is held by this object, so there is none to clear here; the debugQuestClear()
// and debugSingleQuestAllClear() calls below likewise leave nothing that this one could undo.
void EmptyRemote::debugInitUserQuest() {}
void EmptyRemote::debugInitTargetQuestCategory(::lang::Int) {}
void EmptyRemote::debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind&) {}
void EmptyRemote::debugSingleQuestAllClear(::lang::Int) {}
void EmptyRemote::debugSetUserDrawnQuest(::lang::Int, ::lang::Int, ::lang::Int) {}
void EmptyRemote::debugRankingEventRecordClear(::lang::Int, ::lang::Int) {}
void EmptyRemote::debugRankingEventResetRewardReceive(::lang::Int, ::lang::Int) {}
// The record is passed by reference and not copied; the caller may change or destroy it as soon as
// the call returns.
void EmptyRemote::debugRankingEventSetRecord(::lang::Int, ::lang::Int, const std::string&, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord&) {}
void EmptyRemote::debugRankingEventSetResultRecord(::lang::Int, ::lang::Int, ::lang::Int, ::lang::Int) {}
void EmptyRemote::debugSetFullAllItem() {}
void EmptyRemote::debugSetHalfAllItem() {}
void EmptyRemote::debugAddItem(::lang::Int, ::lang::Int) {}
void EmptyRemote::debugDeleteItem(::lang::Int) {}
void EmptyRemote::debugDeleteAllItem() {}
void EmptyRemote::debugAddAllEquipment() {}
void EmptyRemote::debugAddAllEquipmentWithLevelMax() {}
void EmptyRemote::debugSetFullAllEquipment() {}
// Three numbers of one type follow each other, so their order is a matter for the caller alone:
// the compiler accepts any order, and this body does not check them.
void EmptyRemote::debugAddEquipmentByEquipmentId(::lang::Int, ::lang::Int, ::lang::Int) {}
void EmptyRemote::debugDeleteEquipment(::lang::Int) {}
void EmptyRemote::debugDeleteAllEquipment() {}
void EmptyRemote::debugAddAllCharacter() {}
void EmptyRemote::debugDeleteAllCharacter() {}
void EmptyRemote::debugAddCharacterByCharacterId(::lang::Int) {}
void EmptyRemote::debugAddCharacterByGachaId(::lang::Int) {}
void EmptyRemote::debugAddCharacterByCharacterRarity(::lang::Int) {}
void EmptyRemote::debugDeleteCharacter(::lang::Int) {}
void EmptyRemote::debugLearnAllNodes(bool) {}
void EmptyRemote::debugLearnAllManaNodeByCharacterId(::lang::Int, bool) {}
// The map is not walked, so ids without a character behind them are not reported and an empty map
// is no special case.
void EmptyRemote::debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>&) {}
void EmptyRemote::debugSetCharacterStack(::lang::Int, ::lang::Int) {}
void EmptyRemote::debugSetAllOwnedCharacterStack(::lang::Int) {}
void EmptyRemote::debugChangeSelectedParty(::lang::Int) {}
// The callback takes an option, so "no list" is a value it could be given. Here it is not called
// at all, which the caller must tell apart from a call with an empty option.
void EmptyRemote::debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>&) {}
void EmptyRemote::debugAddFollows(::lang::Int) {}
void EmptyRemote::debugAddFollowers(::lang::Int) {}
void EmptyRemote::debugAddMutualFollowers(::lang::Int) {}
void EmptyRemote::debugSetAttentionPriorityScore(double, double) {}
// Both options may be empty in any combination; no case is chosen by them here, and the quest id
// is not looked up.
void EmptyRemote::debugAttentionDeliver(const ::lang::Option<::lang::Int>&, const ::lang::Option<::lang::Int>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&) {}
// The callback is the only way to a path, and it is not run, whether a version is given or not.
// Loading that starts from the response does not start.
void EmptyRemote::assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>&) {}
void EmptyRemote::assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>&) {}
// Takes a second callback for a RemoteError, which assetGetPath() lacks. Neither of the two is
// run, so a title screen gets no failure to show and no path to go on with.
void EmptyRemote::assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>&, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {}
void EmptyRemote::assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>&, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {}
// The string is not checked against any product, and no purchase is opened that paymentFinish()
// would have to close.
void EmptyRemote::paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>&, const std::string&) {}
// Answers through two callbacks and not through a hook entrance as paymentStart() does, and runs
// neither. The purchase is thus neither confirmed nor refused, and the caller must not treat the
// return of this method as a completed payment.
void EmptyRemote::paymentFinish(const ::vavuzav::remote::request::PurchasedProduct&, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>&, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) {}

}  // namespace vavuzav::context::remote::empty
