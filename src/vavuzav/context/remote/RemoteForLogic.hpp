/*
 * Declares the requests that game logic can make of the server, as pure virtual methods added to
 * the invitation calls of RemoteForAttentionLogic. Every operation returns void, so a caller
 * cannot read a result from the call itself and has to continue from the entrance or callback it
 * passed. The input type in the entrance fixes which outcomes the caller can receive, and related
 * operations sometimes share one. Operations with neither an entrance nor a callback give the
 * caller no signal of their own when they finish.
 */
#pragma once
// The server operations of the game logic. An operation that takes an
// entrance sends its outcome through it (the caller's dispatcher, made for
// the outcome's constructor); the others answer through their callbacks or
// only through the common block of the reply. One request is in flight at a
// time, so outcomes arrive in call order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/RemoteForAttentionLogic.hpp"
#include "vavuzav/common/data/save/LoadedDataFwd.hpp"
#include "vavuzav/common/data/cooperation/RoomIdKindFwd.hpp"
#include "vavuzav/common/data/follow/FollowInfoFwd.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKindFwd.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterFwd.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKindFwd.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindFwd.hpp"
#include "vavuzav/common/data/shop/ProductIdKindFwd.hpp"
#include "vavuzav/loading/item/useItem/ItemUseItemRemoteInput.hpp"
#include "vavuzav/remote/agreement/AgreementRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/close/BoxGachaCloseRemoteInputFwd.hpp"
#include "vavuzav/remote/boxGacha/exec/BoxGachaExecRemoteInputFwd.hpp"
#include "vavuzav/remote/boxGacha/getBoxList/BoxGachaGetBoxListRemoteInputFwd.hpp"
#include "vavuzav/remote/boxGacha/reset/BoxGachaResetRemoteInputFwd.hpp"
#include "vavuzav/remote/character/addCharacterFromTown/CharacterAddCharacterFromTownRemoteInputFwd.hpp"
#include "vavuzav/remote/character/learnManaNode/CharacterLearnManaNodeRemoteInput.hpp"
#include "vavuzav/remote/character/openManaBoard/CharacterOpenManaBoardRemoteInput.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitRemoteInputFwd.hpp"
#include "vavuzav/remote/character/overLimit/CharacterOverLimitRemoteInput.hpp"
#include "vavuzav/remote/character/receiveBondToken/CharacterReceiveBondTokenRemoteInput.hpp"
#include "vavuzav/remote/character/removeAbilitySoul/CharacterRemoveAbilitySoulRemoteInputFwd.hpp"
#include "vavuzav/remote/character/setAbilitySoul/CharacterSetAbilitySoulRemoteInput.hpp"
#include "vavuzav/remote/comic/ComicRemoteInputFwd.hpp"
#include "vavuzav/remote/episodeTrialReading/finish/EpisodeTrialReadingFinishRemoteInput.hpp"
#include "vavuzav/remote/equipment/sell/EquipmentSellRemoteInputFwd.hpp"
#include "vavuzav/remote/equipment/upgrade/EquipmentUpgradeRemoteInput.hpp"
#include "vavuzav/remote/exchange/bondToken/ExchangeBondTokenRemoteInput.hpp"
#include "vavuzav/remote/exchange/getBondTokenExchangeList/ExchangeGetBondTokenExchangeListRemoteInputFwd.hpp"
#include "vavuzav/remote/exchange/recuritMedal/ExchangeRecuritMedalRemoteInput.hpp"
#include "vavuzav/remote/exchange/starCrumb/ExchangeStarCrumbRemoteInput.hpp"
#include "vavuzav/remote/expod/characterToExp/ExpodCharacterToExpRemoteInputFwd.hpp"
#include "vavuzav/remote/expod/injectExp/ExpodInjectExpRemoteInputFwd.hpp"
#include "vavuzav/remote/expod/stackToExp/ExpodStackToExpRemoteInputFwd.hpp"
#include "vavuzav/remote/feedback/FeedbackRemoteInput.hpp"
#include "vavuzav/remote/follow/add/FollowAddRemoteInput.hpp"
#include "vavuzav/remote/follow/delete/FollowDeleteRemoteInput.hpp"
#include "vavuzav/remote/follow/lists/FollowListsRemoteInputFwd.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdRemoteInputFwd.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterRemoteInputFwd.hpp"
#include "vavuzav/remote/gacha/GachaRemoteInputFwd.hpp"
#include "vavuzav/remote/growth_fund/GrowthFundRemoteInputFwd.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveRemoteInputFwd.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInputFwd.hpp"
#include "vavuzav/remote/item/sell/ItemSellRemoteInputFwd.hpp"
#include "vavuzav/remote/mail/MailRemoteInputFwd.hpp"
#include "vavuzav/remote/mission/MissionRemoteInputFwd.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomRemoteInputFwd.hpp"
#include "vavuzav/remote/multiBattleQuest/getRooms/MultiBattleQuestGetRoomsRemoteInputFwd.hpp"
#include "vavuzav/remote/multiBattleQuest/prepare/MultiBattleQuestPrepareRemoteInputFwd.hpp"
#include "vavuzav/remote/multiBattleQuest/restoreRoom/MultiBattleQuestRestoreRoomRemoteInputFwd.hpp"
#include "vavuzav/remote/multiBattleQuest/searchRoom/MultiBattleQuestSearchRoomRemoteInputFwd.hpp"
#include "vavuzav/remote/multiBattleQuest/selectRoom/MultiBattleQuestSelectRoomRemoteInputFwd.hpp"
#include "vavuzav/remote/multiBattleQuest/verifyAccessToken/MultiBattleQuestVerifyAccessTokenRemoteInputFwd.hpp"
#include "vavuzav/remote/news/getInfo/NewsGetInfoRemoteInputFwd.hpp"
#include "vavuzav/remote/news/index/NewsIndexRemoteInputFwd.hpp"
#include "vavuzav/remote/news/latestForced/NewsLatestForcedRemoteInputFwd.hpp"
#include "vavuzav/remote/party/PartyInfoFwd.hpp"
#include "vavuzav/remote/payment/detailItems/PaymentDetailItemsRemoteInputFwd.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInputFwd.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthRemoteInputFwd.hpp"
#include "vavuzav/remote/profile/getDegreeList/ProfileGetDegreeListRemoteInputFwd.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileRemoteInputFwd.hpp"
#include "vavuzav/remote/profile/rename/ProfileRenameRemoteInputFwd.hpp"
#include "vavuzav/remote/profile/updateComment/ProfileUpdateCommentRemoteInputFwd.hpp"
#include "vavuzav/remote/profile/updateDegree/ProfileUpdateDegreeRemoteInput.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInputFwd.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInputFwd.hpp"
#include "vavuzav/remote/quest/playContinue/QuestPlayContinueRemoteInputFwd.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInputFwd.hpp"
#include "vavuzav/remote/quest/storyFinish/StoryQuestFinishRemoteInputFwd.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryRemoteInputFwd.hpp"
#include "vavuzav/remote/rankingEvent/receiveReward/RankingEventReceiveRewardRemoteInputFwd.hpp"
#include "vavuzav/remote/request/AgreementKindFwd.hpp"
#include "vavuzav/remote/request/MissionProgressUpdateFwd.hpp"
#include "vavuzav/remote/request/OptionUpdateRequestBodyFwd.hpp"
#include "vavuzav/remote/request/QuestAbortParameterFwd.hpp"
#include "vavuzav/remote/request/QuestPlayContinueParameterFwd.hpp"
#include "vavuzav/remote/request/SnsUpdateTwitterConfigFwd.hpp"
#include "vavuzav/remote/request/SocialAccountKindFwd.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepKindFwd.hpp"
#include "vavuzav/remote/shop/buy/ShopBuyRemoteInputFwd.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListRemoteInputFwd.hpp"
#include "vavuzav/remote/shop/recoverStamina/ShopRecoverStaminaRemoteInputFwd.hpp"
#include "vavuzav/remote/sns/get/SnsGetRemoteInputFwd.hpp"
#include "vavuzav/remote/sns/updateTwitter/SnsUpdateTwitterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/buyTicket/SpecialExchangeBuyTicketRemoteInputFwd.hpp"
#include "vavuzav/remote/specialExchange/exchangeCharacter/SpecialExchangeExchangeCharacterRemoteInputFwd.hpp"
#include "vavuzav/remote/specialExchange/exchangeEquipment/SpecialExchangeExchangeEquipmentRemoteInputFwd.hpp"
#include "vavuzav/remote/takeOver/getUserDataBySocialAccount/TakeOverGetUserDataBySocialAccountRemoteInputFwd.hpp"
#include "vavuzav/remote/takeOver/getUserDataByTakeOverData/TakeOverGetUserDataByTakeOverDataRemoteInputFwd.hpp"
#include "vavuzav/remote/takeOver/takeOverBySocialAccount/TakeOverTakeOverBySocialAccountRemoteInput.hpp"
#include "vavuzav/remote/takeOver/takeOverByTakeOverData/TakeOverTakeOverByTakeOverDataRemoteInput.hpp"
#include "vavuzav/remote/takeOverRegister/disableSocialAccount/TakeOverRegisterDisableSocialAccountRemoteInputFwd.hpp"
#include "vavuzav/remote/takeOverRegister/getTakeOverSetting/TakeOverRegisterGetTakeOverSettingRemoteInputFwd.hpp"
#include "vavuzav/remote/takeOverRegister/registerSocialAccount/TakeOverRegisterRegisterSocialAccountRemoteInputFwd.hpp"
#include "vavuzav/remote/takeOverRegister/registerTakeOverData/TakeOverRegisterRegisterTakeOverDataRemoteInputFwd.hpp"
#include "vavuzav/remote/tool/agreement/ToolAgreementRemoteInputFwd.hpp"
#include "vavuzav/remote/tool/gift/GiftRemoteInputFwd.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateRemoteInputFwd.hpp"
#include "vavuzav/remote/tool/userReset/ToolUserResetRemoteInput.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepRemoteInputFwd.hpp"
#include "vavuzav/remote/twitter/followers/FollowersIdsRemoteInputFwd.hpp"
#include "vavuzav/remote/twitter/friend/FriendsIdsRemoteInputFwd.hpp"
#include "vavuzav/remote/twitter/oAuth/accessToken/OAuthAccessTokenRemoteInputFwd.hpp"
#include "vavuzav/remote/twitter/oAuth/requestToken/OAuthRequestTokenRemoteInputFwd.hpp"
#include "vavuzav/remote/twitter/user/UsersShowRemoteInputFwd.hpp"

namespace vavuzav::context::remote {

// Enough for the shared_ptr in initialize's failure callback. Code that reads the error's fields
// must include RemoteError.hpp.
class RemoteError;

// Derives from RemoteForAttentionLogic, so a reference to this class can be passed wherever only
// the invitation calls are wanted.
class RemoteForLogic : public RemoteForAttentionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RemoteForLogic";
  virtual ~RemoteForLogic() = default;
  // Hands the player data loaded at the start of a snapshot to the section.
  virtual void applyLoadedData(const ::vavuzav::common::data::save::LoadedData& data) = 0;
  // RemoteForLoading declares the same signature, and a single override serves both only while the
  // two match; change them together. Four of the five callbacks have the same type, so the
  // compiler does not notice if two are exchanged: the order is signed up, logged in, ready,
  // failed, maintenance. Only the failure callback receives data.
  virtual void initialize(const std::function<void()>& onSignedUp, const std::function<void()>& onLoggedIn, const std::function<void()>& onReady, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& onFailed, const std::function<void()>& onMaintenance) = 0;
  // The entrance comes by const reference. An implementation that answers after the call has
  // returned needs its own copy of the pointer, and the same holds for the other operations that
  // take an entrance.
  virtual void load(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>& entrance) = 0;
  // Has neither arguments nor an entrance, so game logic cannot wait on this call directly.
  virtual void toolGetHeaderResponse() = 0;
  // One operation covers both directions: true for active, false for inactive. The caller has to
  // report each change itself.
  virtual void gameActiveState(bool active) = 0;
  virtual void bonusShown() = 0;
  // Deletes the account; `done` runs once the server has confirmed it (a
  // failure takes the server client's error path and `done` never runs).
  virtual void deleteUser(const std::function<void()>& done) = 0;
  // Names the agreement by kind and answers with AgreementRemoteInput. toolAgreement takes no kind
  // and has a different input type, so an entrance made for one does not fit the other.
  virtual void agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>& entrance, const ::vavuzav::remote::request::AgreementKind& kind) = 0;
  virtual void toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>& entrance) = 0;
  // Reports through an entrance, whereas deleteUser above reports through a plain callback that
  // runs only on success.
  virtual void toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>& entrance) = 0;
  // Takes a trigger id and gives no outcome. Progress through the tutorial's steps goes through
  // tutorialUpdateStep, which does have an entrance.
  virtual void tutorialFinishTrigger(::lang::Int triggerId) = 0;
  // Starts a single-player quest. multiBattleQuestStart answers with the same
  // QuestStartRemoteInput, so a change to that type reaches both kinds of start. `helper` may be
  // empty, which is how a caller starts without one. The two flags at the end are both bool and
  // their order matters: boost point first, then auto play.
  virtual void questStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int partyId, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) = 0;
  // The quest and its state travel inside the parameter object, not as separate arguments;
  // questAbort follows the same pattern with a parameter type of its own.
  virtual void questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>& entrance, const ::vavuzav::remote::request::QuestPlayContinueParameter& parameter) = 0;
  virtual void questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>& entrance, const ::vavuzav::remote::request::QuestAbortParameter& parameter) = 0;
  // Sends the choice along with the quest and reports back through the entrance.
  // storyQuestFinishWithSkip takes the same quest and choice but no entrance, so a flow that must
  // wait for the server's answer has to use this form.
  virtual void storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) = 0;
  virtual void storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) = 0;
  // Takes a `reload` flag besides the event id, which rankingEventReceiveReward does not. The two
  // have separate input types, so reading the summary and collecting the reward need separate
  // entrances.
  virtual void rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>& entrance, ::lang::Int eventId, bool reload) = 0;
  virtual void rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>& entrance, ::lang::Int eventId) = 0;
  // Co-op operations name their quest by MultiQuestIdKind, and the single-player ones by
  // SingleQuestIdKind. The separate types stop a quest of one sort from being passed to a request
  // of the other.
  virtual void multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId) = 0;
  // Category and page are required, while the quest id may be left empty. For example, category 2,
  // page 1 and no quest asks for that page without naming a quest.
  virtual void multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>& entrance, ::lang::Int categoryId, ::lang::Int page, const ::lang::Option<::lang::Int>& questId) = 0;
  // The room number is text, so leading zeros survive: "0123" and "123" stay different, where an
  // integer would make them equal. Keep it as a string on the way from the player's entry to this
  // call.
  virtual void multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>& entrance, const std::string& roomNumber) = 0;
  // Takes an access token and no room number, so a caller holding only a token uses this
  // operation, and one holding a number uses multiBattleQuestSearchRoom.
  virtual void multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>& entrance, const std::string& accessToken) = 0;
  // Needs the room's sequence number as well as its room number. multiBattleQuestPrepare and
  // multiBattleQuestSelectRoom take a sequence too, so a caller that wants to restore a room has
  // to keep both values.
  virtual void multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>& entrance, const std::string& roomNumber, ::lang::Int roomSequence) = 0;
  // Has no entrance, unlike the other room requests around it. The caller cannot tie its next step
  // to this request's own outcome.
  virtual void multiBattleQuestDisbandRoom(const std::string& roomNumber) = 0;
  virtual void characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>& entrance, ::lang::Int characterId) = 0;
  // The step count comes before the optional item here, while equipmentUpgrade puts its optional
  // item before the count. Check the order when moving code from one to the other. An empty itemId
  // means that no item is named.
  virtual void characterOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>& entrance, ::lang::Int characterId, bool useStack, ::lang::Int steps, const ::lang::Option<::lang::Int>& itemId) = 0;
  // Takes no character ids, so the caller cannot choose which characters are included. Its input
  // type differs from that of characterOverLimit, and an entrance for a single character cannot be
  // reused.
  virtual void characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>& entrance) = 0;
  // Several nodes go in one request. No character id is passed, so the node ids alone have to
  // identify what is learned.
  virtual void characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>& entrance, const ::std::vector<::lang::Int>& manaNodeIds) = 0;
  // Character and board index together name one board. characterReceiveBondToken takes the same
  // pair in the same order but answers with a different input type.
  virtual void characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) = 0;
  virtual void characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) = 0;
  // Argument order is character, slot, soul. Removal needs only character and slot, because the
  // slot already determines which soul is taken out.
  virtual void characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId, ::lang::Int abilitySoulId) = 0;
  virtual void characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId) = 0;
  // Carries both directions in one request, unlike equipmentSetProtection, which applies one flag
  // to its whole list. To protect 1 and 2 and unprotect 3, characters need one call with {1, 2}
  // and {3}; equipment needs two calls, one per flag value. Both lists have the same type, and the
  // protected ids come first.
  virtual void characterSetProtection(const ::std::vector<::lang::Int>& protectedIds, const ::std::vector<::lang::Int>& unprotectedIds) = 0;
  // Names a whole character and no amount, whereas expodStackToExp also takes how much of the
  // stack to convert. Each of the three expod operations has its own input type.
  virtual void expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>& entrance, ::lang::Int characterId) = 0;
  // The integer after the character is an amount of experience here, but a stack count in
  // expodStackToExp. Both are plain integers, so only the operation chosen gives the number its
  // meaning.
  virtual void expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int amount) = 0;
  virtual void expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int stack) = 0;
  // The item is optional and the flag for using the stack is separate, so the signature permits
  // any combination of the two. Which combinations are valid has to be settled by the caller or
  // the implementation.
  virtual void equipmentUpgrade(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>& entrance, ::lang::Int equipmentId, bool useStack, const ::lang::Option<::lang::Int>& itemId, ::lang::Int count) = 0;
  virtual void equipmentSetProtection(const ::std::vector<::lang::Int>& equipmentIds, bool protection) = 0;
  // Sells a number of one item. Selling different items takes one request for each id, and each
  // request takes an entrance.
  virtual void itemSell(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>& entrance, ::lang::Int itemId, ::lang::Int number) = 0;
  // The draw kind and payment type are plain integers, so the compiler does not check their range
  // or order. The two crazyGacha operations below share this GachaRemoteInput, and a receiver of
  // that type may therefore be used for a draw, a save or a selection.
  virtual void gachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int drawKind, ::lang::Int paymentType) = 0;
  virtual void crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId) = 0;
  // Needs the key of the chosen result in addition to the gacha id; saving, just above, takes the
  // gacha id alone.
  virtual void crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int resultKey) = 0;
  // Takes only the box gacha's id. The exec, reset and close operations also need a box id, always
  // after the gacha id: (7, 2) means box 2 of box gacha 7, and exchanging the numbers still
  // compiles.
  virtual void boxGachaGetBoxList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>& entrance, ::lang::Int boxGachaId) = 0;
  virtual void boxGachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId, ::lang::Int count) = 0;
  virtual void boxGachaReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) = 0;
  virtual void boxGachaClose(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) = 0;
  // Several shop types can be asked for at once, so a screen that shows more than one does not
  // need a request for each.
  virtual void shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>& entrance, const ::std::vector<::lang::Int>& shopTypes, bool withNotices) = 0;
  // The product is a ProductIdKind and not a bare number, so that an id carries its kind with it;
  // `number` is how many to buy.
  virtual void shopBuy(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>& entrance, const ::vavuzav::common::data::shop::ProductIdKind& product, ::lang::Int number) = 0;
  // Takes no product or amount, so the caller cannot ask for a particular quantity here.
  virtual void shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>& entrance) = 0;
  // The integer is an exchange id here and in exchangeRecuritMedal, but exchangeBondToken expects
  // an equipment id. All three are the same integer type, so an id taken from the wrong list still
  // compiles.
  virtual void exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>& entrance, ::lang::Int exchangeId) = 0;
  virtual void exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>& entrance, ::lang::Int exchangeId) = 0;
  virtual void exchangeBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::bondToken::ExchangeBondTokenRemoteInput>& entrance, ::lang::Int equipmentId) = 0;
  virtual void exchangeGetBondTokenExchangeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::getBondTokenExchangeList::ExchangeGetBondTokenExchangeListRemoteInput>& entrance) = 0;
  // The campaign id comes first in all three special exchange operations. Buying the ticket needs
  // nothing else, while the two exchanges add the character or equipment to receive.
  virtual void specialExchangeBuyTicket(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>& entrance, ::lang::Int campaignId) = 0;
  virtual void specialExchangeExchangeCharacter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int characterId) = 0;
  virtual void specialExchangeExchangeEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>& entrance, ::lang::Int campaignId, ::lang::Int equipmentId) = 0;
  virtual void paymentItemList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput>& entrance) = 0;
  virtual void paymentDetailItems(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::detailItems::PaymentDetailItemsRemoteInput>& entrance) = 0;
  // The birthday is one integer and its type does not fix a layout. Callers and the implementation
  // must agree on the same encoding, and a change on one side has to be made on the other.
  virtual void paymentUpdateBirthDay(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::updateBirth::PaymentUpdateBirthRemoteInput>& entrance, ::lang::Int birthDay) = 0;
  // Several bonuses can be collected in one request. The list may be empty, so that case needs a
  // defined handling.
  virtual void growthFundReceiveBonus(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::growth_fund::GrowthFundRemoteInput>& entrance, const ::std::vector<::lang::Int>& bonusIds) = 0;
  virtual void getPayRebate(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::payRebate::PayRebateRemoteInput>& entrance) = 0;
  // The code is passed as text, which preserves letters and leading zeros. getGiftActive is a
  // separate query with a plain bool answer, and takes no code.
  virtual void getGift(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::gift::GiftRemoteInput>& entrance, const std::string& code) = 0;
  // Reads progress for the listed missions and answers through the entrance.
  // missionUpdateMissionProgress goes the other way, sending progress with no entrance, so a
  // caller that needs the resulting state cannot get it from that call's signature.
  virtual void missionGetMissionProgress(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mission::MissionRemoteInput>& entrance, const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIds) = 0;
  // Listing, receiving one mail and receiving several share MailRemoteInput, so the receiver has
  // to tell the outcomes apart by the value it gets and not by its type.
  virtual void mailIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance) = 0;
  virtual void mailReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, ::lang::Int mailId) = 0;
  // Despite its name, it takes the ids to receive, so the request covers the caller's list. A mail
  // that the caller has not listed is not named in the request.
  virtual void mailReceiveAll(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, const ::std::vector<::lang::Int>& mailIds) = 0;
  virtual void historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>& entrance, ::lang::Int page) = 0;
  // The page comes before the count, as in comicGetList. Exchanging them turns page 1 with 20
  // entries into page 20 with 1 entry.
  virtual void newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>& entrance, ::lang::Int page, ::lang::Int count, bool onlyImportant) = 0;
  // Reading an article and marking it as read are one request, so a caller that only wants the
  // text must pass false.
  virtual void newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>& entrance, ::lang::Int newsId, bool markRead) = 0;
  virtual void newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>& entrance) = 0;
  virtual void comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>& entrance, ::lang::Int page, ::lang::Int count) = 0;
  // The target is a FollowInfo, not a bare viewer id, so a caller holding only an id has to obtain
  // or build that record first.
  virtual void profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>& entrance, const ::vavuzav::common::data::follow::FollowInfo& target) = 0;
  virtual void profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>& entrance, const std::string& name) = 0;
  virtual void profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>& entrance, const std::string& comment) = 0;
  // Takes a degree by its integer id; profileGetDegreeList is the matching query. They use
  // different input types, so fetching the list and choosing from it are two separate outcomes.
  virtual void profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>& entrance, ::lang::Int degreeId) = 0;
  virtual void profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>& entrance) = 0;
  virtual void followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>& entrance) = 0;
  // The viewer id is a double, as in followDelete and the mate list of multiBattleQuestStart. A
  // double holds whole numbers exactly up to 9,007,199,254,740,992; the next one up would be
  // rounded to that same value. Narrowing to a smaller integer type on the way could lose digits.
  virtual void followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>& entrance, double viewerId) = 0;
  // The namespace ends in an underscore because `delete` is a C++ keyword; friend_ below has one
  // for the same reason.
  virtual void followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>& entrance, double viewerId) = 0;
  // Searches by a text id, not by the numeric viewer id that followAdd expects. The two ids have
  // different types and cannot stand in for each other.
  virtual void followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>& entrance, const std::string& searchId) = 0;
  // The cursor is optional here, so a request without a position is expressed by an empty Option.
  // friendsIds and followersIds take a plain string instead and must always be given one.
  virtual void followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>& entrance, const ::lang::Option<std::string>& cursor) = 0;
  virtual void takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>& entrance) = 0;
  // Registration takes only a password. The two takeOver operations below need a take-over id as
  // well, so the id has to come from somewhere other than this call's arguments.
  virtual void takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>& entrance, const std::string& password) = 0;
  // Takes the same id and password as takeOverTakeOverByTakeOverData but asks for the user data,
  // with its own input type. Both arguments are strings, the id first, so exchanging them still
  // compiles. A flow that looks up the data and then takes it over must keep both values for the
  // second call.
  virtual void takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) = 0;
  virtual void takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) = 0;
  // First step of the OAuth exchange: a request token is fetched for the callback URL. The
  // verifier needed by oAuthAccessToken exists only after the user has authorised that token, so
  // the two calls cannot be swapped.
  virtual void oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>& entrance, const std::string& callbackUrl) = 0;
  virtual void oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>& entrance, const std::string& token, const std::string& verifier) = 0;
  // Takes the same token and verifier as oAuthAccessToken but no entrance, so game logic learns
  // nothing directly from this call.
  virtual void twitterOAuthAuthenticate(const std::string& token, const std::string& verifier) = 0;
  virtual void usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>& entrance, const std::string& userId) = 0;
  // Shares its argument order, user id and then cursor, with followersIds. The input types differ,
  // which keeps the two lists apart at the receiver.
  virtual void friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) = 0;
  virtual void followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) = 0;
  // Takes the kind as a plain integer, whereas the social account operations below use
  // SocialAccountKind. The compiler cannot reject an unknown value here.
  virtual void snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>& entrance, ::lang::Int kind) = 0;
  // Sending text and finishing share FeedbackRemoteInput, so one receiver may get the outcomes of
  // both and has to distinguish them.
  virtual void feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance, const std::string& text) = 0;
  virtual void feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance) = 0;
  // Shares its input type and clear parameter with multiBattleQuestFinish; only the quest id kind
  // differs. A change to what a finished battle reports therefore affects both.
  virtual void questFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) = 0;
  virtual void multiBattleQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) = 0;
  // Has the same arguments as multiBattleQuestSelectRoom, in the same order. Only the entrance
  // type separates them at the call site, so passing the wrong entrance is a compile error.
  virtual void multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) = 0;
  virtual void multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) = 0;
  // Beyond the single-player start it needs the room number and the mates' viewer ids, which sit
  // between the party and the helper. The ids are doubles, like the other viewer ids in this
  // interface.
  virtual void multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, const std::string& roomNumber, const ::std::vector<double>& mateViewerIds, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) = 0;
  virtual void tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>& entrance, const ::vavuzav::remote::request::TutorialUpdateStepKind& step) = 0;
  // Names both the episode and the quest it belongs to; the quest must be a single-player id kind.
  virtual void trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>& entrance, ::lang::Int episodeId, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest) = 0;
  // Sends the options as one request body and gives no outcome back, so the caller cannot wait on
  // this request through its signature.
  virtual void optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody& option) = 0;
  // Several parties fit in one request, so edits can be gathered and sent together. As with
  // optionUpdate, there is no entrance.
  virtual void partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>& parties) = 0;
  // Both maps have the same type, with items first and targets second, so exchanging them still
  // compiles. A std::map holds each key once: if an id occurs twice in the caller's selection, the
  // entries must be merged before the call.
  virtual void itemUseItem(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>& entrance, const ::std::map<::lang::Int, ::lang::Int>& items, const ::std::map<::lang::Int, ::lang::Int>& targets) = 0;
  // Selling a piece of equipment needs only its id, while equipmentSellStack also takes how many
  // of the stack to sell. Both answer with EquipmentSellRemoteInput.
  virtual void equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId) = 0;
  virtual void equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId, ::lang::Int number) = 0;
  virtual void missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>& progress) = 0;
  // The callback receives a reference to a bool, which can be relied on only during the callback;
  // copy the value if it is needed later. Like the other callbacks here, the function itself must
  // be copied by an implementation that answers after returning.
  virtual void getGiftActive(const std::function<void(const bool&)>& active) = 0;
  // The four social account operations take the same SocialAccountKind but have separate input
  // types. The two takeOverRegister ones manage the link, and the two takeOver ones fetch the data
  // or take it over, matching the pair that works with an id and password.
  virtual void takeOverRegisterRegisterSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerSocialAccount::TakeOverRegisterRegisterSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) = 0;
  virtual void takeOverRegisterDisableSocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::disableSocialAccount::TakeOverRegisterDisableSocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) = 0;
  virtual void takeOverGetUserDataBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataBySocialAccount::TakeOverGetUserDataBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) = 0;
  virtual void takeOverTakeOverBySocialAccount(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverBySocialAccount::TakeOverTakeOverBySocialAccountRemoteInput>& entrance, const ::vavuzav::remote::request::SocialAccountKind& account) = 0;
  // Takes a whole configuration object, not single switches, so a caller changing one setting has
  // to supply the object complete.
  virtual void snsUpdateTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::updateTwitter::SnsUpdateTwitterRemoteInput>& entrance, const ::vavuzav::remote::request::SnsUpdateTwitterConfig& config) = 0;
  // The last five operations ask for one value each and hand it straight to `done`. Their
  // callbacks have no failure parameter, so a caller should not assume that `done` will run or
  // leave a screen waiting on it.
  virtual void getBugReportUrl(const std::function<void(const std::string&)>& done) = 0;
  virtual void getContactActive(const std::function<void(const bool&)>& done) = 0;
  virtual void getQQGroupUrl(const std::function<void(const std::string&)>& done) = 0;
  virtual void getSurveyUrl(const std::function<void(const std::string&)>& done) = 0;
  virtual void broadcastingActive(const std::function<void(const bool&)>& done) = 0;
};

}  // namespace vavuzav::context::remote
