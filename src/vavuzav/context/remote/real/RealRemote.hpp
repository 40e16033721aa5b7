/*
 * Lets the game logic reach the server through the Remote interface, while the owning section
 * supplies stored data, account storage and the component tree as hooks. A server operation turns
 * its arguments into a request, and its outcome returns through a typed entrance, through plain
 * callbacks, or not to the caller where the signature has neither. Finishing a battle uses the
 * most parts: the held data is captured first, the clear parameter becomes a report, and the reply
 * is compared with the capture. initialize has to come before the player's own operations, because
 * later requests carry the account it finds or creates.
 */
#pragma once
// The real server client: every operation of Remote as one request of the
// API table (RemoteApiTable), queued through RealRemoteService on the one
// request queue. Outcomes reach the caller's entrance in call order; the
// debug operations act only in developer configurations.
//
// initialize: with a stored account the device is already known to the
// server: it logs in with it (every later request carries it) and is ready
// at once, signing up nothing. Without one it signs up ("tool/signup",
// naming the device by a new UDID): the answer's data_headers viewer_id and
// the data's short_udid (when it gives one) make the account, which is
// stored, and then the signed-up, logged-in and ready callbacks run, in
// this order. A failed sign-up goes to the failure callback (none: the
// server client's default error path) and stores nothing; an answer
// without a usable viewer id is ClientError 8700.
#include <functional>
#include <memory>
#include <string>

#include "vavuzav/context/remote/Remote.hpp"
#include "vavuzav/context/remote/RequestQueue.hpp"
#include "vavuzav/context/remote/real/QuestOutcomes.hpp"
#include "vavuzav/context/remote/StoredAccount.hpp"
#include "vavuzav/context/remote/real/RealRemoteService.hpp"
#include "vavuzav/remote/request/AgreementKind.hpp"
#include "vavuzav/remote/request/BattleQuestClearReport.hpp"

namespace vavuzav::context::remote::real {

// A bundle of std::function hooks, filled before the client is built and handed over by value.
// Calling an empty std::function throws std::bad_function_call, so a hook that is described as
// optional has to be tested before use. Whatever a hook captures by reference or raw pointer must
// stay alive as long as the client, which keeps the hooks in w_.
struct RealRemoteWiring {
  RealRemoteServiceWiring service;
  // The loaded data as the logic holds it (null: nothing loaded): a finish
  // and an abort compare their reply with what the player held at the call.
  std::function<const ::vavuzav::common::data::save::LoadedData*()> loadedData;
  // What a finish call reports of the battle's clear (its final score takes
  // the master data's score rules); a finish without it is ClientError 9010.
  std::function<::vavuzav::remote::request::BattleQuestClearReport(
      const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter&)>
      clearReport;
  // The local store's account (none before the player has one) and its
  // storing once the sign-up answered; none: no account is kept, and every
  // initialize signs up.
  std::function<lang::Option<StoredAccount>()> account;
  // Receives the account by value, so the store can keep or move its own copy without depending on
  // the lifetime of the sign-up answer it was built from.
  std::function<void(StoredAccount)> storeAccount;
  // The device identifier a sign-up introduces the device by; none: a new
  // random one (UUID version 4 text) from the system's entropy.
  std::function<std::string()> newUdid;
  // The component tree of the section that owns the client.
  std::function<void(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>&)> addChild;
  // The two hooks have the same argument types as the client's own addChild and remove. A child is
  // added through a shared pointer, which lets the tree share ownership, but is removed by plain
  // reference, which only identifies it; the holder must therefore still exist while the hook
  // runs.
  std::function<void(jp::tenu::kabo::core::GearHolderImpl&)> remove;
};

// Arguments come in by const reference or by value, while the outcome arrives after the call has
// returned. A reference is good only during the call, so entrances, callbacks, strings and lists
// needed by a later answer have to be copied into what is queued; capturing them by reference
// would leave the answer with dangling ones. The reference member queue_ also makes the class
// unassignable, so a client cannot be switched to another queue after construction.
class RealRemote final : public Remote {
 public:
  // The queue is owned by the section and outlives the client.
  RealRemote(RequestQueue& queue, RealRemoteWiring wiring);

  void asyncUpdate() override;
  void addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) override;
  // Takes the holder by reference, not by shared pointer, so this call does not keep it alive. A
  // caller that drops its last owner first would pass a reference to a destroyed object: remove
  // the child, then release it.
  void remove(jp::tenu::kabo::core::GearHolderImpl& child) override;
  // Four of the five callbacks have the same type, so the compiler accepts them in a wrong order;
  // only onFailed differs, because it receives the error. The order is signed up, logged in,
  // ready, failed, maintenance. onMaintenance is a separate exit that carries no error object, so
  // a caller that handles only onFailed has not covered it. onFailed may be empty, and that case
  // must be tested before the call.
  void initialize(const std::function<void()>& onSignedUp, const std::function<void()>& onLoggedIn, const std::function<void()>& onReady, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& onFailed, const std::function<void()>& onMaintenance) override;
  // The class has no field for loaded data: its state is queue_, w_ and service_. What a finish or
  // an abort compares with comes from the loadedData hook at the time of that call, so the logic's
  // copy has to be up to date by then, whatever was applied here earlier.
  void applyLoadedData(const ::vavuzav::common::data::save::LoadedData& data) override;

  // version is an Option, so a caller that has no asset version yet can say so without inventing a
  // number. The signature has no failure callback: done receives a response only, and a failure is
  // not reported to the caller through this call. assetGetPathInTitle takes the same version and
  // done but adds that second exit.
  void assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done) override;
  void assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done) override;
  // The in-title pair hands the error to the caller through failed, so the title flow can react to
  // it itself. Code that waits for an outcome must continue from both callbacks; continuing only
  // from done would leave it waiting after a failure.
  void assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) override;
  void assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) override;
  void paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>& entrance, const std::string& storeProductId) override;
  // Differs from paymentStart in reporting by callbacks, with failure as an outcome of its own.
  // The caller can thus tell a purchase the server has finished from one whose finish failed, and
  // should treat the purchase as done only from done. product is a reference, so what the answer
  // needs from it has to be copied.
  void paymentFinish(const ::vavuzav::remote::request::PurchasedProduct& product, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) override;
  // Has neither entrance nor callback, so the caller gets no outcome and must not make a later
  // step depend on the share having succeeded. The room number is text here and in the other room
  // calls, which keeps leading zeros: "01234" and "1234" stay different rooms, where a number
  // would make both 1234.
  void multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const std::string& roomNumber, const ::std::vector<::lang::Int>& shareTypes) override;
  void attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>& logs) override;
  void attentionCheck() override;
  void attentionAction(const ::std::vector<::lang::Int>& actions, const std::function<void(const std::string&)>& log) override;
  void load(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>& entrance) override;
  void toolGetHeaderResponse() override;
  void gameActiveState(bool active) override;
  void bonusShown() override;
  // done takes no argument and there is no failure callback. Local clean-up that must follow a
  // successful deletion belongs inside done; placed after the call it would run while the request
  // may still be waiting in the queue.
  void deleteUser(const std::function<void()>& done) override;
  void agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>& entrance, const ::vavuzav::remote::request::AgreementKind& kind) override;
  void toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>& entrance) override;
  void toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>& entrance) override;
  void tutorialFinishTrigger(::lang::Int triggerId) override;
  // helper is an Option, so a start without a helper is written as an absent value and not as a
  // special id. The last two flags are both bool and stand next to each other: passing false, true
  // means no boost point and auto play on, and swapping them still compiles.
  void questStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int partyId, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) override;
  void questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>& entrance, const ::vavuzav::remote::request::QuestPlayContinueParameter& parameter) override;
  // The reply is compared with what the player held at the call, which is what playBefore
  // captures. The capture has to happen before the request is queued: taken when the reply
  // arrives, it could already contain changes from an earlier answer, and the difference would
  // come out too small.
  void questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>& entrance, const ::vavuzav::remote::request::QuestAbortParameter& parameter) override;
  void storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) override;
  // Carries the same quest and choice as storyQuestFinish but has no entrance, so nothing is
  // handed back to the caller. A screen that has to show the outcome of the story needs
  // storyQuestFinish.
  void storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) override;
  void rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>& entrance, ::lang::Int eventId, bool reload) override;
  void rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>& entrance, ::lang::Int eventId) override;
  void multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId) override;
  void multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>& entrance, ::lang::Int categoryId, ::lang::Int page, const ::lang::Option<::lang::Int>& questId) override;
  void multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>& entrance, const std::string& roomNumber) override;
  void multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>& entrance, const std::string& accessToken) override;
  // Needs the sequence as well as the number, so a caller that wants to restore a room must have
  // kept both. roomSequence is also an argument of multiBattleQuestPrepare and
  // multiBattleQuestSelectRoom.
  void multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>& entrance, const std::string& roomNumber, ::lang::Int roomSequence) override;
  void multiBattleQuestDisbandRoom(const std::string& roomNumber) override;
  void characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>& entrance, ::lang::Int characterId) override;
  // steps comes before itemId here, while equipmentUpgrade puts itemId before count. Take care
  // when copying a call from one to the other. itemId is an Option because an over limit can go
  // without an item, and an absent value must be kept apart from a real id.
  void characterOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>& entrance, ::lang::Int characterId, bool useStack, ::lang::Int steps, const ::lang::Option<::lang::Int>& itemId) override;
  // Takes no list of characters, so the caller cannot narrow the operation to a selection; for a
  // chosen character and number of steps there is characterOverLimit.
  void characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>& entrance) override;
  // No character id is passed, so the node ids alone have to tell the server whose board is meant.
  // characterOpenManaBoard and characterReceiveBondToken, by contrast, name the character and the
  // board index.
  void characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>& entrance, const ::std::vector<::lang::Int>& manaNodeIds) override;
  void characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) override;
  void characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) override;
  // The slot is addressed by character and slot together. With 7, 2, 30 the request asks for
  // ability soul 30 in slot 2 of character 7. The three numbers share one type, so a wrong order
  // compiles and asks for something else. characterRemoveAbilitySoul needs just the first two,
  // since the slot already determines which soul is meant.
  void characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId, ::lang::Int abilitySoulId) override;
  void characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId) override;
  // Carries both directions in one request: protecting character 5 and releasing character 8 is a
  // single call with the lists {5} and {8}. equipmentSetProtection has one list and one flag, so
  // the same mixed change takes two calls there. An id should appear in just one of the two lists,
  // because the signature gives no precedence between them. Neither call reports an outcome to its
  // caller.
  void characterSetProtection(const ::std::vector<::lang::Int>& protectedIds, const ::std::vector<::lang::Int>& unprotectedIds) override;
  void expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>& entrance, ::lang::Int characterId) override;
  void expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int amount) override;
  void expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int stack) override;
  void equipmentUpgrade(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>& entrance, ::lang::Int equipmentId, bool useStack, const ::lang::Option<::lang::Int>& itemId, ::lang::Int count) override;
  void equipmentSetProtection(const ::std::vector<::lang::Int>& equipmentIds, bool protection) override;
  void itemSell(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>& entrance, ::lang::Int itemId, ::lang::Int number) override;
  // Shares its entrance type with the two crazyGachaResult calls, so one handler can take the
  // outcome of a draw, of saving a result and of selecting one. drawKind and paymentType are plain
  // numbers of the same type, and the compiler does not notice when they are exchanged.
  void gachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int drawKind, ::lang::Int paymentType) override;
  void crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId) override;
  // resultKey chooses among results belonging to the given gacha, so it has a meaning only
  // together with gachaId. A key kept from one gacha must not be sent with the id of another.
  void crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int resultKey) override;
  void boxGachaGetBoxList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>& entrance, ::lang::Int boxGachaId) override;
  // boxGachaId names the gacha and boxId a box within it, in that order, followed by the count.
  // With 3, 1, 10 the request is for ten draws from box 1 of gacha 3. boxGachaReset and
  // boxGachaClose address a box by the same pair, while boxGachaGetBoxList needs only the gacha.
  void boxGachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId, ::lang::Int count) override;
  void boxGachaReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) override;
  void boxGachaClose(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) override;
  void shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>& entrance, const ::std::vector<::lang::Int>& shopTypes, bool withNotices) override;
  void shopBuy(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>& entrance, const ::vavuzav::common::data::shop::ProductIdKind& product, ::lang::Int number) override;
  void shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>& entrance) override;
  void exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>& entrance, ::lang::Int exchangeId) override;
  void exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>& entrance, ::lang::Int exchangeId) override;
  // Takes an equipment id, unlike exchangeStarCrumb and exchangeRecuritMedal, which take an
  // exchange id. Both are of type Int, so passing an exchange id here compiles but names a
  // different thing.
  void exchangeBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>& entrance, ::lang::Int equipmentId) override;
  void exchangeGetBondTokenExchangeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>& entrance) override;
  void specialExchangeBuyTicket(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>& entrance, ::lang::Int campaignId) override;
  void specialExchangeExchangeCharacter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int characterId) override;
  void specialExchangeExchangeEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int equipmentId) override;
  void paymentItemList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>& entrance) override;
  void paymentDetailItems(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>& entrance) override;
  void paymentUpdateBirthDay(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>& entrance, ::lang::Int birthDay) override;
  void growthFundReceiveBonus(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>& entrance, const ::std::vector<::lang::Int>& bonusIds) override;
  void getPayRebate(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>& entrance) override;
  void getGift(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::gift::GiftRemoteInput>& entrance, const std::string& code) override;
  void missionGetMissionProgress(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mission::MissionRemoteInput>& entrance, const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIds) override;
  void mailIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance) override;
  void mailReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, ::lang::Int mailId) override;
  // The mails to receive are those listed by the caller. Mail that arrives after the list was
  // built is not named in the request and stays for a later one. Its entrance type is that of
  // mailIndex and mailReceive, so the three outcomes can reach the same handler.
  void mailReceiveAll(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, const ::std::vector<::lang::Int>& mailIds) override;
  void historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>& entrance, ::lang::Int page) override;
  void newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>& entrance, ::lang::Int page, ::lang::Int count, bool onlyImportant) override;
  // With markRead set the request is more than a lookup, so a prefetch or a repeated query that
  // should leave the news unread has to pass false.
  void newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>& entrance, ::lang::Int newsId, bool markRead) override;
  void newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>& entrance) override;
  void comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>& entrance, ::lang::Int page, ::lang::Int count) override;
  void profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>& entrance, const ::vavuzav::common::data::follow::FollowInfo& target) override;
  void profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>& entrance, const std::string& name) override;
  void profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>& entrance, const std::string& comment) override;
  void profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>& entrance, ::lang::Int degreeId) override;
  void profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>& entrance) override;
  void followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>& entrance) override;
  // The viewer id is a double, which holds whole numbers exactly up to 2^53, that is
  // 9007199254740992. The next one, 9007199254740993, would round back to that value and name
  // another player. Keep the id as a double up to here, without narrowing it to Int on the way.
  // followDelete and the mate list of multiBattleQuestStart use the same representation.
  void followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>& entrance, double viewerId) override;
  void followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>& entrance, double viewerId) override;
  void followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>& entrance, const std::string& searchId) override;
  // The cursor is an Option here, so a first search can go out without one, while friendsIds and
  // followersIds require a string. Code shared between these lists has to map the missing cursor
  // explicitly.
  void followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>& entrance, const ::lang::Option<std::string>& cursor) override;
  void takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>& entrance) override;
  // Only the password comes from the caller, while the take-over calls further down ask for an id
  // and a password. The id therefore has to be learned from the server's side and shown to the
  // player, who needs both on the new device.
  void takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>& entrance, const std::string& password) override;
  void takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) override;
  // Takes the same id and password as takeOverGetUserDataByTakeOverData and no token from it. A
  // flow that first shows whose data it found and then takes it over has to keep both strings
  // between the two calls. The id comes first, and the compiler does not notice swapped strings.
  void takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) override;
  void oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>& entrance, const std::string& callbackUrl) override;
  // Second half of the OAuth exchange. oAuthRequestToken must have been answered first, and the
  // user must have granted access, because the verifier reaches the client only through the
  // callback address given there. The verifier belongs to that one token, so the two must come
  // from the same attempt.
  void oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>& entrance, const std::string& token, const std::string& verifier) override;
  // Takes the same token and verifier as oAuthAccessToken but has no entrance, so the caller gets
  // no user data or confirmation back from it.
  void twitterOAuthAuthenticate(const std::string& token, const std::string& verifier) override;
  void usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>& entrance, const std::string& userId) override;
  // User id and cursor are text, which keeps them exact: Twitter's ids are 64-bit numbers, and a
  // double loses single units above 2^53. Don't convert them to numbers on the way to the request.
  void friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) override;
  void followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) override;
  void snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>& entrance, ::lang::Int kind) override;
  void feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance, const std::string& text) override;
  void feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance) override;
  // Takes the report from the clearReport helper and the held data from playBefore. Both describe
  // the moment of the call, before the reply changes what the player holds. For example, if the
  // player held 100 of an item and the reply says 130, the gain is 30; a snapshot taken after
  // applying the reply would give 0. Without loaded data the hook returns null, so the pointer
  // must be tested before it is read.
  void questFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) override;
  // Uses the entrance type of questFinish, so a result screen can treat both kinds of battle
  // alike; only the type of the quest id differs. What applies to the report and the snapshot
  // there applies here too.
  void multiBattleQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) override;
  void multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) override;
  // Takes the same argument list as multiBattleQuestPrepare but answers at a different entrance
  // type, and this is what stops one call from being replaced by the other unnoticed. partyId and
  // roomSequence share a type and stand side by side, so their order needs checking at each call.
  void multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) override;
  // Answers at the entrance type of questStart, so single and cooperative battles continue along
  // one path after the start. The list of mates can be empty, and it holds viewer ids as doubles
  // with the exact range described at followAdd.
  void multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, const std::string& roomNumber, const ::std::vector<double>& mateViewerIds, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) override;
  void tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>& entrance, const ::vavuzav::remote::request::TutorialUpdateStepKind& step) override;
  void trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>& entrance, ::lang::Int episodeId, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest) override;
  void optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody& option) override;
  void partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>& parties) override;
  // Both arguments have the same map type, so exchanging items and targets compiles. A std::map
  // holds a key once: entries for the same id have to be merged into one value before the call,
  // since a second insert is ignored and an assignment replaces the first. The maps iterate in
  // ascending key order, whatever order the player chose the entries in.
  void itemUseItem(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>& entrance, const ::std::map<::lang::Int, ::lang::Int>& items, const ::std::map<::lang::Int, ::lang::Int>& targets) override;
  void equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId) override;
  // Shares its entrance type with equipmentSellEquipment, which names only an equipment id. This
  // one adds how many to sell, so the two can be handled alike once the answer is there.
  void equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId, ::lang::Int number) override;
  void missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>& progress) override;
  // This and the other small queries further down, such as getSurveyUrl and broadcastingActive,
  // report by a callback that gets a bare value. The bool arrives as a const reference, so code
  // that keeps it for later must store a copy and not the reference. False is an answer in its own
  // right; a failed request has no value to pass through this callback.
  void getGiftActive(const std::function<void(const bool&)>& active) override;
  void takeOverRegisterRegisterSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) override;
  void takeOverRegisterDisableSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) override;
  void takeOverGetUserDataBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) override;
  void takeOverTakeOverBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) override;
  void snsUpdateTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>& entrance, const ::vavuzav::remote::request::SnsUpdateTwitterConfig& config) override;
  void getBugReportUrl(const std::function<void(const std::string&)>& done) override;
  void getContactActive(const std::function<void(const bool&)>& done) override;
  void getQQGroupUrl(const std::function<void(const std::string&)>& done) override;
  void getSurveyUrl(const std::function<void(const std::string&)>& done) override;
  void broadcastingActive(const std::function<void(const bool&)>& done) override;
  void refuseResponse(::lang::Int p1) override;
  void failRequest() override;
  void delayRequest() override;
  void reproduceGetRandomDeviceLogs(double p1, const std::function<void(const std::string&)>& done, const ::std::vector<std::string>& p3) override;
  void reproduceGetDeviceLogsRangeList(::lang::Int p1, ::lang::Int p2, const std::function<void(const std::string&)>& done) override;
  void reproduceGetDeviceLogsList(const std::function<void(const std::string&)>& done) override;
  void reproduceGetDeviceLog(const std::string& p1, const std::function<void(const std::string&)>& done) override;
  void reproduceDownloadZip(const std::string& p1, const std::function<void(const std::string&)>& done) override;
  // Of the operations from here to the end of the group, debugSimulateGacha and
  // debugGetCharacterList take a callback; the others return nothing to the caller. A debug menu
  // can therefore not tell from the call itself whether a change took effect, or whether it was
  // skipped because the configuration is not a developer one.
  void debugSetTime(const std::string& p1) override;
  void debugResetTime() override;
  void debugCacheFlush() override;
  void debugSetForceNews() override;
  void debugUnlinkTwitter() override;
  void debugSetAccountType(::lang::Int p1) override;
  void debugSetVmoney(::lang::Int freeVirtualMoney, ::lang::Int paidVirtualMoney) override;
  void debugPurchaseVmoney(::lang::Int free, ::lang::Int paid) override;
  // Each purse is an Option, so a caller can give a value for one and leave the other absent. An
  // absent value must not be turned into 0, which would be a request to empty the purse.
  // debugSetVmoney has no such choice and needs both amounts, the free one first.
  void debugSetMana(const ::lang::Option<::lang::Int>& freeMana, const ::lang::Option<::lang::Int>& paidMana) override;
  void debugSetStamina(::lang::Int stamina) override;
  void debugSpendAllStamina() override;
  void debugSetStarCrumb(::lang::Int starCrumb) override;
  void debugSetRecuritMedal(::lang::Int recuritMedal) override;
  void debugSetBondToken(::lang::Int bondToken) override;
  void debugSetBoostPoint(::lang::Int boostPoint) override;
  void debugSetBossBoostPoint(::lang::Int bossBoostPoint) override;
  void debugSetPooledExp(::lang::Int pooledExperience) override;
  void debugChangeUserRank(::lang::Int playerRank, double p2) override;
  void debugChangeUserDailyChallengePoint(::lang::Int dailyChallengePointId, ::lang::Int p2) override;
  void debugDeleteGachaData(::lang::Int gachaId) override;
  void debugSimulateGacha(::lang::Int p1, ::lang::Int p2, ::lang::Int p3, const std::function<void(const std::string&)>& done) override;
  void debugInitBoxGacha(::lang::Int boxGachaId, ::lang::Int boxId) override;
  void debugInitSpecialTicket(::lang::Int specialExchangeCampaignId) override;
  void debugResetShopHistory(::lang::Int shopTypeId, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>& productIdKind) override;
  void debugResetUserMerchantHistory(::lang::Int p1) override;
  void debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind& p1, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind& p2, const std::string& p3) override;
  void debugChangeMissionComplete(const std::string& p1) override;
  void debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIdKind, const std::string& p2) override;
  void debugLoginBonusReset(::lang::Int p1) override;
  void debugLoginBonusGoAhead(const std::string& p1) override;
  void debugPurchasePremiumLoginBonus(const std::string& p1) override;
  void debugTutorialClear() override;
  void debugTutorialReset() override;
  void debugTutorialSetStep(::lang::Int startTutorialStepIndex) override;
  void debugTriggeredTutorialReset(::lang::Int triggeredTutorialId) override;
  void debugInitUserQuest() override;
  void debugInitTargetQuestCategory(::lang::Int questCategory) override;
  void debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& p1) override;
  void debugSingleQuestAllClear(::lang::Int mainQuestId) override;
  void debugSetUserDrawnQuest(::lang::Int questCategory, ::lang::Int anyQuestId, ::lang::Int anyQuestOddsId) override;
  void debugRankingEventRecordClear(::lang::Int rankingEventId, ::lang::Int anyQuestId) override;
  void debugRankingEventResetRewardReceive(::lang::Int rankingEventId, ::lang::Int anyQuestId) override;
  void debugRankingEventSetRecord(::lang::Int rankingEventId, ::lang::Int anyQuestId, const std::string& p3, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord& p4) override;
  void debugRankingEventSetResultRecord(::lang::Int rankingEventId, ::lang::Int anyQuestId, ::lang::Int p3, ::lang::Int p4) override;
  void debugSetFullAllItem() override;
  void debugSetHalfAllItem() override;
  void debugAddItem(::lang::Int itemId, ::lang::Int p2) override;
  void debugDeleteItem(::lang::Int itemId) override;
  void debugDeleteAllItem() override;
  void debugAddAllEquipment() override;
  void debugAddAllEquipmentWithLevelMax() override;
  void debugSetFullAllEquipment() override;
  // The order is id, level, stack: 40, 5, 2 asks for equipment 40 at level 5 with a stack of 2.
  // The three share one type, so exchanging level and stack compiles.
  void debugAddEquipmentByEquipmentId(::lang::Int equipmentId, ::lang::Int equipmentLevel, ::lang::Int equipmentStack) override;
  void debugDeleteEquipment(::lang::Int equipmentId) override;
  void debugDeleteAllEquipment() override;
  void debugAddAllCharacter() override;
  void debugDeleteAllCharacter() override;
  void debugAddCharacterByCharacterId(::lang::Int characterId) override;
  void debugAddCharacterByGachaId(::lang::Int gachaId) override;
  void debugAddCharacterByCharacterRarity(::lang::Int fiveGradeRarity) override;
  void debugDeleteCharacter(::lang::Int characterId) override;
  void debugLearnAllNodes(bool p1) override;
  void debugLearnAllManaNodeByCharacterId(::lang::Int characterId, bool p2) override;
  void debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>& p1) override;
  void debugSetCharacterStack(::lang::Int characterId, ::lang::Int characterStack) override;
  void debugSetAllOwnedCharacterStack(::lang::Int characterStack) override;
  void debugChangeSelectedParty(::lang::Int partyId) override;
  // The list is wrapped in an Option, so an absent list and an empty one are different answers.
  // done has to test the Option before reading the vector.
  void debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>& done) override;
  void debugAddFollows(::lang::Int p1) override;
  void debugAddFollowers(::lang::Int p1) override;
  void debugAddMutualFollowers(::lang::Int p1) override;
  void debugSetAttentionPriorityScore(double p1, double p2) override;
  void debugAttentionDeliver(const ::lang::Option<::lang::Int>& p1, const ::lang::Option<::lang::Int>& p2, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& p3) override;

  // Hands out the client's own service, not a copy, so changes made through it affect the later
  // requests of this client. The reference is valid only as long as the client lives and must not
  // be kept beyond that.
  RealRemoteService& service() noexcept { return service_; }

 private:
  // False, with a warning, outside developer configurations.
  bool developer(std::string_view operation) const;
  ::vavuzav::remote::request::BattleQuestClearReport clearReport(
      const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) const;
  // What the player holds now, for a finish or an abort to compare with.
  PlayBefore playBefore() const;

  // Not owned, so destroying the client does not destroy the queue. Requests already queued may
  // then outlive the client, and a completion that uses its members must not run after the client
  // is gone.
  RequestQueue& queue_;
  // Kept for the whole life of the client because the hooks are needed long after construction:
  // storeAccount when a sign-up answers, loadedData and clearReport at each finish.
  RealRemoteWiring w_;
  // Declared last on purpose of order: members are initialised as declared, whatever the
  // constructor's list says, so the queue reference and the wiring are ready when the service is
  // built. Destruction runs the other way, and the service goes while both are still there. Moving
  // this field above them would let it be built from members that are not yet initialised.
  RealRemoteService service_;
};

}  // namespace vavuzav::context::remote::real
