#include "vavuzav/context/remote/dummy/DummyRemote.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "vavuzav/common/data/attention/key/AttentionKeyGenerator.hpp"
#include "vavuzav/common/data/mail/MailKind.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/common/random/MersenneTwister.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/remote/RemoteCommonInput.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/common/data/boxGacha/BoxData.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/context/remote/dummy/DummyConfigCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyAttentionRandomizer.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerChanges.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyQuestRewards.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/character/overLimit/CharacterOverLimitRemoteInput.hpp"
#include "vavuzav/remote/equipment/upgrade/EquipmentUpgradeRemoteInput.hpp"
#include "vavuzav/remote/gacha/GachaRemoteInput.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/item/sell/ItemSellRemoteInput.hpp"
#include "vavuzav/remote/mail/MailRemoteInput.hpp"
#include "vavuzav/remote/news/NewsInterruptInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/shop/buy/ShopBuyRemoteInput.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

namespace rc = ::vavuzav::remote::common;
namespace gen = ::vavuzav::master::generated;
namespace boxGacha = ::vavuzav::remote::boxGacha;
using common::time::JapanStandardTimeString;

template <class V, class N>
lang::Option<V> some(N n) {
  return lang::Some(V{n});
}

JapanStandardTimeString serverTime() { return JapanStandardTimeString{DummyRemoteWorld::kServerTime}; }

std::vector<boxGacha::BoxGachaRewardInfo> rewardList(const DummyBoxGachaBoxLogic::RewardList& list) {
  std::vector<boxGacha::BoxGachaRewardInfo> out;
  for (const auto& r : list) out.push_back({r.number, {r.reward_id}});
  return out;
}

boxGacha::BoxGachaBoxInfo boxInfo(const DummyBoxGachaBoxLogic& box) {
  const DummyBoxGachaBoxInfo info = box.getBoxGachaBoxInfo();
  boxGacha::BoxGachaBoxInfo out;
  out.all_drawn_reward_list = rewardList(info.all_drawn_reward_list);
  out.box_id = gen::BoxId{info.box_id};
  for (lang::Int id : info.coming_next_reward_list) out.coming_next_reward_list.push_back({id});
  out.is_closed = info.is_closed;
  out.reset_times = info.reset_times;
  return out;
}

}  // namespace

DummyRemote::DummyRemote(std::shared_ptr<const DummyRemoteConfig> config,
                         std::shared_ptr<const common::data::config::ConfigProvider> configProvider,
                         std::shared_ptr<const lang::Clock> timer,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : config_(std::move(config)),
      random_(std::make_shared<common::random::MersenneTwister>(config_ ? config_->randomSeed : 0)),
      caps_(configProvider ? std::shared_ptr<const DummyPlayerCaps>(std::make_shared<DummyConfigCaps>(configProvider))
                           : std::make_shared<DummyRemoteWorld::Caps>()),
      timer_(std::move(timer)),
      configProvider_(std::move(configProvider)),
      logicAssets_(std::move(logicAssets)),
      save_(DummyRemoteWorld::freshPlayer()),
      player_(makePlayer(save_)) {
  for (const auto& m : DummyRemoteWorld::freshMailbox()) {
    ::vavuzav::remote::mail::Mail mail;
    mail.create_time = serverTime();
    mail.receive_time = ::vavuzav::common::time::JapanStandardTimeString::empty();
    mail.subject = lang::Some(std::string(DummyRemoteWorld::kMailSubject));
    mail.description = lang::Some(std::string(DummyRemoteWorld::kMailDescription));
    mail.id = {m.id};
    mail.number = m.number;
    mail.type = {m.type};
    if (m.typeId != 0) mail.type_id = lang::Some(::vavuzav::remote::mail::MailTypeId{m.typeId});
    mails_.push_back(std::move(mail));
  }
}

DummyRemote::~DummyRemote() = default;

std::shared_ptr<DummyPlayerLogic> DummyRemote::makePlayer(std::shared_ptr<common::data::save::PlayerSaveData> save) {
  return std::make_shared<DummyPlayerLogic>(std::move(save), caps_, [this] { return nowMs(); }, logicAssets_,
                                            configProvider_);
}

void DummyRemote::addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) { gear.addChild(child); }

void DummyRemote::remove(jp::tenu::kabo::core::GearHolderImpl& child) { gear.removeChild(child); }

lang::Int DummyRemote::getNextEntryCount(lang::Int characterId) { return ++entryCounts_[characterId]; }

double DummyRemote::nowMs() const {
  return DummyRemoteWorld::kServerEpochSeconds * 1000 + (timer_ ? std::floor(timer_->sinceStartMs()) : 0);
}

void DummyRemote::applyServerTime() {
  const auto* entry = gear.diffuser().findType(lang::typeNameOf<clock::ClockForRemote>);
  if (entry != nullptr) entry->as<clock::ClockForRemote>()->applyServerTime(nowMs() / 1000);
}

void DummyRemote::sendRoot(SectionCommand command) {
  if (const auto root = hook->dispatcher()) root->instant(std::move(command));
}

bool DummyRemote::answerFault(const std::string& operation) {
  const auto it = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) { return f.operation == operation; });
  if (it == faults_.end()) return false;
  const Fault fault = *it;
  faults_.erase(it);
  lang::Option<RemoteErrorKind> kind = lang::Some(RemoteErrorKind{RemoteErrorKind::Timeout{}});
  if (fault.resultCode.isSome()) kind = RemoteUtil::errorOfResultCode(fault.resultCode.get());
  if (kind.isNone()) return false;
  told(operation, fault.resultCode.isSome() ? "failed: " + std::to_string(fault.resultCode.get()) + " (injected)"
                                            : "failed: time-out (injected)");
  sendRoot(SectionCommand{SectionCommand::RemoteCommon{
      RemoteCommonInput{RemoteCommonInput::Error{RemoteError::make(kind.get(), "dummy:" + operation)}}}});
  return true;
}

bool DummyRemote::respond(const std::string& operation, const std::function<void()>& work) {
  if (answerFault(operation)) return false;
  const auto before = common::data::save::PlayerSaveDataTools::copy(*save_);
  const auto quest = player_->miscData().quest;
  sendRoot(SectionCommand{SectionCommand::NewsInterruptFlag{
      ::vavuzav::remote::news::NewsInterruptInput{::vavuzav::remote::news::NewsInterruptInput::SetFlag{lang::None}}}});
  try {
    if (work) work();
  } catch (const error::ClientError& e) {
    // A failed request changes nothing on a server: the fake undoes what
    // the operation did before it failed.
    *save_ = *before;
    player_->miscData().quest = quest;
    auto failure = RemoteError::make(
        RemoteErrorKind{RemoteErrorKind::FailureResult{rc::ResultCode{e.code()}, std::string(e.what())}},
        "dummy:" + operation);
    told(operation, "failed: " + std::to_string(e.code()) + " " + e.what());
    sendRoot(SectionCommand{SectionCommand::RemoteCommon{RemoteCommonInput{RemoteCommonInput::Error{failure}}}});
    return false;
  }
  // Like a reply's server time, it reaches the clock before the handlers.
  applyServerTime();
  told(operation, "answered");
  sendRoot(SectionCommand{SectionCommand::ReceiveCommonResponse{commonBlockSince(*before)}});
  return true;
}

void DummyRemote::answerBlock(std::string_view operation, std::function<void()> work) {
  answers_.push([this, operation = std::string(operation), work = std::move(work)] { respond(operation, work); },
                nullptr);
}

rc::CommonResponse DummyRemote::commonBlockSince(const common::data::save::PlayerSaveData& before) const {
  const DummyPlayerChanges changes = DummyPlayerChanges::between(before, *save_);
  rc::CommonResponse out;
  if (changes.userInfo) {
    // Every value of the account, as a server's user block carries them.
    out.user_info = player_->getOptionalUserInfo();
  }
  if (!changes.items.empty()) {
    std::map<gen::ItemId, lang::Int> items;
    for (const auto& [id, count] : changes.items) items[gen::ItemId{id}] = count;
    out.item_list = lang::Some(std::move(items));
  }
  if (!changes.equipments.empty()) {
    std::vector<rc::equipment::CommonResponseEquipmentInfo> list;
    for (const auto& e : changes.equipments) list.push_back(DummyPlayerLogic::toEquipmentInfo(e));
    out.equipment_list = lang::Some(std::move(list));
  }
  if (!changes.characters.empty()) {
    std::vector<rc::character::CommonResponseCharacterInfo> list;
    for (const auto& c : changes.characters) list.push_back(DummyPlayerLogic::toCharacterInfo(c));
    out.character_list = lang::Some(std::move(list));
  }
  return out;
}

std::vector<rc::character::CharacterBondTokenInfo> DummyRemote::getBondTokenListOfLostCharacter(
    lang::Int characterId) const {
  const auto lost = lost_.find(characterId);
  return lost == lost_.end() ? std::vector<rc::character::CharacterBondTokenInfo>{} : lost->second.bond_token_list;
}

void DummyRemote::addCharacter(lang::Int characterId) {
  if (owns(characterId)) {
    player_->addCharacter(characterId, 0, {});
    return;
  }
  // A character that joins again gets the bond tokens it had when lost.
  player_->addCharacter(characterId, getNextEntryCount(characterId), getBondTokenListOfLostCharacter(characterId));
}

void DummyRemote::deleteCharacter(lang::Int characterId) {
  if (auto record = player_->deleteCharacter(characterId); record.isSome()) lost_[characterId] = std::move(record.get());
}

bool DummyRemote::owns(lang::Int characterId) const {
  const auto it = save_->characters.find(gen::CharacterId{characterId});
  return it != save_->characters.end() && it->second;
}

// --- Start-up.

void DummyRemote::applyLoadedData(const ::vavuzav::common::data::save::LoadedData& data) {
  // A copy: the client's record changes only by the answers it receives.
  if (!data.player) return;
  save_ = common::data::save::PlayerSaveDataTools::copy(*data.player);
  player_ = makePlayer(save_);
}

void DummyRemote::initialize(const std::function<void()>& onSignedUp, const std::function<void()>& onLoggedIn,
                             const std::function<void()>& onReady,
                             const std::function<void(const std::shared_ptr<RemoteError>&)>&,
                             const std::function<void()>&) {
  answers_.push(
      [this, onSignedUp, onLoggedIn, onReady] {
        if (answerFault("initialize")) return;
        applyServerTime();
        told("initialize", "answered");
        // The first start of a fake server signs a fresh player up.
        if (!signedUp_) {
          signedUp_ = true;
          if (onSignedUp) onSignedUp();
        }
        if (onLoggedIn) onLoggedIn();
        if (onReady) onReady();
      },
      nullptr);
}

void DummyRemote::load(const HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>& entrance) {
  using Out = ::vavuzav::remote::initialize::LoadRemoteInput;
  // The loaded state a client builds for itself, around a copy of the
  // fake's player: the client's record changes only by the answers.
  answer<Out>(entrance, "load", [this] {
    return Out{Out::Loaded{common::data::save::LoadedDataTools::createDummyWithPlayer(
        common::data::save::PlayerSaveDataTools::copy(*save_))}};
  });
}

void DummyRemote::toolGetHeaderResponse() { answerBlock("toolGetHeaderResponse", nullptr); }

// --- Quests.

void DummyRemote::questStart(const HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance,
                             const ::vavuzav::common::data::quest::id::SingleQuestIdKind&, lang::Int,
                             const lang::Option<lang::Int>&, bool, bool) {
  using Out = ::vavuzav::remote::quest::start::QuestStartRemoteInput;
  answer<Out>(entrance, "questStart", [this] {
    player_->consumeStamina(DummyRemoteWorld::kQuestStamina);
    Out::Finished f;
    f.p1 = ::vavuzav::common::data::quest::PlayId{"dummy-play-" + std::to_string(++plays_)};
    return Out{std::move(f)};
  });
}

namespace {

// The reward of every finished quest, added to the fake player: the
// answer's common block carries it, its rewards record says what it was.
// With master data the quest's own rewards follow (DummyQuestRewards);
// master data without the quest's tables gives the fixed reward alone.
constexpr lang::Int kTableNotLoaded = 8013;

template <class Out>
Out finishQuest(DummyPlayerLogic& player, const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
                DummyRewards* rewards, const common::data::quest::id::QuestIdGroupKind& quest,
                const common::data::quest::battle::BattleQuestClearParameter& clear) {
  const lang::Int poolBefore = player.save().userInfo.pooled_exp.value;
  player.addFreeMana(DummyRemoteWorld::kQuestRewardMana);
  player.addPooledExperience(DummyRemoteWorld::kQuestRewardPooledExp);
  typename Out::Finished f;
  f.p0.rewards.reward_mana = {DummyRemoteWorld::kQuestRewardMana};
  f.p0.rewards.reward_pool_exp = {DummyRemoteWorld::kQuestRewardPooledExp};
  f.p0.rewards.overflow_pool_exp = {DummyRemoteWorld::kQuestRewardPooledExp -
                                    (player.save().userInfo.pooled_exp.value - poolBefore)};
  if (rewards != nullptr) {
    try {
      DummyQuestRewards::apply(f.p0, quest, clear, player, *rewards, assets);
    } catch (const error::ClientError& e) {
      if (e.code() != kTableNotLoaded) throw;
    }
  }
  return Out{std::move(f)};
}

}  // namespace

void DummyRemote::questFinish(
    const HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance,
    const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest,
    const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
  using Out = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const common::data::quest::id::QuestIdGroupKind id{common::data::quest::id::QuestIdGroupKind::Single{quest}};
  answer<Out>(entrance, "questFinish", [this, id, clear] {
    if (!logicAssets_) return finishQuest<Out>(*player_, logicAssets_, nullptr, id, clear);
    DummyRewards rewards(*player_, [this](lang::Int character) { addCharacter(character); }, *logicAssets_);
    return finishQuest<Out>(*player_, logicAssets_, &rewards, id, clear);
  });
}

void DummyRemote::multiBattleQuestFinish(
    const HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance,
    const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest,
    const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
  using Out = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const common::data::quest::id::QuestIdGroupKind id{common::data::quest::id::QuestIdGroupKind::Multi{quest}};
  answer<Out>(entrance, "multiBattleQuestFinish", [this, id, clear] {
    if (!logicAssets_) return finishQuest<Out>(*player_, logicAssets_, nullptr, id, clear);
    DummyRewards rewards(*player_, [this](lang::Int character) { addCharacter(character); }, *logicAssets_);
    return finishQuest<Out>(*player_, logicAssets_, &rewards, id, clear);
  });
}

// --- Gacha.

void DummyRemote::gachaExec(const HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance, lang::Int,
                            lang::Int drawKind, lang::Int) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  answer<Out>(entrance, "gachaExec", [this, drawKind] {
    const lang::Int draws = drawKind == DummyRemoteWorld::kGachaTenDrawKind ? 10 : 1;
    player_->consumeVirtualMoney(DummyRemoteWorld::kGachaPrice * draws);
    Out::GachaExec g;
    for (lang::Int i = 0; i < draws; ++i) {
      const lang::Int id = DummyRemoteWorld::kGachaFirstCharacterId +
                           random_->randomRange(0, DummyRemoteWorld::kGachaCharacterCount - 1);
      const bool isNew = !owns(id);
      addCharacter(id);
      ::vavuzav::remote::gacha::GachaDrawData d;
      d.character_id = gen::CharacterId{id};
      d.entry_count = save_->characters.at(gen::CharacterId{id})->entry_count;
      d.seed = random_->randomRange(0, 0x7fffffff);
      g.p1.push_back(d);
      if (isNew) g.p2.push_back(gen::CharacterId{id});
    }
    return Out{std::move(g)};
  });
}

// --- Box gacha.

namespace {

using Boxes = std::map<std::pair<lang::Int, lang::Int>, DummyBoxGachaBoxLogic>;

// The box's lineup from the box gacha tables when master data is loaded,
// else the world's box.
DummyBoxGachaBox boxContent(const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
                            lang::Int gachaId, lang::Int boxId) {
  if (!assets) return DummyRemoteWorld::box(gachaId, boxId);
  const auto gacha = common::data::boxGacha::BoxGachaRepository(assets).getBoxGachaLogic(gachaId);
  const auto& lineup = gacha->getBox(boxId)->data.rewardLineup;
  DummyBoxGachaBox box{gachaId, boxId, {}, 0, false};
  for (const auto rewardId : lineup.rawKeys()) box.lineup.push_back({rewardId, lineup.get(rewardId).number});
  return box;
}

DummyBoxGachaBoxLogic& boxOf(Boxes& boxes, const std::shared_ptr<common::random::RandomNumberGenerator>& random,
                             const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
                             lang::Int gachaId, lang::Int boxId) {
  auto it = boxes.find({gachaId, boxId});
  if (it == boxes.end()) {
    it = boxes.emplace(std::pair{gachaId, boxId}, DummyBoxGachaBoxLogic(boxContent(assets, gachaId, boxId), random))
             .first;
  }
  return it->second;
}

// Every box of one box gacha: all of the table's boxes with master data,
// else box 1, opened on the first look.
std::vector<boxGacha::BoxGachaBoxInfo> boxesOf(Boxes& boxes,
                                               const std::shared_ptr<common::random::RandomNumberGenerator>& random,
                                               const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
                                               lang::Int gachaId) {
  if (assets) {
    for (const auto boxId : common::data::boxGacha::BoxGachaRepository(assets).getBoxGachaLogic(gachaId)->getBoxIdsAll()) {
      boxOf(boxes, random, assets, gachaId, boxId);
    }
  } else {
    boxOf(boxes, random, assets, gachaId, 1);
  }
  std::vector<boxGacha::BoxGachaBoxInfo> out;
  for (const auto& [key, box] : boxes) {
    if (key.first == gachaId) out.push_back(boxInfo(box));
  }
  return out;
}

}  // namespace

void DummyRemote::boxGachaGetBoxList(
    const HookEntrancePtr<boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput>& entrance, lang::Int boxGachaId) {
  using Out = boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput;
  answer<Out>(entrance, "boxGachaGetBoxList", [this, boxGachaId] {
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  });
}

void DummyRemote::boxGachaExec(const HookEntrancePtr<boxGacha::exec::BoxGachaExecRemoteInput>& entrance,
                               lang::Int boxGachaId, lang::Int boxId, lang::Int count) {
  using Out = boxGacha::exec::BoxGachaExecRemoteInput;
  answer<Out>(entrance, "boxGachaExec", [this, boxGachaId, boxId, count] {
    // A capsule gives what its reward row says; without the rows there is
    // nothing to give, so nothing is drawn.
    if (!logicAssets_) throw error::ClientError(10000, "boxGachaExec: the box reward table is not loaded");
    auto& box = boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId);
    const auto drawn = box.exec(count);
    DummyRewards rewards(*player_, [this](lang::Int id) { addCharacter(id); }, *logicAssets_);
    for (const auto& r : drawn) rewards.addBoxGachaReward(r.reward_id, r.number);
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId), rewardList(drawn)}}};
  });
}

void DummyRemote::boxGachaReset(const HookEntrancePtr<boxGacha::reset::BoxGachaResetRemoteInput>& entrance,
                                lang::Int boxGachaId, lang::Int boxId) {
  using Out = boxGacha::reset::BoxGachaResetRemoteInput;
  answer<Out>(entrance, "boxGachaReset", [this, boxGachaId, boxId] {
    boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId).reset();
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  });
}

void DummyRemote::boxGachaClose(const HookEntrancePtr<boxGacha::close::BoxGachaCloseRemoteInput>& entrance,
                                lang::Int boxGachaId, lang::Int boxId) {
  using Out = boxGacha::close::BoxGachaCloseRemoteInput;
  answer<Out>(entrance, "boxGachaClose", [this, boxGachaId, boxId] {
    boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId).close();
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  });
}

// --- Shop and items.

void DummyRemote::shopBuy(const HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>& entrance,
                          const ::vavuzav::common::data::shop::ProductIdKind& product, lang::Int number) {
  using Out = ::vavuzav::remote::shop::buy::ShopBuyRemoteInput;
  answer<Out>(entrance, "shopBuy", [this, product, number] {
    if (number <= 0) throw error::ClientError(10000, "shopBuy: a purchase of " + std::to_string(number));
    player_->consumeVirtualMoney(DummyRemoteWorld::kShopPrice * number);
    // Every shop's product id is the id of the item it sells.
    const lang::Int itemId = product.visit([](const auto& p) { return static_cast<lang::Int>(p.value.value); });
    player_->addItem(itemId, number);
    return Out{Out::Finished{product, number}};
  });
}

void DummyRemote::itemSell(const HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>& entrance,
                           lang::Int itemId, lang::Int number) {
  using Out = ::vavuzav::remote::item::sell::ItemSellRemoteInput;
  answer<Out>(entrance, "itemSell", [this, itemId, number] {
    player_->consumeItem(itemId, number);
    player_->addFreeMana(DummyRemoteWorld::kItemSalePrice * number);
    return Out{Out::Finished{gen::ItemId{itemId}, number}};
  });
}

void DummyRemote::itemUseItem(const HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>& entrance,
                              const std::map<lang::Int, lang::Int>& items, const std::map<lang::Int, lang::Int>&) {
  using Out = ::vavuzav::loading::item::useItem::ItemUseItemRemoteInput;
  answer<Out>(entrance, "itemUseItem", [this, items] {
    // Tested whole before anything is taken.
    for (const auto& [id, n] : items) {
      const auto held = save_->items.find(gen::ItemId{id});
      if (held == save_->items.end() || held->second < n) player_->consumeItem(id, n);
    }
    for (const auto& [id, n] : items) player_->consumeItem(id, n);
    // Its outcome is not described yet: a blank one.
    return Out{};
  });
}

// --- Characters and equipment.

void DummyRemote::characterOverLimit(
    const HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>& entrance,
    lang::Int characterId, bool useStack, lang::Int steps, const lang::Option<lang::Int>& itemId) {
  using Out = ::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput;
  answer<Out>(entrance, "characterOverLimit", [this, characterId, useStack, steps, itemId] {
    player_->characterOverLimit(characterId, useStack, steps, itemId);
    return Out::Finished;
  });
}

void DummyRemote::equipmentUpgrade(
    const HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>& entrance,
    lang::Int equipmentId, bool useStack, const lang::Option<lang::Int>& itemId, lang::Int count) {
  using Out = ::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput;
  answer<Out>(entrance, "equipmentUpgrade", [this, equipmentId, useStack, itemId, count] {
    if (!useStack && itemId.isSome()) player_->consumeItem(itemId.get(), count);
    player_->upgradeEquipment(equipmentId, useStack, count);
    return Out::Finished;
  });
}

// --- Mail.

void DummyRemote::mailIndex(const HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  answer<Out>(entrance, "mailIndex", [this] { return Out{Out::IndexFinished{{mails_}}}; });
}

namespace {

// Takes a mail out of the box and gives its reward; false when there is
// no such mail.
bool receiveMail(std::vector<::vavuzav::remote::mail::Mail>& mails, DummyPlayerLogic& player, lang::Int mailId) {
  const auto it = std::find_if(mails.begin(), mails.end(), [&](const auto& m) { return m.id.value == mailId; });
  if (it == mails.end()) return false;
  // The reward by the client's table of mail type codes; the fake gives
  // only the stones and items its own mailbox holds.
  using ::vavuzav::common::data::mail::MailKind;
  const auto kind = ::vavuzav::common::data::mail::MailTools::resolveKind(
      it->type.value, it->type_id.map([](const auto& id) { return id.value; }));
  if (kind.is<MailKind::FreeVirtualMoney>()) player.addFreeVirtualMoney(it->number);
  if (const auto* item = kind.getIf<MailKind::Item>()) player.addItem(item->value.value, it->number);
  mails.erase(it);
  return true;
}

}  // namespace

void DummyRemote::mailReceive(const HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance,
                              lang::Int mailId) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  answer<Out>(entrance, "mailReceive", [this, mailId] {
    if (!receiveMail(mails_, *player_, mailId)) {
      throw error::ClientError(rc::ResultCode::ReceiveErrorNoPresent.value,
                               "mail " + std::to_string(mailId) + " is not in the box");
    }
    Out::ReceiveFinished r;
    r.p0 = {mailId};
    return Out{std::move(r)};
  });
}

void DummyRemote::mailReceiveAll(const HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance,
                                 const std::vector<lang::Int>& mailIds) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  answer<Out>(entrance, "mailReceiveAll", [this, mailIds] {
    Out::ReceiveAllFinished r;
    for (lang::Int id : mailIds) {
      if (receiveMail(mails_, *player_, id)) {
        r.p0.push_back({id});
        r.p2.mail_ids.push_back({id});
      } else {
        r.p2.already_mail_count += 1;
      }
    }
    return Out{std::move(r)};
  });
}

// --- Invitations.

void DummyRemote::attentionCheck() {
  answers_.push(
      [this] {
        if (!config_) return;
        const auto action = DummyAttentionRandomizer::draw(config_->attentionActionWeights, *random_);
        told("attentionCheck",
             std::string("answered ") +
                 std::string(lang::EnumInfo<DummyAttentionRandomizerAction>::kConstructors[static_cast<std::size_t>(action)]));
        if (action != DummyAttentionRandomizerAction::ReceiveMulti) return;
        // An invitation into one of the fake's own rooms, whose host came
        // in just now.
        const lang::Int index = random_->randomRange(0, std::max<lang::Int>(config_->attentionRoomPool, 1) - 1);
        ::vavuzav::context::attention::AttentionInput::ReceiveMulti invitation;
        invitation.p0 = common::data::attention::key::AttentionKeyGenerator::generate(*random_);
        invitation.p1.roomNumber = {std::to_string(kAttentionRoomNumberBase + index)};
        invitation.p2.playerName = "Host " + std::to_string(index + 1);
        invitation.p3 = {std::floor(nowMs() / 1000)};
        sendRoot(SectionCommand{SectionCommand::Attention{::vavuzav::context::attention::AttentionInput{std::move(invitation)}}});
      },
      nullptr);
}

}  // namespace vavuzav::context::remote::dummy
