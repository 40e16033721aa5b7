#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "vavuzav/common/data/attention/key/AttentionKeyGenerator.hpp"
#include "vavuzav/common/data/mail/MailKind.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/common/random/MersenneTwister.hpp"
#include "vavuzav/context/SectionCommand_/Attention.hpp"
#include "vavuzav/context/SectionCommand_/NewsInterruptFlag.hpp"
#include "vavuzav/context/SectionCommand_/ReceiveCommonResponse.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/remote/boxGacha/close/BoxGachaCloseRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/exec/BoxGachaExecRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/getBoxList/BoxGachaGetBoxListRemoteInput.hpp"
#include "vavuzav/remote/boxGacha/reset/BoxGachaResetRemoteInput.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/remote/RemoteCommonInput.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/common/data/boxGacha/BoxData.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/context/remote/dummy/DummyConfigCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyFallbackCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyAttentionRandomizer.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerChanges.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyQuestRewards.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"
#include "vavuzav/context/remote/api/RemoteApiTable.hpp"
#include "vavuzav/context/remote/real/CommonResponseReader.hpp"
#include "vavuzav/context/remote/real/NewsInterruptFlagSender.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/request/BoxGachaCloseRequest.hpp"
#include "vavuzav/remote/request/BoxGachaExecRequest.hpp"
#include "vavuzav/remote/request/BoxGachaGetBoxListRequest.hpp"
#include "vavuzav/remote/request/BoxGachaResetRequest.hpp"
#include "vavuzav/remote/request/CharacterOverLimitRequest.hpp"
#include "vavuzav/remote/request/DebugQuestClearRequest.hpp"
#include "vavuzav/remote/request/EquipmentUpgradeRequest.hpp"
#include "vavuzav/remote/request/GachaExecRequest.hpp"
#include "vavuzav/remote/request/InitializeRequest.hpp"
#include "vavuzav/remote/request/ItemSellRequest.hpp"
#include "vavuzav/remote/request/ItemUseItemRequest.hpp"
#include "vavuzav/remote/request/LoadRequest.hpp"
#include "vavuzav/remote/request/MailIndexRequest.hpp"
#include "vavuzav/remote/request/MailReceiveAllRequest.hpp"
#include "vavuzav/remote/request/MailReceiveRequest.hpp"
#include "vavuzav/remote/request/QuestStartRequest.hpp"
#include "vavuzav/remote/request/ShopBuyRequest.hpp"
#include "vavuzav/remote/request/ToolGetHeaderResponseRequest.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/character/overLimit/CharacterOverLimitRemoteInput.hpp"
#include "vavuzav/remote/equipment/upgrade/EquipmentUpgradeRemoteInput.hpp"
#include "vavuzav/remote/gacha/GachaRemoteInput.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/item/sell/ItemSellRemoteInput.hpp"
#include "vavuzav/remote/mail/MailRemoteInput.hpp"
#include "vavuzav/remote/news/NewsInterruptInput.hpp"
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
      caps_(configProvider ? std::shared_ptr<const DummyPlayerCaps>(std::make_shared<DummyFallbackCaps>(
                                 std::make_shared<DummyConfigCaps>(configProvider),
                                 std::make_shared<DummyRemoteWorld::Caps>()))
                           : std::make_shared<DummyRemoteWorld::Caps>()),
      timer_(std::move(timer)),
      configProvider_(std::move(configProvider)),
      logicAssets_(std::move(logicAssets)),
      save_(DummyRemoteWorld::freshPlayer()),
      player_(makePlayer(save_)),
      wire_(config_ && config_->framed ? std::make_unique<DummyRemoteWire>(timer_) : nullptr) {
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
    nextMailId_ = std::max(nextMailId_, m.id + 1);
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

void DummyRemote::applyServerTime() { applyServerTime(nowMs() / 1000); }

void DummyRemote::applyServerTime(double seconds) {
  const auto* entry = gear.diffuser().findType(lang::typeNameOf<clock::ClockForRemote>);
  if (entry != nullptr) entry->as<clock::ClockForRemote>()->applyServerTime(seconds);
}

void DummyRemote::sendRoot(SectionCommand&& command) {
  if (const auto root = hook->dispatcher()) {
    input::RootSend::instantWhole(*root, std::move(command), lang::SourcePos::here());
  }
}

lang::Option<DummyRemote::Fault> DummyRemote::takeFault(const std::string& operation) {
  const auto it = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) { return f.operation == operation; });
  if (it == faults_.end()) return lang::None;
  Fault fault = *it;
  faults_.erase(it);
  return lang::Some(std::move(fault));
}

bool DummyRemote::answerFault(const std::string& operation) {
  const auto taken = takeFault(operation);
  if (taken.isNone()) return false;
  const Fault& fault = taken.get();
  lang::Option<RemoteErrorKind> kind = lang::Some(RemoteErrorKind{RemoteErrorKind::Timeout{}});
  if (fault.resultCode.isSome()) kind = RemoteUtil::errorOfResultCode(fault.resultCode.get());
  if (kind.isNone()) return false;
  told(operation, fault.resultCode.isSome() ? "failed: " + std::to_string(fault.resultCode.get()) + " (injected)"
                                            : "failed: time-out (injected)");
  send(SectionCommand_::RemoteCommon{
      RemoteCommonInput{RemoteCommonInput::Error{RemoteError::make(kind.get(), "dummy:" + operation)}}});
  return true;
}

bool DummyRemote::respond(const std::string& operation, const std::function<void()>& work) {
  if (answerFault(operation)) return false;
  const auto before = common::data::save::PlayerSaveDataTools::copy(*save_);
  const auto quest = player_->miscData().quest;
  send(SectionCommand_::NewsInterruptFlag{
      ::vavuzav::remote::news::NewsInterruptInput{::vavuzav::remote::news::NewsInterruptInput::SetFlag{lang::None}}});
  try {
    if (work) work();
  } catch (const error::ClientError& e) {
    // A failed request changes nothing on a server: the fake undoes what
    // the operation did before it failed.
    *save_ = *before;
    player_->miscData().quest = quest;
    mailArrived_ = false;
    auto failure = RemoteError::make(
        RemoteErrorKind{RemoteErrorKind::FailureResult{rc::ResultCode{e.code()}, std::string(e.what())}},
        "dummy:" + operation);
    told(operation, "failed: " + std::to_string(e.code()) + " " + e.what());
    send(SectionCommand_::RemoteCommon{RemoteCommonInput{RemoteCommonInput::Error{failure}}});
    return false;
  }
  // Like a reply's server time, it reaches the clock before the handlers.
  applyServerTime();
  told(operation, "answered");
  auto block = commonBlockSince(*before);
  if (std::exchange(mailArrived_, false)) block.mail_arrived = lang::Some(true);
  send(SectionCommand_::ReceiveCommonResponse{std::move(block)});
  return true;
}

lang::Option<registry::ValueTree> DummyRemote::bodyOf(const lang::Option<RequestBody>& request) {
  if (request.isNone()) return lang::None;
  const RequestBody& r = request.get();
  return lang::Some(DummyRemoteWire::bodyAt(r.typeName, r.cppType, r.value));
}

void DummyRemote::answerOutcome(std::string_view operation, Outcome outcome, lang::Option<RequestBody> request) {
  answers_.push(
      [this, operation = std::string(operation), outcome = std::move(outcome), body = bodyOf(request)] {
        const OutcomeType& type = *outcome.type;
        using Held = std::unique_ptr<void, void (*)(void*) noexcept>;
        if (wire_ && body.isSome()) {
          respondFramed(
              operation, body.get(),
              [&outcome, &type] {
                const Held value(outcome.make(), type.destroy);
                return registry::ValueTree::object(
                    {{"outcome", DummyRemoteWire::replyValueAt(type.typeName, type.cppType, value.get())}});
              },
              [&outcome, &type](const ResponseData& reply) {
                const Held value(type.blank(), type.destroy);
                DummyRemoteWire::readMemberInto(reply, "outcome", type.typeName, type.cppType, value.get());
                type.deliver(outcome.entrance, value.get());
              });
          return;
        }
        Held value(nullptr, type.destroy);
        if (!respond(operation, [&outcome, &value] { value.reset(outcome.make()); })) return;
        type.deliver(outcome.entrance, value.get());
      },
      nullptr);
}

void DummyRemote::answerBlock(std::string_view operation, std::function<void()> work,
                              lang::Option<RequestBody> request) {
  answers_.push(
      [this, operation = std::string(operation), work = std::move(work), body = bodyOf(request)] {
        if (wire_ && body.isSome()) {
          respondFramed(
              operation, body.get(),
              [&work] {
                if (work) work();
                return registry::ValueTree::object();
              },
              nullptr);
          return;
        }
        respond(operation, work);
      },
      nullptr);
}

void DummyRemote::respondFramed(const std::string& operation, registry::ValueTree body,
                                const std::function<registry::ValueTree()>& work,
                                const std::function<void(const ResponseData&)>& received, bool early) {
  const auto fault = takeFault(operation);
  // A time-out has no reply to carry: it fails as the watch of a request
  // that got none would.
  if (fault.isSome() && fault.get().resultCode.isNone()) {
    told(operation, "failed: time-out (injected)");
    send(SectionCommand_::RemoteCommon{RemoteCommonInput{RemoteCommonInput::Error{
        RemoteError::make(RemoteErrorKind{RemoteErrorKind::Timeout{}},
                          std::string(DummyRemoteWire::kBaseUrl) + "/" +
                              std::string(api::RemoteApiTable::of(operation).endpoint))}}});
    return;
  }
  const auto serve = [&](const registry::ValueTree&) -> DummyRemoteWire::Answer {
    // An injected result code that reads as a failure is the whole reply.
    if (fault.isSome() && RemoteUtil::errorOfResultCode(fault.get().resultCode.get()).isSome()) {
      told(operation, "failed: " + std::to_string(fault.get().resultCode.get()) + " (injected)");
      return {fault.get().resultCode.get(), registry::ValueTree::object(), lang::None};
    }
    const auto before = common::data::save::PlayerSaveDataTools::copy(*save_);
    const auto quest = player_->miscData().quest;
    registry::ValueTree data = registry::ValueTree::object();
    try {
      if (work) data = work();
    } catch (const error::ClientError& e) {
      // A failed request changes nothing on a server.
      *save_ = *before;
      player_->miscData().quest = quest;
      mailArrived_ = false;
      told(operation, "failed: " + std::to_string(e.code()) + " " + e.what());
      return {e.code(), registry::ValueTree::object({{"message", registry::ValueTree::text(e.what())}}), lang::None};
    }
    told(operation, "answered");
    // The sections the operation changed, beside its own members (a
    // section it left alone is not sent).
    auto block = commonBlockSince(*before);
    if (std::exchange(mailArrived_, false)) block.mail_arrived = lang::Some(true);
    registry::ValueTree common = DummyRemoteWire::replyValue(block);
    for (auto& member : common.asObject())
      if (!member.second.isNull()) data.asObject().push_back(std::move(member));
    return {1, std::move(data), lang::Some(nowMs() / 1000)};
  };
  wire_->exchange(
      api::RemoteApiTable::of(operation).endpoint, std::move(body), serve,
      [this, &received, early](const ResponseData& reply) {
        if (early) {
          real::NewsInterruptFlagSender(hook->dispatcher()).send(reply.header.force_news);
          // Like a reply's server time, it reaches the clock before the handlers.
          if (reply.header.servertime.isSome()) applyServerTime(reply.header.servertime.get());
          const registry::ValueTree* data = reply.rawData.member("data");
          if (data && !data->isNull())
            send(SectionCommand_::ReceiveCommonResponse{real::CommonResponseReader::read(*data)});
        } else if (reply.header.servertime.isSome()) {
          applyServerTime(reply.header.servertime.get());
        }
        if (received) received(reply);
      },
      [this](const RemoteErrorPtr& e) {
        send(SectionCommand_::RemoteCommon{RemoteCommonInput{RemoteCommonInput::Error{e}}});
      });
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
        auto signUp = [this, onSignedUp, onLoggedIn, onReady] {
          // The first start of a fake server signs a fresh player up.
          if (!signedUp_) {
            signedUp_ = true;
            if (onSignedUp) onSignedUp();
          }
          if (onLoggedIn) onLoggedIn();
          if (onReady) onReady();
        };
        if (wire_) {
          // The sign-up reply carries no common block: only its time is read.
          respondFramed("initialize", DummyRemoteWire::body(::vavuzav::remote::request::InitializeRequest{}), nullptr,
                        [&signUp](const ResponseData&) { signUp(); }, false);
          return;
        }
        if (answerFault("initialize")) return;
        applyServerTime();
        told("initialize", "answered");
        signUp();
      },
      nullptr);
}

void DummyRemote::load(const HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>& entrance) {
  using Out = ::vavuzav::remote::initialize::LoadRemoteInput;
  // The loaded state a client builds for itself, around a copy of the
  // fake's player: the client's record changes only by the answers.
  answer<Out>(
      entrance, "load",
      [this] {
        return Out{Out::Loaded{common::data::save::LoadedDataTools::createDummyWithPlayer(
            common::data::save::PlayerSaveDataTools::copy(*save_))}};
      },
      lang::Some(requestBody(::vavuzav::remote::request::LoadRequest{})));
}

void DummyRemote::toolGetHeaderResponse() {
  answerBlock("toolGetHeaderResponse", nullptr,
              lang::Some(requestBody(::vavuzav::remote::request::ToolGetHeaderResponseRequest{})));
}

// --- Quests.

void DummyRemote::questStart(const HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance,
                             const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, lang::Int partyId,
                             const lang::Option<lang::Int>& helper, bool useBoostPoint, bool autoPlay) {
  using Out = ::vavuzav::remote::quest::start::QuestStartRemoteInput;
  const common::data::quest::id::QuestIdGroupKind id{common::data::quest::id::QuestIdGroupKind::Single{quest}};
  ::vavuzav::remote::request::QuestStartRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.helper = helper;
  request.use_boost_point = useBoostPoint;
  request.auto_play = autoPlay;
  answer<Out>(entrance, "questStart", [this, id] {
    player_->consumeStamina(DummyRemoteWorld::kQuestStamina);
    // A first play leaves an uncleared record, as the client's own does.
    player_->applyQuestProgress(id, common::data::save::QuestProgress{lang::None, false, lang::None});
    Out::Finished f;
    f.p1 = ::vavuzav::common::data::quest::PlayId{"dummy-play-" + std::to_string(++plays_)};
    return Out{std::move(f)};
  }, lang::Some(requestBody(request)));
}

// A developer's clear of a quest: marked cleared in the fake player, the
// first-clear reward given before the first clear (DummyQuestRewards).
void DummyRemote::debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& quest) {
  recordDeveloperRequest("debugQuestClear", quest);
  answerBlock(
      "debugQuestClear",
      [this, quest] {
        if (!logicAssets_) return DummyQuestRewards::clear(quest, *player_, nullptr, logicAssets_);
        DummyRewards rewards(*player_, [this](lang::Int character) { addCharacter(character); }, *logicAssets_);
        DummyQuestRewards::clear(quest, *player_, &rewards, logicAssets_);
      },
      lang::Some(requestBody(::vavuzav::remote::request::DebugQuestClearRequest{})));
}

// --- Gacha.

void DummyRemote::gachaExec(const HookEntrancePtr<::vavuzav::remote::gacha::GachaRemoteInput>& entrance,
                            lang::Int gachaId, lang::Int drawKind, lang::Int paymentType) {
  using Out = ::vavuzav::remote::gacha::GachaRemoteInput;
  ::vavuzav::remote::request::GachaExecRequest request;
  request.gacha_id = gachaId;
  request.draw_kind = drawKind;
  request.payment_type = paymentType;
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
  }, lang::Some(requestBody(request)));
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
  ::vavuzav::remote::request::BoxGachaGetBoxListRequest request;
  request.box_gacha_id = boxGachaId;
  answer<Out>(entrance, "boxGachaGetBoxList", [this, boxGachaId] {
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::boxGachaExec(const HookEntrancePtr<boxGacha::exec::BoxGachaExecRemoteInput>& entrance,
                               lang::Int boxGachaId, lang::Int boxId, lang::Int count) {
  using Out = boxGacha::exec::BoxGachaExecRemoteInput;
  ::vavuzav::remote::request::BoxGachaExecRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  request.count = count;
  answer<Out>(entrance, "boxGachaExec", [this, boxGachaId, boxId, count] {
    // A capsule gives what its reward row says; without the rows there is
    // nothing to give, so nothing is drawn.
    if (!logicAssets_) throw error::ClientError(10000, "boxGachaExec: the box reward table is not loaded");
    auto& box = boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId);
    const auto drawn = box.exec(count);
    DummyRewards rewards(*player_, [this](lang::Int id) { addCharacter(id); }, *logicAssets_);
    for (const auto& r : drawn) rewards.addBoxGachaReward(r.reward_id, r.number);
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId), rewardList(drawn)}}};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::boxGachaReset(const HookEntrancePtr<boxGacha::reset::BoxGachaResetRemoteInput>& entrance,
                                lang::Int boxGachaId, lang::Int boxId) {
  using Out = boxGacha::reset::BoxGachaResetRemoteInput;
  ::vavuzav::remote::request::BoxGachaResetRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  answer<Out>(entrance, "boxGachaReset", [this, boxGachaId, boxId] {
    boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId).reset();
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::boxGachaClose(const HookEntrancePtr<boxGacha::close::BoxGachaCloseRemoteInput>& entrance,
                                lang::Int boxGachaId, lang::Int boxId) {
  using Out = boxGacha::close::BoxGachaCloseRemoteInput;
  ::vavuzav::remote::request::BoxGachaCloseRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  answer<Out>(entrance, "boxGachaClose", [this, boxGachaId, boxId] {
    boxOf(boxes_, random_, logicAssets_, boxGachaId, boxId).close();
    return Out{Out::Finished{{boxesOf(boxes_, random_, logicAssets_, boxGachaId)}}};
  }, lang::Some(requestBody(request)));
}

// --- Shop and items.

void DummyRemote::shopBuy(const HookEntrancePtr<::vavuzav::remote::shop::buy::ShopBuyRemoteInput>& entrance,
                          const ::vavuzav::common::data::shop::ProductIdKind& product, lang::Int number) {
  using Out = ::vavuzav::remote::shop::buy::ShopBuyRemoteInput;
  ::vavuzav::remote::request::ShopBuyRequest request;
  request.product = product;
  request.number = number;
  answer<Out>(entrance, "shopBuy", [this, product, number] {
    if (number <= 0) throw error::ClientError(10000, "shopBuy: a purchase of " + std::to_string(number));
    player_->consumeVirtualMoney(DummyRemoteWorld::kShopPrice * number);
    // Every shop's product id is the id of the item it sells.
    const lang::Int itemId = product.visit([](const auto& p) { return static_cast<lang::Int>(p.value.value); });
    player_->addItem(itemId, number);
    return Out{Out::Finished{product, number}};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::itemSell(const HookEntrancePtr<::vavuzav::remote::item::sell::ItemSellRemoteInput>& entrance,
                           lang::Int itemId, lang::Int number) {
  using Out = ::vavuzav::remote::item::sell::ItemSellRemoteInput;
  ::vavuzav::remote::request::ItemSellRequest request;
  request.item_id = itemId;
  request.number = number;
  answer<Out>(entrance, "itemSell", [this, itemId, number] {
    player_->consumeItem(itemId, number);
    player_->addFreeMana(DummyRemoteWorld::kItemSalePrice * number);
    return Out{Out::Finished{gen::ItemId{itemId}, number}};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::itemUseItem(const HookEntrancePtr<::vavuzav::loading::item::useItem::ItemUseItemRemoteInput>& entrance,
                              const std::map<lang::Int, lang::Int>& items,
                              const std::map<lang::Int, lang::Int>& targets) {
  using Out = ::vavuzav::loading::item::useItem::ItemUseItemRemoteInput;
  ::vavuzav::remote::request::ItemUseItemRequest request;
  request.items = items;
  request.targets = targets;
  answer<Out>(entrance, "itemUseItem", [this, items] {
    // Tested whole before anything is taken.
    for (const auto& [id, n] : items) {
      const auto held = save_->items.find(gen::ItemId{id});
      if (held == save_->items.end() || held->second < n) player_->consumeItem(id, n);
    }
    for (const auto& [id, n] : items) player_->consumeItem(id, n);
    // Its outcome is not described yet: a blank one.
    return Out{};
  }, lang::Some(requestBody(request)));
}

// --- Characters and equipment.

void DummyRemote::characterOverLimit(
    const HookEntrancePtr<::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput>& entrance,
    lang::Int characterId, bool useStack, lang::Int steps, const lang::Option<lang::Int>& itemId) {
  using Out = ::vavuzav::remote::character::overLimit::CharacterOverLimitRemoteInput;
  ::vavuzav::remote::request::CharacterOverLimitRequest request;
  request.character_id = characterId;
  request.use_stack = useStack;
  request.steps = steps;
  request.item_id = itemId;
  answer<Out>(entrance, "characterOverLimit", [this, characterId, useStack, steps, itemId] {
    player_->characterOverLimit(characterId, useStack, steps, itemId);
    return Out::Finished;
  }, lang::Some(requestBody(request)));
}

void DummyRemote::equipmentUpgrade(
    const HookEntrancePtr<::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput>& entrance,
    lang::Int equipmentId, bool useStack, const lang::Option<lang::Int>& itemId, lang::Int count) {
  using Out = ::vavuzav::remote::equipment::upgrade::EquipmentUpgradeRemoteInput;
  ::vavuzav::remote::request::EquipmentUpgradeRequest request;
  request.equipment_id = equipmentId;
  request.use_stack = useStack;
  request.item_id = itemId;
  request.count = count;
  answer<Out>(entrance, "equipmentUpgrade", [this, equipmentId, useStack, itemId, count] {
    if (!useStack && itemId.isSome()) player_->consumeItem(itemId.get(), count);
    player_->upgradeEquipment(equipmentId, useStack, count);
    return Out::Finished;
  }, lang::Some(requestBody(request)));
}

// --- Mail.

void DummyRemote::mailIndex(const HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  const ::vavuzav::remote::request::MailIndexRequest request;
  answer<Out>(entrance, "mailIndex", [this] { return Out{Out::IndexFinished{{mails_}}}; },
              lang::Some(requestBody(request)));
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
  ::vavuzav::remote::request::MailReceiveRequest request;
  request.mail_id = mailId;
  answer<Out>(entrance, "mailReceive", [this, mailId] {
    if (!receiveMail(mails_, *player_, mailId)) {
      throw error::ClientError(rc::ResultCode::ReceiveErrorNoPresent.value,
                               "mail " + std::to_string(mailId) + " is not in the box");
    }
    Out::ReceiveFinished r;
    r.p0 = {mailId};
    return Out{std::move(r)};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::mailReceiveAll(const HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance,
                                 const std::vector<lang::Int>& mailIds) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  ::vavuzav::remote::request::MailReceiveAllRequest request;
  request.mail_ids = mailIds;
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
  }, lang::Some(requestBody(request)));
}

// --- Invitations.

namespace {

// The line told for each answer a check may draw, made once: a check may
// come every second.
const std::string& attentionAnswerText(DummyAttentionRandomizerAction action) {
  using Info = lang::EnumInfo<DummyAttentionRandomizerAction>;
  static const auto texts = [] {
    std::array<std::string, Info::kConstructors.size()> made;
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = "answered " + std::string(Info::kConstructors[i]);
    return made;
  }();
  return texts[static_cast<std::size_t>(action)];
}

}  // namespace

void DummyRemote::attentionCheck() {
  answers_.push(
      [this] {
        if (!config_) return;
        static const std::string kOperation = "attentionCheck";
        const auto action = DummyAttentionRandomizer::draw(config_->attentionActionWeights, *random_);
        told(kOperation, attentionAnswerText(action));
        if (action != DummyAttentionRandomizerAction::ReceiveMulti) return;
        // An invitation into one of the fake's own rooms, whose host came
        // in just now.
        const lang::Int pool = std::max<lang::Int>(config_->attentionRoomPool, 1);
        const lang::Int index = random_->randomRange(0, pool - 1);
        const auto slot = static_cast<std::size_t>(index);
        if (slot >= attentionRooms_.size()) attentionRooms_.resize(std::max(slot + 1, static_cast<std::size_t>(pool)));
        AttentionRoomTexts& room = attentionRooms_[slot];
        if (room.number.empty()) {
          room.number = std::to_string(kAttentionRoomNumberBase + index);
          room.hostName = "Host " + std::to_string(index + 1);
        }
        // Filled where the input holds it, not made apart and moved in field
        // by field: a value-initialised input holds its first constructor.
        using Input = ::vavuzav::context::attention::AttentionInput;
        static_assert(Input::Variant::indexOf<Input::ReceiveMulti>() == 0, "the invitation is the first constructor");
        Input input;
        Input::ReceiveMulti& invitation = *input.getIf<Input::ReceiveMulti>();
        invitation.p0 = common::data::attention::key::AttentionKeyGenerator::generate(*random_);
        invitation.p1.roomNumber.value = room.number;
        invitation.p2.playerName = room.hostName;
        invitation.p3 = {std::floor(nowMs() / 1000)};
        send(SectionCommand_::Attention{std::move(input)});
      },
      nullptr);
}

}  // namespace vavuzav::context::remote::dummy
