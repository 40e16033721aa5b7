/*
 * Turns remote calls into queued jobs on answers_ that run against a player held in this object.
 * An operation builds a request record and a piece of work, and answerOutcome, answerRecordAt or
 * answerBlock queues them. When the job runs, respond does the work in process, or respondFramed
 * does it behind wire_. Both copy save_ first, restore it if the work throws a ClientError, and
 * otherwise send the difference as the common block before the outcome is delivered. save_ and
 * player_ are a pair over one record, so they must be replaced together.
 */
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/real/QuestOutcomes.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/random/MersenneTwister.hpp"
#include "vavuzav/context/SectionCommand_/ApplyCommonConfig.hpp"
#include "vavuzav/context/SectionCommand_/NewsInterruptFlag.hpp"
#include "vavuzav/context/SectionCommand_/ReceiveCommonResponse.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/remote/RemoteCommonInput.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/context/remote/dummy/DummyConfigCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyFallbackCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerChanges.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyQuestRewards.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"
#include "vavuzav/context/remote/api/RemoteApiTable.hpp"
#include "vavuzav/context/remote/real/CommonResponseReader.hpp"
#include "vavuzav/context/remote/real/NewsInterruptFlagSender.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/request/DebugQuestClearRequest.hpp"
#include "vavuzav/remote/request/InitializeRequest.hpp"
#include "vavuzav/remote/request/LoadRequest.hpp"
#include "vavuzav/remote/request/QuestStartRequest.hpp"
#include "vavuzav/remote/request/ToolGetHeaderResponseRequest.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/news/NewsInterruptInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

namespace rc = ::vavuzav::remote::common;
namespace gen = ::vavuzav::master::generated;

}  // namespace

// Members are built in their declared order, and several depend on it. caps_ reads the
// configProvider parameter before configProvider_ takes it by move, makePlayer needs caps_,
// logicAssets_ and configProvider_ already set, and wire_ is built from the finished timer_.
// Moving a declaration in the class can therefore break this list. A null config gives seed 0 and
// no wire.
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
  // Runs in the body, when mails_ and nextMailId_, which are declared after player_, have been
  // initialized.
  openMailbox();
}

DummyRemote::~DummyRemote() = default;

// The player writes through the same save pointer the fake keeps in save_, which is how
// commonBlockSince sees its changes. The clock is passed as a function that reads nowMs at the
// time of use. It captures this, so a player made here must not use its clock after the
// DummyRemote is gone.
std::shared_ptr<DummyPlayerLogic> DummyRemote::makePlayer(std::shared_ptr<common::data::save::PlayerSaveData> save) {
  return std::make_shared<DummyPlayerLogic>(std::move(save), caps_, [this] { return nowMs(); }, logicAssets_,
                                            configProvider_);
}

void DummyRemote::addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) { gear.addChild(child); }

void DummyRemote::remove(jp::tenu::kabo::core::GearHolderImpl& child) { gear.removeChild(child); }

// Asking uses the number up: a missing id starts at 0 in the map and is raised before it is
// returned, so two calls for one character give 1 and then 2. Call it only when a character really
// joins.
lang::Int DummyRemote::getNextEntryCount(lang::Int characterId) { return ++entryCounts_[characterId]; }

// The timer's part is cut to whole milliseconds: 1234.7 ms after the start adds 1234 to the
// world's start time. Callers that need seconds divide the result by 1000.
double DummyRemote::nowMs() const {
  return DummyRemoteWorld::kServerEpochSeconds * 1000 + (timer_ ? std::floor(timer_->sinceStartMs()) : 0);
}

void DummyRemote::applyServerTime() { applyServerTime(nowMs() / 1000); }

// The clock is looked up in the diffuser at every call instead of being held, so one provided
// later is still found. Without one the time is dropped silently.
void DummyRemote::applyServerTime(double seconds) {
  const auto* entry = gear.diffuser().findType(lang::typeNameOf<clock::ClockForRemote>);
  if (entry != nullptr) entry->as<clock::ClockForRemote>()->applyServerTime(seconds);
}

void DummyRemote::sendRoot(SectionCommand&& command) {
  // The one call site's position, made once: every answer comes this way.
  static const lang::SourcePos kHere = lang::SourcePos::here();
  hook->instantWhole(std::move(command), kHere);
}

// The search starts at the front and injectFault appends, so faults of one operation come out
// oldest first, while those of other operations keep their places. The fault is copied before the
// erase because erasing invalidates the iterator.
lang::Option<DummyRemote::Fault> DummyRemote::takeFault(const std::string& operation) {
  const auto it = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) { return f.operation == operation; });
  if (it == faults_.end()) return lang::None;
  Fault fault = *it;
  faults_.erase(it);
  return lang::Some(std::move(fault));
}

// Starts from a time-out and replaces it when the fault has a result code. True means the failure
// has been sent and the caller must stop without doing its work.
bool DummyRemote::answerFault(const std::string& operation) {
  const auto taken = takeFault(operation);
  if (taken.isNone()) return false;
  const Fault& fault = taken.get();
  lang::Option<RemoteErrorKind> kind = lang::Some(RemoteErrorKind{RemoteErrorKind::Timeout{}});
  if (fault.resultCode.isSome()) kind = RemoteUtil::errorOfResultCode(fault.resultCode.get());
  // A result code that RemoteUtil does not read as an error injects no failure. The fault has
  // already been taken from the list, so it is used up and the operation runs normally.
  if (kind.isNone()) return false;
  told(operation, fault.resultCode.isSome() ? "failed: " + std::to_string(fault.resultCode.get()) + " (injected)"
                                            : "failed: time-out (injected)");
  send(SectionCommand_::RemoteCommon{
      RemoteCommonInput{RemoteCommonInput::Error{RemoteError::make(kind.get(), "dummy:" + operation)}}});
  return true;
}

// The in-process path. The caller may deliver its outcome only on true; on false the error has
// already gone out as RemoteCommon. When blockSent is given, it receives a copy of the common
// block, which answerRecordAt uses to rebuild the reply.
bool DummyRemote::respond(const std::string& operation, const std::function<void()>& work,
                          ::vavuzav::remote::common::CommonResponse* blockSent) {
  // Checked before the copy and the news flag, so an injected failure sends nothing except the
  // error and leaves the player as it was.
  if (answerFault(operation)) return false;
  // This copy serves two purposes: it is what a failure restores, and it is the base
  // commonBlockSince compares with to find what the work changed.
  const auto before = common::data::save::PlayerSaveDataTools::copy(*save_);
  // Kept separately from the copy of the save record, and put back separately when the work fails.
  const auto quest = player_->miscData().quest;
  send(SectionCommand_::NewsInterruptFlag{
      ::vavuzav::remote::news::NewsInterruptInput{::vavuzav::remote::news::NewsInterruptInput::SetFlag{lang::None}}});
  try {
    if (work) work();
  } catch (const error::ClientError& e) {
    // A failed request changes nothing on a server: the fake undoes what
    // the operation did before it failed.
    *save_ = *before;
    // The save record was restored by assignment into the existing object, not by swapping the
    // pointer, because player_ holds that same object.
    player_->miscData().quest = quest;
    // Work that failed after posting a present must not leave the flag up, or the next successful
    // answer would announce mail that was undone.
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
  // Read and cleared in one step, so a present is announced by one common block and not repeated
  // in later ones.
  if (std::exchange(mailArrived_, false)) block.mail_arrived = lang::Some(true);
  if (operation == "load") block.config = lang::Some(configBlock());
  // The invitation settings count before the server data is loaded.
  if (block.config.isSome()) send(SectionCommand_::ApplyCommonConfig{block.config.get()});
  // The copy has to come before the send below, which moves the block away.
  if (blockSent != nullptr) *blockSent = block;
  send(SectionCommand_::ReceiveCommonResponse{std::move(block)});
  return true;
}

// RequestBody only points at a record that lives on the calling operation's stack, so it has to be
// written into a tree before that operation returns. The queued jobs hold the resulting tree, not
// the pointer.
lang::Option<registry::ValueTree> DummyRemote::bodyOf(const lang::Option<RequestBody>& request) {
  if (request.isNone()) return lang::None;
  const RequestBody& r = request.get();
  return lang::Some(DummyRemoteWire::bodyAt(r.typeName, r.cppType, r.value));
}

// Handles outcomes without knowing their type: they are created, destroyed and delivered through
// the functions in OutcomeType, and a unique_ptr with the type's own destroy keeps ownership clear
// when something throws.
void DummyRemote::answerOutcome(std::string_view operation, Outcome outcome, lang::Option<RequestBody> request) {
  // The captures are evaluated now, while the job runs later. The operation name is copied into a
  // string because the view may not live that long, and the request body is written here for the
  // same reason.
  answers_.push(
      [this, operation = std::string(operation), outcome = std::move(outcome), body = bodyOf(request)] {
        const OutcomeType& type = *outcome.type;
        using Held = std::unique_ptr<void, void (*)(void*) noexcept>;
        // Both conditions count: an operation queued without a request body is answered in process
        // even when the wire is on.
        if (wire_ && body.isSome()) {
          respondFramed(
              operation, body.get(),
              [&outcome, &type] {
                // The server half makes the outcome only to write it into the reply. This object
                // is destroyed when the member has been written, and the entrance receives the
                // separate one read back below.
                const Held value(outcome.make(), type.destroy);
                return registry::ValueTree::object(
                    {{"outcome", DummyRemoteWire::replyValueAt(type.typeName, type.cppType, value.get())}});
              },
              [&outcome, &type](const ResponseData& reply) {
                // A blank value of the same type is filled from the reply's "outcome" member, so
                // what is delivered has been through encoding and decoding.
                const Held value(type.blank(), type.destroy);
                DummyRemoteWire::readMemberInto(reply, "outcome", type.typeName, type.cppType, value.get());
                type.deliver(outcome.entrance, value.get());
              });
          return;
        }
        // Starts empty because the outcome exists only once the work has run. If respond fails it
        // stays null, and unique_ptr does not call its deleter for null.
        Held value(nullptr, type.destroy);
        // The outcome is made inside respond so that the changes it causes fall between the copy
        // and the comparison. It is delivered afterwards, when the common block has already been
        // sent.
        if (!respond(operation, [&outcome, &value] { value.reset(outcome.make()); })) return;
        type.deliver(outcome.entrance, value.get());
      },
      nullptr);
}

// Here the work gives a reply record instead of a finished outcome, and answer.build turns that
// reply into the outcome. The request body is mandatory, so wire_ alone decides the path.
void DummyRemote::answerRecordAt(std::string_view operation, RecordAnswer answer, RequestBody request) {
  answers_.push(
      [this, operation = std::string(operation), answer = std::move(answer),
       body = bodyOf(lang::Some(request))] {
        const OutcomeType& type = *answer.type;
        using Held = std::unique_ptr<void, void (*)(void*) noexcept>;
        if (wire_) {
          respondFramed(operation, body.get(), answer.work, [&answer, &type](const ResponseData& reply) {
            const Held value(answer.build(reply), type.destroy);
            type.deliver(answer.entrance, value.get());
          });
          return;
        }
        // In process: the reply the wire would carry, the record with the
        // common block of what the work changed.
        registry::ValueTree data = registry::ValueTree::object();
        // Filled by respond with the block it sent, so the rebuilt reply and the logic see the
        // same sections.
        rc::CommonResponse block;
        if (!respond(operation, [&answer, &data] { data = answer.work(); }, &block)) return;
        registry::ValueTree common = DummyRemoteWire::replyValue(block);
        // Members without a value are dropped and the others are moved in after the operation's
        // own. A quest start that only changed account values gives a record with play_id followed
        // by the account section.
        for (auto& member : common.asObject())
          if (!member.second.isNull()) data.asObject().push_back(std::move(member));
        ResponseData reply;
        // The builder expects the layout of a decoded reply, with the record under "data" and the
        // server time in seconds in the header.
        reply.rawData = registry::ValueTree::object({{"data", std::move(data)}});
        reply.header.servertime = lang::Some(nowMs() / 1000);
        const Held value(answer.build(reply), type.destroy);
        type.deliver(answer.entrance, value.get());
      },
      nullptr);
}

// For operations with no outcome to deliver. A null work is allowed: it changes nothing, so the
// answer is a common block without changed sections.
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
        // The result is ignored because nothing follows the common block; respond has reported a
        // failure by itself.
        respond(operation, work);
      },
      nullptr);
}

// The path over the wire. serve plays the server and returns a result code, data and time; the two
// functions after it play the client for a reply and for an error. They capture this call's locals
// and parameters by reference, so they are valid only until respondFramed returns.
void DummyRemote::respondFramed(const std::string& operation, registry::ValueTree body,
                                const std::function<registry::ValueTree()>& work,
                                const std::function<void(const ResponseData&)>& received, bool early) {
  // Taken once, before the exchange, and then shared by the server half and the error handler, so
  // a single injected fault decides the whole request.
  const auto fault = takeFault(operation);
  const bool timeout = fault.isSome() && fault.get().resultCode.isNone();
  // A time-out has no reply to carry: it fails as the watch of a request
  // that got none would (over a carried wire, the server holds the reply
  // back and the request times out for real).
  if (timeout && !wire_->carried() && !wire_->serving()) {
    // Reached only when the wire is neither carried nor serving. The error names the operation's
    // endpoint under the base address, as a request sent over the wire would.
    told(operation, "failed: time-out (injected)");
    send(SectionCommand_::RemoteCommon{RemoteCommonInput{RemoteCommonInput::Error{
        RemoteError::make(RemoteErrorKind{RemoteErrorKind::Timeout{}},
                          std::string(DummyRemoteWire::kBaseUrl) + "/" +
                              std::string(api::RemoteApiTable::of(operation).endpoint))}}});
    return;
  }
  const auto serve = [&](const registry::ValueTree&) -> DummyRemoteWire::Answer {
    // The final true marks the reply as one to hold back. The work is not run, so the player stays
    // unchanged.
    if (timeout) return {1, registry::ValueTree::object(), lang::None, true};
    // An injected result code that reads as a failure is the whole reply.
    if (fault.isSome() && RemoteUtil::errorOfResultCode(fault.get().resultCode.get()).isSome()) {
      // Only codes that RemoteUtil reads as errors end here. With any other injected code the
      // fault is spent and the work below runs as usual.
      told(operation, "failed: " + std::to_string(fault.get().resultCode.get()) + " (injected)");
      return {fault.get().resultCode.get(), registry::ValueTree::object(), lang::None};
    }
    // The same copy, undo and comparison as in respond, but inside the server half: the changes
    // travel in the reply instead of being sent to the logic directly.
    const auto before = common::data::save::PlayerSaveDataTools::copy(*save_);
    const auto quest = player_->miscData().quest;
    registry::ValueTree data = registry::ValueTree::object();
    try {
      if (work) data = work();
    } catch (const error::ClientError& e) {
      // A failed request changes nothing on a server.
      *save_ = *before;
      player_->miscData().quest = quest;
      // Cleared for the same reason as in respond: the present belonged to work that has been
      // undone.
      mailArrived_ = false;
      told(operation, "failed: " + std::to_string(e.code()) + " " + e.what());
      // The error's code becomes the result code and its text travels as "message". No server time
      // is given with a failure.
      return {e.code(), registry::ValueTree::object({{"message", registry::ValueTree::text(e.what())}}), lang::None};
    }
    told(operation, "answered");
    // The sections the operation changed, beside its own members (a
    // section it left alone is not sent).
    auto block = commonBlockSince(*before);
    if (std::exchange(mailArrived_, false)) block.mail_arrived = lang::Some(true);
    if (operation == "load") block.config = lang::Some(configBlock());
    registry::ValueTree common = DummyRemoteWire::replyValue(block);
    // The operation's own members come first and the changed sections after them in one flat
    // object, which is why the client half can read the common block from the same "data" the
    // outcome is built from.
    for (auto& member : common.asObject())
      if (!member.second.isNull()) data.asObject().push_back(std::move(member));
    // Result code 1 stands for success here, and the time goes out in seconds while nowMs counts
    // milliseconds.
    return {1, std::move(data), lang::Some(nowMs() / 1000)};
  };
  wire_->exchange(
      api::RemoteApiTable::of(operation).endpoint, std::move(body), serve,
      [this, &received, early](const ResponseData& reply) {
        // The order matters to the logic: news flag, server time, invitation settings, common
        // block, and only then the outcome through received. With early false just the server time
        // is applied before received runs.
        if (early) {
          real::NewsInterruptFlagSender(hook->dispatcher()).send(reply.header.force_news);
          // Like a reply's server time, it reaches the clock before the handlers.
          if (reply.header.servertime.isSome()) applyServerTime(reply.header.servertime.get());
          // A reply with no data, or with null data, skips the common block but still reaches
          // received.
          const registry::ValueTree* data = reply.rawData.member("data");
          if (data && !data->isNull()) {
            auto common = real::CommonResponseReader::read(*data);
            // The invitation settings count before the server data is loaded.
            if (common.config.isSome()) send(SectionCommand_::ApplyCommonConfig{common.config.get()});
            send(SectionCommand_::ReceiveCommonResponse{std::move(common)});
          }
        } else if (reply.header.servertime.isSome()) {
          applyServerTime(reply.header.servertime.get());
        }
        if (received) received(reply);
      },
      [this, &operation, timeout](const RemoteErrorPtr& e) {
        // Only an injected time-out is reported here, because the server half has already told the
        // listener about the failures it answered itself.
        if (timeout) told(operation, "failed: time-out (injected: the server held its reply)");
        send(SectionCommand_::RemoteCommon{RemoteCommonInput{RemoteCommonInput::Error{e}}});
      });
}

// The invitation settings the fake server hands a login: polling a few
// seconds after a scene that takes invitations is entered, then every half
// minute (a minute in battle); the rest as the offline master row has them.
rc::config::CommonResponseConfigInfo DummyRemote::configBlock() {
  // Sent only with the answer to "load", where both respond and respondFramed attach it by
  // comparing the operation's name. Changing that name would silently stop these settings from
  // going out.
  rc::config::CommonResponseConfigInfo c;
  c.polling_delay_normal_seconds_range_min = 5;
  c.polling_delay_normal_seconds_range_max = 10;
  c.polling_delay_battle_seconds_range_min = 10;
  c.polling_delay_battle_seconds_range_max = 20;
  c.attention_polling_interval_seconds_normal = 30;
  c.attention_polling_interval_seconds_battle = 60;
  c.attention_recruitment_interval_seconds = 20;
  c.attention_recruitment_redeliver_limit = 3;
  c.multi_attention_lifetime_seconds = 60;
  c.attention_animation_time_seconds = 3;
  c.attention_log_interval_seconds = 60;
  c.contribution_score_rate_to_parasite = 0.1;
  c.disable_finish_duration_seconds = 30;
  c.disable_decline_count_seconds = 300;
  c.disable_decline_count_limit = 3;
  c.disable_decline_duration_seconds = 600;
  c.disable_unintent_disconnect_duration_seconds = 60;
  c.disable_intent_disconnect_duration_seconds = 300;
  c.disable_remote_error_duration_seconds = 60;
  c.disable_expire_count_limit = 3;
  c.disable_expire_duration_seconds = 600;
  return c;
}

// Compares the earlier copy with the current record and fills only the sections that differ. The
// others stay none, and the merging of a reply leaves them out. If an operation only changed
// account values, the result has user_info but no item, equipment or character list.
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

// Uses find because the method is const and a lookup must not create an entry. The record stays in
// lost_ after the character has joined again, until a later deletion overwrites it.
std::vector<rc::character::CharacterBondTokenInfo> DummyRemote::getBondTokenListOfLostCharacter(
    lang::Int characterId) const {
  const auto lost = lost_.find(characterId);
  return lost == lost_.end() ? std::vector<rc::character::CharacterBondTokenInfo>{} : lost->second.bond_token_list;
}

// An owned character is passed on with entry count 0 and no tokens, and no number is used up. A
// new one takes the next number: the first join gets 1, and after a deletion the second gets 2
// together with the tokens kept in lost_.
void DummyRemote::addCharacter(lang::Int characterId) {
  if (owns(characterId)) {
    player_->addCharacter(characterId, 0, {});
    return;
  }
  // A character that joins again gets the bond tokens it had when lost.
  player_->addCharacter(characterId, getNextEntryCount(characterId), getBondTokenListOfLostCharacter(characterId));
}

// Nothing is stored when the player gives back no record, so an earlier entry in lost_ survives a
// deletion that removed nothing.
void DummyRemote::deleteCharacter(lang::Int characterId) {
  if (auto record = player_->deleteCharacter(characterId); record.isSome()) lost_[characterId] = std::move(record.get());
}

// An id can be present with an empty record, so both the key and its value are tested.
bool DummyRemote::owns(lang::Int characterId) const {
  const auto it = save_->characters.find(gen::CharacterId{characterId});
  return it != save_->characters.end() && it->second;
}

// --- Start-up.

void DummyRemote::applyLoadedData(const ::vavuzav::common::data::save::LoadedData& data) {
  // A copy: the client's record changes only by the answers it receives.
  if (!data.player) return;
  // Only the record and the player are replaced. The mailbox, box gachas, lost characters, entry
  // counts and queued answers stay, and a queued job reads save_ when it runs, so it works on the
  // new record.
  save_ = common::data::save::PlayerSaveDataTools::copy(*data.player);
  // The old player still points at the previous record. Without a new one, changes would be
  // written there and the comparison would find none.
  player_ = makePlayer(save_);
}

// The last two callbacks, for failure and maintenance, are not used: a failure reaches the logic
// as RemoteCommon, as with the other operations.
void DummyRemote::initialize(const std::function<void()>& onSignedUp, const std::function<void()>& onLoggedIn,
                             const std::function<void()>& onReady,
                             const std::function<void(const std::shared_ptr<RemoteError>&)>&,
                             const std::function<void()>&) {
  answers_.push(
      [this, onSignedUp, onLoggedIn, onReady] {
        // Shared by both paths so that the callbacks run in one order: onSignedUp at the first
        // start only, then onLoggedIn, then onReady. Null callbacks are skipped.
        auto signUp = [this, onSignedUp, onLoggedIn, onReady] {
          // The first start of a fake server signs a fresh player up.
          if (!signedUp_) {
            // Set before the callback, so an initialize called from within it does not sign up
            // twice. reset does not clear it, so a later initialize goes straight to onLoggedIn.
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
        // Does not go through respond because no work touches the player and no common block is
        // sent. The clock is still set before the callbacks, which may read it.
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
  answerRecord<Out>(
      entrance, "load",
      [this] {
        // The copy is taken when the job runs, not when load is called, so it includes what jobs
        // ahead of it in the queue changed.
        return DummyRemoteWire::replyValue(common::data::save::LoadedDataTools::createDummyWithPlayer(
            common::data::save::PlayerSaveDataTools::copy(*save_)));
      },
      [](const ResponseData& r) { return real::QuestOutcomes::load(r); },
      requestBody(::vavuzav::remote::request::LoadRequest{}));
}

void DummyRemote::toolGetHeaderResponse() {
  // With null work the only effects are those that accompany any successful answer, such as
  // setting the server clock.
  answerBlock("toolGetHeaderResponse", nullptr,
              lang::Some(requestBody(::vavuzav::remote::request::ToolGetHeaderResponseRequest{})));
}

// --- Quests.

void DummyRemote::questStart(const HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance,
                             const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, lang::Int partyId,
                             const lang::Option<lang::Int>& helper, bool useBoostPoint, bool autoPlay) {
  using Out = ::vavuzav::remote::quest::start::QuestStartRemoteInput;
  // The work captures this id by value because the quest argument may be gone by the time it runs.
  // The party, helper and the two flags go into the request record only; the fake's own work does
  // not read them.
  const common::data::quest::id::QuestIdGroupKind id{common::data::quest::id::QuestIdGroupKind::Single{quest}};
  ::vavuzav::remote::request::QuestStartRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.helper = helper;
  request.use_boost_point = useBoostPoint;
  request.auto_play = autoPlay;
  answerRecord<Out>(entrance, "questStart", [this, id] {
    // The stamina is taken first. If that throws, no progress is recorded and no play id is used
    // up.
    player_->consumeStamina(DummyRemoteWorld::kQuestStamina);
    // A first play leaves an uncleared record, as the client's own does.
    player_->applyQuestProgress(id, common::data::save::QuestProgress{lang::None, false, lang::None});
    // Ids count up from dummy-play-1. plays_ is not part of the save record, so the undo does not
    // turn it back; raising it in the last step keeps a failed start from leaving a gap.
    return registry::ValueTree::object(
        {{"play_id", registry::ValueTree::text("dummy-play-" + std::to_string(++plays_))}});
  }, [](const ResponseData& r) { return real::QuestOutcomes::start(r); }, requestBody(request));
}

// A developer's clear of a quest: marked cleared in the fake player, the
// first-clear reward given before the first clear (DummyQuestRewards).
void DummyRemote::debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& quest) {
  // Recorded at the call itself, before the answer is queued, so the request stays in the list
  // even if its answer later fails or is dropped by reset.
  recordDeveloperRequest("debugQuestClear", quest);
  answerBlock(
      "debugQuestClear",
      [this, quest] {
        // DummyRewards needs a reference to the master data, so none can be built without it. A
        // null pointer is passed instead and the quest is marked cleared without a reward.
        if (!logicAssets_) return DummyQuestRewards::clear(quest, *player_, nullptr, logicAssets_);
        // Characters given as rewards go through the fake's own addCharacter, not straight to the
        // player, so they get an entry count and any bond tokens kept from an earlier loss.
        DummyRewards rewards(*player_, [this](lang::Int character) { addCharacter(character); }, *logicAssets_);
        DummyQuestRewards::clear(quest, *player_, &rewards, logicAssets_);
      },
      lang::Some(requestBody(::vavuzav::remote::request::DebugQuestClearRequest{quest})));
}

}  // namespace vavuzav::context::remote::dummy
