#pragma once
// The offline fake server: the server client section that answers the
// game's operations from a player it holds itself (DummyPlayerLogic over
// its own save record) instead of sending requests.
//
// Every answer comes one frame after the call, between logic steps, the
// way the real client's early handler hands a reply to the logic: the
// news flag (none), then the common block with the sections the operation
// changed, then the outcome through the caller's entrance. An operation
// that fails in the fake player (stones short, an item not held) changes
// nothing and answers as a failed request does: RemoteCommon with the
// error, nothing on the caller's entrance.
//
// Answered with the fake's own rules: initialize (a fresh player), load
// (the loaded state a client builds for itself around a copy of the fake's
// player; a snapshot's loaded state gives the fake a copy of its player),
// the header call, quest start and finish (the quest reward is in the
// common block before the outcome, the progress kept in the fake's
// player), the developer's quest clear, gacha draws, the four box-gacha
// operations, shop purchases, item sale and use, character over-limit,
// equipment upgrade, mail, the invitation check (weighted, from the
// fake server's seeded generator), and the developer commands on the
// account, the items, the characters and the missions
// (DummyRemoteDeveloper.cpp: answered by the common block of what they
// changed). Every other operation answers the neutral finished case of its
// outcome (DummyRemoteNeutral.cpp), calls its first callback with a blank
// value, or (a developer request) records it and answers nothing. What the
// master data would give (prices, rewards, lineups) is the fake's own, in
// DummyRemoteWorld; the caps are the game configuration's, the world's
// where the master data holds no configuration (DummyFallbackCaps).
//
// With the settings' `framed` on (the offline default of the main run) the
// operations answered by a common block or an outcome go over
// DummyRemoteWire: the request record written and framed as the real client
// frames it, checked and decoded by the server half, and the reply (its
// common block and the operation's response record, or for the operations
// answered by `answer` its outcome as the member "outcome") as a server's
// signed MessagePack record, read back with the real client's rules; a
// response record's outcome is built by the real client's builders. The
// invitation check, the operations answered through a callback and an
// injected time-out stay in process.
//
// Behind a real server (the main run's loopback world) the fake answers
// the requests that server decoded (`serve`): the same operations and
// rules, the reply as its wire's server half writes it.
//
// Its clock starts at the world's server time and runs with the runtime's
// timer; every answer hands that time to the server clock it was handed
// (ClockForRemote), as a server's reply carries its time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Clock.hpp"
#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/Remote.hpp"
#include "vavuzav/context/remote/ResponseData.hpp"
#include "vavuzav/context/remote/dummy/DummyBoxGachaBoxLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteAnswers.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/asset/getPath/AssetGetPathResponse.hpp"
#include "vavuzav/remote/asset/versionInfo/AssetVersionInfoResponse.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/common/character/CharacterBondTokenInfo.hpp"
#include "vavuzav/remote/mail/Mail.hpp"

namespace vavuzav::common::data::config {
class ConfigProvider;
}
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::context::remote::dummy {

class DummyPlayerLogic;
// Named by pointer: its framing and the serializer stay out of the files
// that only drive the fake server; the fake's own sources include it.
class DummyRemoteWire;

class DummyRemote final : public jp::tenu::kabo::core::GearHolderImpl, public Remote {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.dummy.DummyRemote";
  template <class T>
  using HookEntrancePtr = ::vavuzav::context::input::HookEntrancePtr<T>;

  // `configProvider`: the game configuration the caps are read from (none:
  // the world's caps); `timer`: the runtime's timer (none: the clock stays
  // at the world's start); `logicAssets`: the master data the player
  // model reads.
  explicit DummyRemote(std::shared_ptr<const DummyRemoteConfig> config,
                       std::shared_ptr<const common::data::config::ConfigProvider> configProvider = nullptr,
                       std::shared_ptr<const lang::Clock> timer = nullptr,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets = nullptr);
  // Out of line: the held records are only declared here.
  ~DummyRemote() override;

  std::string toString() const override { return "[DummyRemote]"; }
  // Delivers the answers of the calls made before this frame.
  void asyncUpdate() override { answers_.frame(); }
  void addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) override;
  void remove(jp::tenu::kabo::core::GearHolderImpl& child) override;
  // The request queue's reset: answers not yet delivered are dropped.
  void reset() { answers_.clear(); }

  // --- What the fake server holds.
  // Its player's save record, and the player over it.
  const common::data::save::PlayerSaveData& player() const noexcept { return *save_; }
  DummyPlayerLogic& playerLogic() noexcept { return *player_; }
  const std::shared_ptr<common::random::RandomNumberGenerator>& random() const noexcept { return random_; }
  // The fake server's time, milliseconds since the Unix epoch.
  double nowMs() const;
  // The save records of characters the fake player lost, by id.
  const std::map<lang::Int, common::data::save::CharacterSaveData>& lostCharacters() const noexcept { return lost_; }
  // The entry count the next character to join gets (1, 2, ...).
  lang::Int getNextEntryCount(lang::Int characterId);
  // The bond-token list a character that joins again after it was lost
  // gets: the one it had (empty for a character never lost).
  std::vector<::vavuzav::remote::common::character::CharacterBondTokenInfo> getBondTokenListOfLostCharacter(
      lang::Int characterId) const;
  // The fake player's own character operations: a character joins (an
  // owned one stacks) with the entry count and lost bond tokens asked of
  // the fake server; a deleted one's record is kept among the lost ones.
  void addCharacter(lang::Int characterId);
  void deleteCharacter(lang::Int characterId);
  bool owns(lang::Int characterId) const;
  std::size_t pendingAnswers() const noexcept { return answers_.pending(); }
  // The wire the requests go over when the settings ask for it; null when
  // the fake answers in process.
  DummyRemoteWire* wire() noexcept { return wire_.get(); }
  // Told of every answer as it goes out: the operation, and "answered" or
  // "failed: " with the code and message.
  using AnswerListener = std::function<void(const std::string& operation, const std::string& outcome)>;
  void setAnswerListener(AnswerListener listener) { listener_ = std::move(listener); }
  // Every developer request received, in order: the operation and its
  // arguments as text ("debugSetMana(100000,null)"). A server keeps no such
  // list; it lets the developer tools be checked offline.
  const std::vector<std::string>& developerRequests() const noexcept { return developerRequests_; }
  // A fault a server might answer with, for a check of the client's
  // recovery: the next call of `operation` fails with a time-out (no code)
  // or as a reply of the result code would be read (101: maintenance),
  // through the server client's error path, and changes nothing. Faults of
  // one operation go in the order injected, each once.
  struct Fault {
    std::string operation;
    lang::Option<lang::Int> resultCode;
  };
  void injectFault(Fault fault) { faults_.push_back(std::move(fault)); }

  // The fake server's world behind a server that decoded a request itself
  // (DummyRemoteServing.cpp): the answer of the fake's own operation for
  // `endpoint` to the request record `body`, as its wire's server half
  // writes it (faults included: a held reply is `stall`); none for an
  // endpoint it does not serve, with `unserved` saying why in one line.
  // Needs the settings' `framed`.
  struct Served {
    lang::Int resultCode = 1;
    registry::ValueTree data = registry::ValueTree::object();
    lang::Option<double> servertime;
    bool stall = false;
  };
  lang::Option<Served> serve(std::string_view endpoint, const registry::ValueTree& body, std::string& unserved);

  // --- Answered by the fake's rules.
  void attentionCheck() override;
  void applyLoadedData(const ::vavuzav::common::data::save::LoadedData& data) override;
  void initialize(const std::function<void()>& onSignedUp, const std::function<void()>& onLoggedIn, const std::function<void()>& onReady, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& onFailed, const std::function<void()>& onMaintenance) override;
  void load(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>& entrance) override;
  void toolGetHeaderResponse() override;
  void questStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int partyId, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) override;
  void characterOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>& entrance, ::lang::Int characterId, bool useStack, ::lang::Int steps, const ::lang::Option<::lang::Int>& itemId) override;
  void equipmentUpgrade(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>& entrance, ::lang::Int equipmentId, bool useStack, const ::lang::Option<::lang::Int>& itemId, ::lang::Int count) override;
  void itemSell(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>& entrance, ::lang::Int itemId, ::lang::Int number) override;
  void gachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int drawKind, ::lang::Int paymentType) override;
  void boxGachaGetBoxList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>& entrance, ::lang::Int boxGachaId) override;
  void boxGachaExec(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::exec::BoxGachaExecRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId, ::lang::Int count) override;
  void boxGachaReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::reset::BoxGachaResetRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) override;
  void boxGachaClose(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::boxGacha::close::BoxGachaCloseRemoteInput>& entrance, ::lang::Int boxGachaId, ::lang::Int boxId) override;
  void shopBuy(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>& entrance, const ::vavuzav::common::data::shop::ProductIdKind& product, ::lang::Int number) override;
  void mailIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance) override;
  void mailReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, ::lang::Int mailId) override;
  void mailReceiveAll(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance, const ::std::vector<::lang::Int>& mailIds) override;
  void questFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) override;
  void multiBattleQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) override;
  void itemUseItem(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>& entrance, const ::std::map<::lang::Int, ::lang::Int>& items, const ::std::map<::lang::Int, ::lang::Int>& targets) override;

  // The developer's quest clear.
  void debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& quest) override;

  // --- Neutral answers (DummyRemoteNeutral.cpp).
  void multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const std::string& roomNumber, const ::std::vector<::lang::Int>& shareTypes) override;
  void attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>& logs) override;
  void attentionAction(const ::std::vector<::lang::Int>& actions, const std::function<void(const std::string&)>& log) override;
  void gameActiveState(bool active) override;
  void bonusShown() override;
  void deleteUser(const std::function<void()>& done) override;
  void agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>& entrance, const ::vavuzav::remote::request::AgreementKind& kind) override;
  void toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>& entrance) override;
  void toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>& entrance) override;
  void tutorialFinishTrigger(::lang::Int triggerId) override;
  void questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>& entrance, const ::vavuzav::remote::request::QuestPlayContinueParameter& parameter) override;
  void questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>& entrance, const ::vavuzav::remote::request::QuestAbortParameter& parameter) override;
  void storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) override;
  void storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) override;
  void rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>& entrance, ::lang::Int eventId, bool reload) override;
  void rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>& entrance, ::lang::Int eventId) override;
  void multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId) override;
  void multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>& entrance, ::lang::Int categoryId, ::lang::Int page, const ::lang::Option<::lang::Int>& questId) override;
  void multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>& entrance, const std::string& roomNumber) override;
  void multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>& entrance, const std::string& accessToken) override;
  void multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>& entrance, const std::string& roomNumber, ::lang::Int roomSequence) override;
  void multiBattleQuestDisbandRoom(const std::string& roomNumber) override;
  void characterAddCharacterFromTown(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::addCharacterFromTown::CharacterAddCharacterFromTownRemoteInput>& entrance, ::lang::Int characterId) override;
  void characterBulkOverLimit(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput>& entrance) override;
  void characterLearnManaNode(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::learnManaNode::CharacterLearnManaNodeRemoteInput>& entrance, const ::std::vector<::lang::Int>& manaNodeIds) override;
  void characterOpenManaBoard(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::openManaBoard::CharacterOpenManaBoardRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) override;
  void characterReceiveBondToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::receiveBondToken::CharacterReceiveBondTokenRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int manaBoardIndex) override;
  void characterSetAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::setAbilitySoul::CharacterSetAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId, ::lang::Int abilitySoulId) override;
  void characterRemoveAbilitySoul(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::character::removeAbilitySoul::CharacterRemoveAbilitySoulRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int slotId) override;
  void characterSetProtection(const ::std::vector<::lang::Int>& protectedIds, const ::std::vector<::lang::Int>& unprotectedIds) override;
  void expodCharacterToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::characterToExp::ExpodCharacterToExpRemoteInput>& entrance, ::lang::Int characterId) override;
  void expodInjectExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::injectExp::ExpodInjectExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int amount) override;
  void expodStackToExp(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::expod::stackToExp::ExpodStackToExpRemoteInput>& entrance, ::lang::Int characterId, ::lang::Int stack) override;
  void equipmentSetProtection(const ::std::vector<::lang::Int>& equipmentIds, bool protection) override;
  void crazyGachaResultSaveRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId) override;
  void crazyGachaResultSelectRealRemote(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, ::lang::Int gachaId, ::lang::Int resultKey) override;
  void shopGetSalesList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::getSalesList::ShopGetSalesListRemoteInput>& entrance, const ::std::vector<::lang::Int>& shopTypes, bool withNotices) override;
  void shopRecoverStamina(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::shop::recoverStamina::ShopRecoverStaminaRemoteInput>& entrance) override;
  void exchangeStarCrumb(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::starCrumb::ExchangeStarCrumbRemoteInput>& entrance, ::lang::Int exchangeId) override;
  void exchangeRecuritMedal(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::exchange::recuritMedal::ExchangeRecuritMedalRemoteInput>& entrance, ::lang::Int exchangeId) override;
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
  void historyReceive(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::history::receive::HistoryReceiveRemoteInput>& entrance, ::lang::Int page) override;
  void newsIndex(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::index_::NewsIndexRemoteInput>& entrance, ::lang::Int page, ::lang::Int count, bool onlyImportant) override;
  void newsGetInfo(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::getInfo::NewsGetInfoRemoteInput>& entrance, ::lang::Int newsId, bool markRead) override;
  void newsLatestForced(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::news::latestForced::NewsLatestForcedRemoteInput>& entrance) override;
  void comicGetList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::comic::ComicRemoteInput>& entrance, ::lang::Int page, ::lang::Int count) override;
  void profileGetProfile(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getProfile::ProfileGetProfileRemoteInput>& entrance, const ::vavuzav::common::data::follow::FollowInfo& target) override;
  void profileRename(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::rename::ProfileRenameRemoteInput>& entrance, const std::string& name) override;
  void profileUpdateComment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateComment::ProfileUpdateCommentRemoteInput>& entrance, const std::string& comment) override;
  void profileUpdateDegree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::updateDegree::ProfileUpdateDegreeRemoteInput>& entrance, ::lang::Int degreeId) override;
  void profileGetDegreeList(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::profile::getDegreeList::ProfileGetDegreeListRemoteInput>& entrance) override;
  void followLists(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::lists::FollowListsRemoteInput>& entrance) override;
  void followAdd(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::add::FollowAddRemoteInput>& entrance, double viewerId) override;
  void followDelete(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::delete_::FollowDeleteRemoteInput>& entrance, double viewerId) override;
  void followSearchId(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchId::FollowSearchIdRemoteInput>& entrance, const std::string& searchId) override;
  void followSearchTwitter(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::follow::searchTwitter::FollowSearchTwitterRemoteInput>& entrance, const ::lang::Option<std::string>& cursor) override;
  void takeOverRegisterGetTakeOverSetting(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingRemoteInput>& entrance) override;
  void takeOverRegisterRegisterTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOverRegister::registerTakeOverData::TakeOverRegisterRegisterTakeOverDataRemoteInput>& entrance, const std::string& password) override;
  void takeOverGetUserDataByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::getUserDataByTakeOverData::TakeOverGetUserDataByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) override;
  void takeOverTakeOverByTakeOverData(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::takeOver::takeOverByTakeOverData::TakeOverTakeOverByTakeOverDataRemoteInput>& entrance, const std::string& takeOverId, const std::string& password) override;
  void oAuthRequestToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>& entrance, const std::string& callbackUrl) override;
  void oAuthAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::oAuth::accessToken::OAuthAccessTokenRemoteInput>& entrance, const std::string& token, const std::string& verifier) override;
  void twitterOAuthAuthenticate(const std::string& token, const std::string& verifier) override;
  void usersShow(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::user::UsersShowRemoteInput>& entrance, const std::string& userId) override;
  void friendsIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::friend_::FriendsIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) override;
  void followersIds(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::twitter::followers::FollowersIdsRemoteInput>& entrance, const std::string& userId, const std::string& cursor) override;
  void snsGet(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::sns::get::SnsGetRemoteInput>& entrance, ::lang::Int kind) override;
  void feedbackSuggest(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance, const std::string& text) override;
  void feedbackFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::feedback::FeedbackRemoteInput>& entrance) override;
  void multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) override;
  void multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) override;
  void multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, const std::string& roomNumber, const ::std::vector<double>& mateViewerIds, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) override;
  void tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>& entrance, const ::vavuzav::remote::request::TutorialUpdateStepKind& step) override;
  void trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>& entrance, ::lang::Int episodeId, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest) override;
  void optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody& option) override;
  void partyEdit(const ::std::vector<::vavuzav::remote::party::PartyInfo>& parties) override;
  void equipmentSellEquipment(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId) override;
  void equipmentSellStack(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::equipment::sell::EquipmentSellRemoteInput>& entrance, ::lang::Int equipmentId, ::lang::Int number) override;
  void missionUpdateMissionProgress(const ::std::vector<::vavuzav::remote::request::MissionProgressUpdate>& progress) override;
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
  void debugSetTime(const std::string& p1) override;
  void debugResetTime() override;
  void debugCacheFlush() override;
  void debugSetForceNews() override;
  void debugUnlinkTwitter() override;
  void debugSetAccountType(::lang::Int p1) override;
  void debugSetVmoney(::lang::Int freeVirtualMoney, ::lang::Int paidVirtualMoney) override;
  void debugPurchaseVmoney(::lang::Int free, ::lang::Int paid) override;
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
  void debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>& done) override;
  void debugAddFollows(::lang::Int p1) override;
  void debugAddFollowers(::lang::Int p1) override;
  void debugAddMutualFollowers(::lang::Int p1) override;
  void debugSetAttentionPriorityScore(double p1, double p2) override;
  void debugAttentionDeliver(const ::lang::Option<::lang::Int>& p1, const ::lang::Option<::lang::Int>& p2, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& p3) override;
  void assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done) override;
  void assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done) override;
  void assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& failed) override;
  void assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& failed) override;
  void paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>& entrance, const std::string& storeProductId) override;
  void paymentFinish(const ::vavuzav::remote::request::PurchasedProduct& product, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& failed) override;

  // The fake's own co-op rooms an invitation leads into: numbers from the
  // base on, as many as the configuration's pool.
  static constexpr lang::Int kAttentionRoomNumberBase = 500001;

 private:
  // A request record named by its type's key, written as the request's
  // body (DummyRemoteWire::bodyAt) by the answering before the call
  // returns: each operation's source builds the record, and the writing is
  // compiled once.
  struct RequestBody {
    std::string_view typeName;
    const void* cppType;
    const void* value;
  };
  template <class Request>
  static RequestBody requestBody(const Request& request) {
    return {lang::typeNameOf<Request>, registry::typeTag<Request>(), &request};
  }
  static lang::Option<registry::ValueTree> bodyOf(const lang::Option<RequestBody>& request);
  // Queues the answer of `operation`: next frame `work` runs on the fake
  // player and gives the outcome; the news flag and the common block of
  // what it changed go first, the outcome after them. A ClientError from
  // `work` undoes its changes and answers RemoteCommon instead. With the
  // wire on and the request's body given, the request and its reply (the
  // outcome as the member "outcome" of its data) go over the wire.
  template <class T, class Work>
  void answer(const HookEntrancePtr<T>& entrance, std::string_view operation, Work work,
              lang::Option<RequestBody> body = lang::None) {
    if constexpr (std::is_empty_v<Work> && std::is_default_constructible_v<Work>) {
      // A work without state (a neutral answer) goes by a plain function,
      // so that every such operation shares one std::function handler.
      void* (*make)() = [] { return static_cast<void*>(new T(Work{}())); };
      answerOutcome(operation, Outcome{&kOutcomeTypeOf<T>, entrance, make}, std::move(body));
    } else {
      answerOutcome(operation,
                    Outcome{&kOutcomeTypeOf<T>, entrance, [work = std::move(work)]() -> void* { return new T(work()); }},
                    std::move(body));
    }
  }
  // One answer's outcome, held without its type so that the answering
  // (answerOutcome) is compiled once, each outcome type compiles the three
  // functions of its OutcomeType and each operation only its work: `make`
  // does the work and gives the outcome (on the heap, destroyed by the
  // type's `destroy`), `blank` gives one to read a reply into, `deliver`
  // hands it to the caller's entrance. The wire writes and reads it by the
  // type's key (DummyRemoteWire::replyValueAt, readMemberInto).
  struct OutcomeType {
    std::string_view typeName;
    const void* cppType;
    void* (*blank)();
    void (*destroy)(void*) noexcept;
    void (*deliver)(const std::shared_ptr<void>& entrance, void* value);
  };
  struct Outcome {
    const OutcomeType* type;
    // The caller's HookEntrance<T>, or null.
    std::shared_ptr<void> entrance;
    std::function<void*()> make;
  };
  template <class T>
  static void* blankOutcome() {
    return new T{};
  }
  template <class T>
  static void destroyOutcome(void* value) noexcept {
    delete static_cast<T*>(value);
  }
  template <class T>
  static void deliverOutcome(const std::shared_ptr<void>& entrance, void* value) {
    if (entrance) static_cast<input::HookEntrance<T>*>(entrance.get())->instant(std::move(*static_cast<T*>(value)));
  }
  template <class T>
  static constexpr OutcomeType kOutcomeTypeOf{lang::typeNameOf<T>, registry::typeTag<T>(), &blankOutcome<T>,
                                              &destroyOutcome<T>, &deliverOutcome<T>};
  void answerOutcome(std::string_view operation, Outcome outcome, lang::Option<RequestBody> body);
  // Queues the answer of an operation whose reply is its response record:
  // next frame `work` runs on the fake player and writes the record (the
  // reply's data, the common block of what it changed beside it); the
  // client half builds the outcome from that reply as the real client does
  // (`build`, the real client's builder) and hands it to the entrance.
  template <class T, class Work, class Build>
  void answerRecord(const HookEntrancePtr<T>& entrance, std::string_view operation, Work work, Build build,
                    RequestBody body) {
    answerRecordAt(operation,
                   RecordAnswer{&kOutcomeTypeOf<T>, entrance, std::function<registry::ValueTree()>(std::move(work)),
                                [build = std::move(build)](const ResponseData& reply) -> void* {
                                  return new T(build(reply));
                                }},
                   body);
  }
  struct RecordAnswer {
    const OutcomeType* type;
    std::shared_ptr<void> entrance;
    std::function<registry::ValueTree()> work;
    std::function<void*(const ResponseData&)> build;
  };
  void answerRecordAt(std::string_view operation, RecordAnswer answer, RequestBody body);
  // A battle quest's finish, alone or in a co-op room (DummyRemoteQuestFinish.cpp).
  void answerFinish(const HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance,
                    std::string_view operation, const common::data::quest::id::QuestIdGroupKind& id,
                    const common::data::quest::battle::BattleQuestClearParameter& clear, RequestBody body);
  // The same for an operation answered by the common block alone.
  void answerBlock(std::string_view operation, std::function<void()> work,
                   lang::Option<RequestBody> body = lang::None);
  // Calls `done` next frame with a blank value.
  template <class... A>
  void callLater(std::string_view operation, const std::function<void(const A&...)>& done) {
    answers_.push(
        [this, operation = std::string(operation), done] {
          told(operation, "answered");
          if (done) done(A{}...);
        },
        nullptr);
  }
  template <class... A>
  void recordDeveloperRequest(std::string_view operation, const A&... arguments) {
    std::string line(operation);
    line += "(";
    bool first = true;
    ((line += (first ? "" : ","), line += lang::show(arguments), first = false), ...);
    developerRequests_.push_back(line + ")");
  }
  void told(const std::string& operation, const std::string& outcome) const {
    if (listener_) listener_(operation, outcome);
  }
  // Runs `work` on the fake player and sends the news flag and then its
  // common block, or undoes it and sends the failure; true when it worked.
  bool respond(const std::string& operation, const std::function<void()>& work,
               ::vavuzav::remote::common::CommonResponse* blockSent = nullptr);
  // Answers the next fault injected for `operation`, when there is one.
  bool answerFault(const std::string& operation);
  // Takes the next fault injected for `operation`.
  lang::Option<Fault> takeFault(const std::string& operation);
  // `respond` over the wire: the server half runs `work` (which gives the
  // operation's own members of the reply's data) and adds the common block
  // of what it changed; the client half reads the reply as the real
  // client's early handler does (news flag, server time, common block) and
  // hands it to `received`. A failure, the server's or the wire's, reaches
  // the logic as RemoteCommon. With `early` false the reply goes to
  // `received` alone.
  void respondFramed(const std::string& operation, registry::ValueTree body,
                     const std::function<registry::ValueTree()>& work,
                     const std::function<void(const ResponseData&)>& received, bool early = true);
  ::vavuzav::remote::common::CommonResponse commonBlockSince(const common::data::save::PlayerSaveData& before) const;
  static ::vavuzav::remote::common::config::CommonResponseConfigInfo configBlock();
  // Fills the mailbox with the presents a fresh player finds
  // (DummyRemoteMail.cpp, with the mail operations).
  void openMailbox();
  // The player over `save`, with the caps, the fake's clock and the master
  // data.
  std::shared_ptr<DummyPlayerLogic> makePlayer(std::shared_ptr<common::data::save::PlayerSaveData> save);
  // Sends one constructor's payload to the gateway's root entrance; the
  // file that calls it includes that constructor's header alone.
  // Handed on as given (the constructor's wrap takes it by value): a
  // temporary is moved once, not twice.
  template <class C>
  void send(C&& payload) {
    std::remove_cvref_t<C>::wrap(std::forward<C>(payload),
                                 [this](SectionCommand&& command) { sendRoot(std::move(command)); });
  }
  void sendRoot(SectionCommand&& command);
  // Hands the fake server's time (or a reply's, in seconds) to the server
  // clock, when it has one.
  void applyServerTime();
  // One character of the fake's gacha lineup, by its seeded generator,
  // joined to the fake player.
  lang::Int drawCharacter();
  // Every item a developer's all-items command sets, with its maximum
  // count (DummyRemoteDeveloper.cpp).
  std::vector<std::pair<lang::Int, lang::Int>> itemMaxCounts() const;
  void applyServerTime(double seconds);

  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  std::shared_ptr<const DummyRemoteConfig> config_;
  std::shared_ptr<common::random::RandomNumberGenerator> random_;
  std::shared_ptr<const DummyPlayerCaps> caps_;
  std::shared_ptr<const lang::Clock> timer_;
  std::shared_ptr<const common::data::config::ConfigProvider> configProvider_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<common::data::save::PlayerSaveData> save_;
  std::shared_ptr<DummyPlayerLogic> player_;
  std::map<std::pair<lang::Int, lang::Int>, DummyBoxGachaBoxLogic> boxes_;
  std::map<lang::Int, common::data::save::CharacterSaveData> lost_;
  std::map<lang::Int, lang::Int> entryCounts_;
  std::vector<::vavuzav::remote::mail::Mail> mails_;
  lang::Int nextMailId_ = 1;
  // A present went to the box: the next common block says so.
  bool mailArrived_ = false;
  std::vector<std::string> developerRequests_;
  // The number and host name of each of the fake's invitation rooms, made
  // the first time the room is drawn: a check may come every second.
  struct AttentionRoomTexts {
    std::string number;
    std::string hostName;
  };
  std::vector<AttentionRoomTexts> attentionRooms_;
  std::vector<Fault> faults_;
  bool signedUp_ = false;
  lang::Int plays_ = 0;
  AnswerListener listener_;
  DummyRemoteAnswers answers_;
  std::unique_ptr<DummyRemoteWire> wire_;
};

}  // namespace vavuzav::context::remote::dummy
