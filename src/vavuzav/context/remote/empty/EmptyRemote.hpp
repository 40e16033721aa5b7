/*
 * Gives the game logic a server client in which the per-tick update has an empty body and which
 * holds no instance data of its own. One concrete class joins two bases: the gear holder base
 * gives it a place in the tree of gears, with children added and removed, and the Remote interface
 * supplies the operations the logic calls. Those operations return void, so a result can come back
 * only through an argument: a typed input entrance, or plain callbacks handed over with the call.
 * Operations with neither kind of argument give the caller no reply to wait for.
 */
#pragma once
// The empty server client, the one a replay runs on: it sends no request,
// answers nothing and calls no callback, so every outcome the logic sees
// comes from the replayed log. One override per operation of the server
// client's interfaces; a test's server stand-in overrides the operations it
// answers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/context/remote/Remote.hpp"

namespace vavuzav::context::remote::empty {

// The bases are inherited separately, so a pointer to the Remote part and one to the gear holder
// part of the same object may hold different addresses; convert between them with casts the
// compiler knows about, not through void pointers. Because the class is meant to be created, a
// pure virtual added to either base must get an override here too, or the class turns abstract and
// creating one stops compiling. The same holds for a changed signature, which the override keyword
// turns into a compile error at the line concerned.
class EmptyRemote : public jp::tenu::kabo::core::GearHolderImpl, public Remote {
 public:
  // Spells the namespace and class name with dots in place of the double colons. It is a literal
  // kept apart from the real name, so renaming or moving the class leaves it unchanged unless it
  // is edited as well. The view points at static storage and stays valid for the whole run, and
  // being a constexpr static member it needs no definition in a source file.
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.empty.EmptyRemote";

  // Returns the same fixed text for every instance, so two clients cannot be told apart by it in a
  // log. The string is built anew on each call and belongs to the caller.
  std::string toString() const override { return "[EmptyRemote]"; }

  // The empty body replaces the inherited update instead of adding to it: a virtual call lands
  // here and no base version runs, since none is called by name. Work placed in a base class
  // update therefore does not happen for this object.
  void asyncUpdate() override {}
  // Takes the child as a shared pointer to the general GearHolder type, while remove below takes a
  // plain reference to GearHolderImpl. A const reference to a shared pointer does not by itself
  // extend the child's life; that needs a copy of the pointer.
  void addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) override;
  // A reference cannot be null, so the caller must already hold a live child. Declaring the name
  // here also hides other overloads of remove in the bases when the call is made through an
  // EmptyRemote, though calls through a base type still find them.
  void remove(jp::tenu::kabo::core::GearHolderImpl& child) override;

  // Has neither an entrance nor a callback, so the caller learns nothing about the outcome. The
  // vector may be empty, and its type does not exclude duplicates.
  void multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, const std::string&, const ::std::vector<::lang::Int>&) override;
  void attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>&) override;
  void attentionCheck() override;
  // Mixes the two styles around it: a list of numbers goes in and one string may come back through
  // the callback. There is no second callback for errors, so a caller cannot tell a failure from a
  // reply that has not come yet.
  void attentionAction(const ::std::vector<::lang::Int>&, const std::function<void(const std::string&)>&) override;
  void applyLoadedData(const ::vavuzav::common::data::save::LoadedData&) override;
  // Takes five callbacks, and the first, second, third and fifth share the type void(). Swapping
  // two of those still compiles, so check the order against Remote when editing a call. Just the
  // fourth differs, as it receives a RemoteError through a shared pointer, and the compiler
  // rejects a handler with that parameter in the other places.
  void initialize(const std::function<void()>&, const std::function<void()>&, const std::function<void()>&, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&, const std::function<void()>&) override;
  // Reports through an entrance, unlike initialize above with its loose callbacks, although its
  // input type sits in the initialize namespace. Code moving from one call to the other has to
  // change how it waits for the result.
  void load(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>&) override;
  void toolGetHeaderResponse() override;
  void gameActiveState(bool) override;
  void bonusShown() override;
  // The callback arrives by const reference, and a lambda passed at the call site becomes a
  // temporary std::function that dies when the full call expression ends. An override that wants
  // to call it later has to copy it first. Calling an empty std::function throws
  // std::bad_function_call.
  void deleteUser(const std::function<void()>& done) override;
  void agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>&, const ::vavuzav::remote::request::AgreementKind&) override;
  void toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>&) override;
  void toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>&) override;
  void tutorialFinishTrigger(::lang::Int) override;
  // Shares its input type with multiBattleQuestStart, so one QuestStartRemoteInput handler can
  // serve single and multi quests. The two trailing bools are adjacent and unnamed: passing true,
  // false where false, true was meant compiles without complaint.
  void questStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, ::lang::Int, const ::lang::Option<::lang::Int>&, bool, bool) override;
  void questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>&, const ::vavuzav::remote::request::QuestPlayContinueParameter&) override;
  void questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>&, const ::vavuzav::remote::request::QuestAbortParameter&) override;
  // Differs from storyQuestFinishWithSkip below in its first argument: this form has an entrance
  // through which a result can be passed on, while the skip form takes the same quest id and
  // number but has no way to answer.
  void storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, ::lang::Int) override;
  void storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, ::lang::Int) override;
  void rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>&, ::lang::Int, bool) override;
  void rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>&, ::lang::Int) override;
  void multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int) override;
  // Two plain numbers come first and an optional one last. The last can be left without a value,
  // which is not the same as passing 0, so an override has to check for a value before reading it.
  void multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>&, ::lang::Int, ::lang::Int, const ::lang::Option<::lang::Int>&) override;
  void multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>&, const std::string&) override;
  void multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>&, const std::string&) override;
  // The string and the number differ in type, so their order is checked by the compiler, unlike
  // the runs of equal Int arguments in many neighbouring operations.
  void multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>&, const std::string&, ::lang::Int) override;
  void multiBattleQuestDisbandRoom(const std::string&) override;
  void characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>&, ::lang::Int) override;
  // The argument order is number, flag, number, optional number. The bulk form below takes nothing
  // but the entrance, so a caller cannot use it to limit the operation to chosen characters.
  void characterOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>&, ::lang::Int, bool, ::lang::Int, const ::lang::Option<::lang::Int>&) override;
  void characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>&) override;
  // Takes a list of numbers and no separate character argument, whereas openManaBoard below takes
  // two single numbers. An empty list is a valid value of the type and has to be expected.
  void characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>&, const ::std::vector<::lang::Int>&) override;
  void characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>&, ::lang::Int, ::lang::Int) override;
  void characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>&, ::lang::Int, ::lang::Int) override;
  // Three equal Int arguments follow the entrance, and removeAbilitySoul takes two. A call copied
  // from one to the other fails to compile because the counts differ, but a wrong order within
  // either call goes unnoticed.
  void characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>&, ::lang::Int, ::lang::Int, ::lang::Int) override;
  void characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>&, ::lang::Int, ::lang::Int) override;
  // Both lists have the same type, so exchanging them compiles and reverses their roles. The
  // equipment counterpart, equipmentSetProtection, takes one list and one flag instead: a single
  // flag covers the whole list there, and a mixed change needs two calls.
  void characterSetProtection(const ::std::vector<::lang::Int>&, const ::std::vector<::lang::Int>&) override;
  void expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>&, ::lang::Int) override;
  void expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>&, ::lang::Int, ::lang::Int) override;
  void expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>&, ::lang::Int, ::lang::Int) override;
  // The optional number stands between a flag and a plain number. Keep the no-value state apart
  // from 0 when forwarding it, since turning one into the other changes what the receiver sees.
  void equipmentUpgrade(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>&, ::lang::Int, bool, const ::lang::Option<::lang::Int>&, ::lang::Int) override;
  void equipmentSetProtection(const ::std::vector<::lang::Int>&, bool) override;
  void itemSell(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>&, ::lang::Int, ::lang::Int) override;
  // Shares GachaRemoteInput with the two crazyGachaResult operations below. The entrance type
  // therefore does not show which of the three calls a handler belongs to; that follows from where
  // the entrance was passed.
  void gachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>&, ::lang::Int, ::lang::Int, ::lang::Int) override;
  void crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>&, ::lang::Int) override;
  void crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>&, ::lang::Int, ::lang::Int) override;
  void boxGachaGetBoxList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>&, ::lang::Int) override;
  // The four box gacha operations after the list request have their own input types, so an
  // entrance made for exec is rejected by reset or close. Their numbers are not protected like
  // that: reset and close both take two Ints, in an order the compiler cannot check.
  void boxGachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>&, ::lang::Int, ::lang::Int, ::lang::Int) override;
  void boxGachaReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>&, ::lang::Int, ::lang::Int) override;
  void boxGachaClose(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>&, ::lang::Int, ::lang::Int) override;
  void shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>&, const ::std::vector<::lang::Int>&, bool) override;
  // The product is named by a ProductIdKind and not by a bare number, so the id cannot be swapped
  // with the Int behind it by accident, as it could be in itemSell with its two Ints.
  void shopBuy(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>&, const ::vavuzav::common::data::shop::ProductIdKind&, ::lang::Int) override;
  void shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>&) override;
  void exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>&, ::lang::Int) override;
  void exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>&, ::lang::Int) override;
  void exchangeBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>&, ::lang::Int) override;
  void exchangeGetBondTokenExchangeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>&) override;
  void specialExchangeBuyTicket(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>&, ::lang::Int) override;
  // This operation and the equipment one below take the same two Ints and are kept apart by the
  // entrance type alone. Passing the character entrance to the equipment call does not compile,
  // while exchanging the two numbers does.
  void specialExchangeExchangeCharacter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>&, ::lang::Int, ::lang::Int) override;
  void specialExchangeExchangeEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>&, ::lang::Int, ::lang::Int) override;
  void paymentItemList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>&) override;
  void paymentDetailItems(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>&) override;
  void paymentUpdateBirthDay(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>&, ::lang::Int) override;
  void growthFundReceiveBonus(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>&, const ::std::vector<::lang::Int>&) override;
  void getPayRebate(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>&) override;
  void getGift(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::gift::GiftRemoteInput>&, const std::string&) override;
  // The ids travel as a vector of MissionIdKind and not as plain Ints, so a list built for
  // mailReceiveAll, which takes Ints, cannot be handed in here.
  void missionGetMissionProgress(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mission::MissionRemoteInput>&, const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>&) override;
  void mailIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>&) override;
  void mailReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>&, ::lang::Int) override;
  // Despite its name it takes an explicit list, so the caller decides which numbers are included.
  // The three mail operations share MailRemoteInput, so one handler type fits the index, the
  // single receive and this one.
  void mailReceiveAll(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>&, const ::std::vector<::lang::Int>&) override;
  void historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>&, ::lang::Int) override;
  void newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>&, ::lang::Int, ::lang::Int, bool) override;
  void newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>&, ::lang::Int, bool) override;
  void newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>&) override;
  void comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>&, ::lang::Int, ::lang::Int) override;
  // Takes a whole FollowInfo where other profile operations take a string or a number, so the
  // caller needs such a record before it can ask. It comes by const reference and is guaranteed to
  // live only for the length of the call.
  void profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>&, const ::vavuzav::common::data::follow::FollowInfo&) override;
  void profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>&, const std::string&) override;
  void profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>&, const std::string&) override;
  void profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>&, ::lang::Int) override;
  void profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>&) override;
  void followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>&) override;
  // The argument is a double, unlike the Int ids elsewhere. An IEEE double holds whole numbers
  // exactly up to 9007199254740992, and above that neighbouring integers start to merge:
  // 9007199254740993 is stored as 9007199254740992. Narrowing the value to a smaller integer type
  // on the way can lose digits.
  void followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>&, double) override;
  // The namespace is spelled delete_ because delete is a C++ keyword and cannot name a namespace.
  // The friend_ namespace used by friendsIds further down has its underscore for the same reason.
  void followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>&, double) override;
  void followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>&, const std::string&) override;
  // The search text is optional, so no value and an empty string are two separate inputs.
  // followSearchId above takes a plain string and cannot express the first of them.
  void followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>&, const ::lang::Option<std::string>&) override;
  void takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>&) override;
  void takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>&, const std::string&) override;
  // Two strings of the same type stand side by side, here and in takeOverTakeOverByTakeOverData
  // below. Exchanging them compiles in both, so a caller should pass them in the same order to
  // each; the differing entrance types are what keep the two steps apart.
  void takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>&, const std::string&, const std::string&) override;
  void takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>&, const std::string&, const std::string&) override;
  void oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>&, const std::string&) override;
  void oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>&, const std::string&, const std::string&) override;
  void twitterOAuthAuthenticate(const std::string&, const std::string&) override;
  void usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>&, const std::string&) override;
  void friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>&, const std::string&, const std::string&) override;
  void followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>&, const std::string&, const std::string&) override;
  void snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>&, ::lang::Int) override;
  void feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>&, const std::string&) override;
  void feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>&) override;
  // Shares BattleQuestFinishRemoteInput and BattleQuestClearParameter with multiBattleQuestFinish
  // below. The quest id type is the difference: SingleQuestIdKind here, MultiQuestIdKind there. A
  // result handler can thus be common to both, while an id of the wrong sort is stopped at compile
  // time.
  void questFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter&) override;
  void multiBattleQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter&) override;
  // Has the same arguments after the entrance as multiBattleQuestSelectRoom below: room id, quest
  // id and two Ints. A change to this list usually has to be weighed for both, and the entrance
  // type is the one thing that separates the calls for the compiler.
  void multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>&, const ::vavuzav::common::data::cooperation::RoomIdKind&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, ::lang::Int) override;
  void multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>&, const ::vavuzav::common::data::cooperation::RoomIdKind&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, ::lang::Int) override;
  // The vector holds doubles, in line with the double taken by followAdd, so a vector of Int
  // cannot be passed directly. As in questStart, an optional number and two unnamed bools close
  // the list, but here a string and the vector come between them and the first number.
  void multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>&, const ::vavuzav::common::data::quest::id::MultiQuestIdKind&, ::lang::Int, const std::string&, const ::std::vector<double>&, const ::lang::Option<::lang::Int>&, bool, bool) override;
  void tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>&, const ::vavuzav::remote::request::TutorialUpdateStepKind&) override;
  void trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>&, ::lang::Int, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&) override;
  void optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody&) override;
  void partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>&) override;
  // Its input type lives under the loading namespace, not under remote like those of its
  // neighbours. Both maps have the same type, so exchanging them compiles. A map holds one value
  // per key: inserting 7 with 1 and then 7 with 2 keeps 1, while assigning through the index
  // operator leaves 2, so amounts for a repeated key must be summed beforehand.
  void itemUseItem(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>&, const ::std::map<::lang::Int, ::lang::Int>&, const ::std::map<::lang::Int, ::lang::Int>&) override;
  void equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>&, ::lang::Int) override;
  void equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>&, ::lang::Int, ::lang::Int) override;
  void missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>&) override;
  // The flag is passed to the callback by const reference, which is guaranteed to be valid only
  // while the callback runs. A handler should copy the bool and not keep the reference or capture
  // it for later.
  void getGiftActive(const std::function<void(const bool&)>&) override;
  void takeOverRegisterRegisterSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>&, const ::vavuzav::remote::request::SocialAccountKind&) override;
  void takeOverRegisterDisableSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>&, const ::vavuzav::remote::request::SocialAccountKind&) override;
  void takeOverGetUserDataBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>&, const ::vavuzav::remote::request::SocialAccountKind&) override;
  void takeOverTakeOverBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>&, const ::vavuzav::remote::request::SocialAccountKind&) override;
  void snsUpdateTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>&, const ::vavuzav::remote::request::SnsUpdateTwitterConfig&) override;
  void getBugReportUrl(const std::function<void(const std::string&)>&) override;
  void getContactActive(const std::function<void(const bool&)>&) override;
  void getQQGroupUrl(const std::function<void(const std::string&)>&) override;
  void getSurveyUrl(const std::function<void(const std::string&)>&) override;
  void broadcastingActive(const std::function<void(const bool&)>&) override;
  void refuseResponse(::lang::Int) override;
  // Takes no argument, and neither does delayRequest below, so a caller cannot name the request it
  // has in mind. refuseResponse above is the one of the three that carries a number.
  void failRequest() override;
  void delayRequest() override;
  // The callback stands in the middle, before the list of strings, while the other reproduce
  // operations take it last. Keep this order when copying a call from one of them.
  void reproduceGetRandomDeviceLogs(double, const std::function<void(const std::string&)>&, const ::std::vector<std::string>&) override;
  void reproduceGetDeviceLogsRangeList(::lang::Int, ::lang::Int, const std::function<void(const std::string&)>&) override;
  void reproduceGetDeviceLogsList(const std::function<void(const std::string&)>&) override;
  void reproduceGetDeviceLog(const std::string&, const std::function<void(const std::string&)>&) override;
  void reproduceDownloadZip(const std::string&, const std::function<void(const std::string&)>&) override;
  void debugSetTime(const std::string&) override;
  void debugResetTime() override;
  void debugCacheFlush() override;
  void debugSetForceNews() override;
  void debugUnlinkTwitter() override;
  void debugSetAccountType(::lang::Int) override;
  void debugSetVmoney(::lang::Int, ::lang::Int) override;
  void debugPurchaseVmoney(::lang::Int, ::lang::Int) override;
  // The two optional amounts are independent: either, both or neither may carry a value. Passing 0
  // is a real amount and does not mean leaving that one out.
  void debugSetMana(const ::lang::Option<::lang::Int>&, const ::lang::Option<::lang::Int>&) override;
  void debugSetStamina(::lang::Int) override;
  void debugSpendAllStamina() override;
  void debugSetStarCrumb(::lang::Int) override;
  void debugSetRecuritMedal(::lang::Int) override;
  void debugSetBondToken(::lang::Int) override;
  void debugSetBoostPoint(::lang::Int) override;
  void debugSetBossBoostPoint(::lang::Int) override;
  void debugSetPooledExp(::lang::Int) override;
  // The second argument is a double while the first is an Int, unlike
  // debugChangeUserDailyChallengePoint below with its two Ints. A fractional value can therefore
  // be passed here.
  void debugChangeUserRank(::lang::Int, double) override;
  void debugChangeUserDailyChallengePoint(::lang::Int, ::lang::Int) override;
  void debugDeleteGachaData(::lang::Int) override;
  void debugSimulateGacha(::lang::Int, ::lang::Int, ::lang::Int, const std::function<void(const std::string&)>&) override;
  void debugInitBoxGacha(::lang::Int, ::lang::Int) override;
  void debugInitSpecialTicket(::lang::Int) override;
  // The vector of product ids may be empty, and an override has to settle that case itself, since
  // the signature does not say whether an empty list selects nothing or everything.
  void debugResetShopHistory(::lang::Int, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>&) override;
  void debugResetUserMerchantHistory(::lang::Int) override;
  void debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind&, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind&, const std::string&) override;
  void debugChangeMissionComplete(const std::string&) override;
  void debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>&, const std::string&) override;
  void debugLoginBonusReset(::lang::Int) override;
  void debugLoginBonusGoAhead(const std::string&) override;
  void debugPurchasePremiumLoginBonus(const std::string&) override;
  void debugTutorialClear() override;
  void debugTutorialReset() override;
  void debugTutorialSetStep(::lang::Int) override;
  void debugTriggeredTutorialReset(::lang::Int) override;
  void debugInitUserQuest() override;
  void debugInitTargetQuestCategory(::lang::Int) override;
  void debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind&) override;
  void debugSingleQuestAllClear(::lang::Int) override;
  void debugSetUserDrawnQuest(::lang::Int, ::lang::Int, ::lang::Int) override;
  void debugRankingEventRecordClear(::lang::Int, ::lang::Int) override;
  void debugRankingEventResetRewardReceive(::lang::Int, ::lang::Int) override;
  void debugRankingEventSetRecord(::lang::Int, ::lang::Int, const std::string&, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord&) override;
  void debugRankingEventSetResultRecord(::lang::Int, ::lang::Int, ::lang::Int, ::lang::Int) override;
  void debugSetFullAllItem() override;
  void debugSetHalfAllItem() override;
  void debugAddItem(::lang::Int, ::lang::Int) override;
  void debugDeleteItem(::lang::Int) override;
  void debugDeleteAllItem() override;
  void debugAddAllEquipment() override;
  void debugAddAllEquipmentWithLevelMax() override;
  void debugSetFullAllEquipment() override;
  void debugAddEquipmentByEquipmentId(::lang::Int, ::lang::Int, ::lang::Int) override;
  void debugDeleteEquipment(::lang::Int) override;
  void debugDeleteAllEquipment() override;
  void debugAddAllCharacter() override;
  void debugDeleteAllCharacter() override;
  // Takes a single Int, as the gacha id and rarity forms below do. The number 5 is accepted by all
  // three and means something else in each, so the method name is the sole guard against passing
  // the wrong kind of number.
  void debugAddCharacterByCharacterId(::lang::Int) override;
  void debugAddCharacterByGachaId(::lang::Int) override;
  void debugAddCharacterByCharacterRarity(::lang::Int) override;
  void debugDeleteCharacter(::lang::Int) override;
  void debugLearnAllNodes(bool) override;
  void debugLearnAllManaNodeByCharacterId(::lang::Int, bool) override;
  // The map ties one value to each character number, so two values for the same character cannot
  // be sent in one call. Iteration runs in ascending key order, not in the order of insertion.
  void debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>&) override;
  void debugSetCharacterStack(::lang::Int, ::lang::Int) override;
  void debugSetAllOwnedCharacterStack(::lang::Int) override;
  void debugChangeSelectedParty(::lang::Int) override;
  // The list reaches the callback inside an Option, so a handler has to deal with three cases: no
  // value, a value holding an empty vector, and a filled one. The reference is guaranteed only
  // during the callback, so copy what must outlive it.
  void debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>&) override;
  void debugAddFollows(::lang::Int) override;
  void debugAddFollowers(::lang::Int) override;
  void debugAddMutualFollowers(::lang::Int) override;
  void debugSetAttentionPriorityScore(double, double) override;
  void debugAttentionDeliver(const ::lang::Option<::lang::Int>&, const ::lang::Option<::lang::Int>&, const ::vavuzav::common::data::quest::id::SingleQuestIdKind&) override;
  // Has one callback, for the response. The InTitle form below adds a second that receives a
  // RemoteError, so code that must react to a failure itself needs that form. The same pairing
  // holds for assetVersionInfo.
  void assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>&) override;
  void assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>&) override;
  void assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>&, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) override;
  void assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>&, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>&, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) override;
  void paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>&, const std::string&) override;
  // Reports through separate success and error callbacks, whereas paymentStart above uses an
  // entrance. The two callbacks have different parameter types, so handlers that name their
  // parameter types cannot be exchanged by mistake; a generic lambda taking auto would lose that
  // check.
  void paymentFinish(const ::vavuzav::remote::request::PurchasedProduct&, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>&, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>&) override;
};

}  // namespace vavuzav::context::remote::empty
