// The real server client: its making, start-up, assets, attention, agreements,
// options, service links, quests, co-operation rooms and tutorials. Its other
// operations are in RealRemoteItems.cpp, RealRemoteSocial.cpp and
// RealRemoteDebug.cpp, each compiled apart.
#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/context/remote/real/RealRemote.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "vavuzav/common/data/attention/key/AttentionKey.hpp"
#include "vavuzav/common/data/cooperation/RoomEstablisherInfo.hpp"
#include "vavuzav/common/data/cooperation/RoomIdKind.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommand_/Attention.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/remote/real/QuestOutcomes.hpp"
#include "vavuzav/context/remote/real/RemoteOutcomes.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/common/data/quest/id/QuestGroupKind.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/remote/agreement/AgreementRemoteInput.hpp"
#include "vavuzav/remote/asset/AssetVersion.hpp"
#include "vavuzav/remote/asset/getPath/AssetGetPathResponse.hpp"
#include "vavuzav/remote/asset/versionInfo/AssetVersionInfoResponse.hpp"
#include "vavuzav/remote/attention/logger/AttentionLog.hpp"
#include "vavuzav/remote/episodeTrialReading/finish/EpisodeTrialReadingFinishRemoteInput.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/MultiBattleQuestRestoreRoomResponse.hpp"
#include "vavuzav/remote/multiBattleQuest/SelectedRoom.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/getRooms/MultiBattleQuestGetRoomsRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/getRooms/MultiBattleQuestGetRoomsResponse.hpp"
#include "vavuzav/remote/multiBattleQuest/prepare/MultiBattleQuestPrepareRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/restoreRoom/MultiBattleQuestRestoreRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/searchRoom/MultiBattleQuestSearchRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/selectRoom/MultiBattleQuestSelectRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/selectRoom/MultiBattleQuestSelectRoomResponse.hpp"
#include "vavuzav/remote/multiBattleQuest/verifyAccessToken/MultiBattleQuestVerifyAccessTokenRemoteInput.hpp"
#include "vavuzav/remote/payment/finish/PaymentFinishResponse.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponse.hpp"
#include "vavuzav/remote/quest/finish/StoryQuestFinishResponse.hpp"
#include "vavuzav/remote/quest/playContinue/QuestPlayContinueRemoteInput.hpp"
#include "vavuzav/remote/quest/playContinue/QuestPlayContinueResponse.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartResponse.hpp"
#include "vavuzav/remote/quest/storyFinish/StoryQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/receiveReward/RankingEventReceiveRewardRemoteInput.hpp"
#include "vavuzav/remote/request/AgreementAgreeRequest.hpp"
#include "vavuzav/remote/request/AgreementKind.hpp"
#include "vavuzav/remote/request/AssetGetPathInTitleRequest.hpp"
#include "vavuzav/remote/request/AssetGetPathRequest.hpp"
#include "vavuzav/remote/request/AssetVersionInfoInTitleRequest.hpp"
#include "vavuzav/remote/request/AssetVersionInfoRequest.hpp"
#include "vavuzav/remote/request/AttentionActionRequest.hpp"
#include "vavuzav/remote/request/AttentionCheckRequest.hpp"
#include "vavuzav/remote/request/AttentionLoggerRequest.hpp"
#include "vavuzav/remote/request/BonusShownRequest.hpp"
#include "vavuzav/remote/request/BroadcastingActiveRequest.hpp"
#include "vavuzav/remote/request/DeleteUserRequest.hpp"
#include "vavuzav/remote/request/GameActiveStateRequest.hpp"
#include "vavuzav/remote/request/GetBugReportUrlRequest.hpp"
#include "vavuzav/remote/request/GetContactActiveRequest.hpp"
#include "vavuzav/remote/request/GetQQGroupUrlRequest.hpp"
#include "vavuzav/remote/request/GetSurveyUrlRequest.hpp"
#include "vavuzav/remote/request/InitializeRequest.hpp"
#include "vavuzav/remote/request/LoadRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestCreateRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestDisbandRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestFinishRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestGetRoomsRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestPrepareRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestRestoreRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestSearchRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestSelectRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestShareRoomRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestStartRequest.hpp"
#include "vavuzav/remote/request/MultiBattleQuestVerifyAccessTokenRequest.hpp"
#include "vavuzav/remote/request/OptionUpdateRequest.hpp"
#include "vavuzav/remote/request/OptionUpdateRequestBody.hpp"
#include "vavuzav/remote/request/PaymentFinishRequest.hpp"
#include "vavuzav/remote/request/PurchasedProduct.hpp"
#include "vavuzav/remote/request/QuestAbortParameter.hpp"
#include "vavuzav/remote/request/QuestAbortRequest.hpp"
#include "vavuzav/remote/request/QuestFinishRequest.hpp"
#include "vavuzav/remote/request/QuestPlayContinueParameter.hpp"
#include "vavuzav/remote/request/QuestPlayContinueRequest.hpp"
#include "vavuzav/remote/request/QuestStartRequest.hpp"
#include "vavuzav/remote/request/RankingEventGetSummaryRequest.hpp"
#include "vavuzav/remote/request/RankingEventReceiveRewardRequest.hpp"
#include "vavuzav/remote/request/StoryQuestFinishRequest.hpp"
#include "vavuzav/remote/request/StoryQuestFinishWithSkipRequest.hpp"
#include "vavuzav/remote/request/ToolAgreementRequest.hpp"
#include "vavuzav/remote/request/ToolGetHeaderResponseRequest.hpp"
#include "vavuzav/remote/request/ToolUserResetRequest.hpp"
#include "vavuzav/remote/request/TrialReadingFinishRequest.hpp"
#include "vavuzav/remote/request/TutorialFinishTriggerRequest.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepKind.hpp"
#include "vavuzav/remote/request/TutorialUpdateStepRequest.hpp"
#include "vavuzav/remote/tool/agreement/ToolAgreementRemoteInput.hpp"
#include "vavuzav/remote/tool/agreement/ToolAgreementResponse.hpp"
#include "vavuzav/remote/tool/userReset/ToolUserResetRemoteInput.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepEndResponse.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepGachaExecResponse.hpp"
#include "vavuzav/remote/tutorial/updateStep/TutorialUpdateStepRemoteInput.hpp"

namespace vavuzav::context::remote::real {

// service_ is built from w_.service, so w_ has to be declared before service_ in the class: C++
// initializes members in declaration order, whatever the order of this list.
RealRemote::RealRemote(RequestQueue& queue, RealRemoteWiring wiring)
    : queue_(queue), w_(std::move(wiring)), service_(w_.service) {}

// Passes the tick on to the request queue, the same queue that attentionCheck asks whether its
// last check is still waiting.
void RealRemote::asyncUpdate() { queue_.update(); }

// The hook is optional; without it the child is not handed on and the caller is not told.
void RealRemote::addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) {
  if (w_.addChild) w_.addChild(child);
}

// Mirrors addChild: without a hook the call does nothing.
void RealRemote::remove(jp::tenu::kabo::core::GearHolderImpl& child) {
  if (w_.remove) w_.remove(child);
}

// Gate for debug operations. It answers true when the publish target is Dev; otherwise it writes a
// warning, if there is a note to write to, and returns false. Nothing is thrown, so a caller has
// to test the result and stop by itself.
bool RealRemote::developer(std::string_view operation) const {
  if (service_.config().publishTarget.is<config::kind::PublishTargetKind::Dev>()) return true;
  if (auto* note = service_.note()) note->warning("debug operation refused outside developer builds: " + std::string(operation));
  return false;
}

namespace {

// 122 random bits as a UUID of version 4 (RFC 9562), in lowercase.
std::string randomUdid() {
  std::random_device entropy;
  std::array<std::uint8_t, 16> b{};
  // Each pass spreads one 32-bit word over four bytes, lowest byte first: the word 0x11223344
  // becomes 44, 33, 22, 11. Four passes fill all 16 bytes.
  for (std::size_t i = 0; i < b.size(); i += 4) {
    const std::uint32_t word = entropy();
    for (std::size_t k = 0; k < 4; ++k) b[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
  }
  // The high half of byte 6 carries the version, so it is forced to 4 and the low half stays
  // random: 0xa7 becomes 0x47.
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);
  // The top two bits of byte 8 carry the variant and become binary 10: 0xff becomes 0xbf. The
  // digit printed for them is therefore 8, 9, a or b.
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 split the 32 digits into groups of 8, 4, 4, 4 and 12,
    // which makes 36 characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    // The high half goes first, so the byte 0x4f is written as 4f.
    out += kHex[b[i] >> 4];
    out += kHex[b[i] & 0x0f];
  }
  return out;
}

}  // namespace

// With a stored account this finishes at once and sends no request. Without one it signs up under
// a new udid and finishes when the reply has been read. The callbacks run in the order signed up,
// logged in, ready, and a stored account skips the first. Each of these three may be empty. The
// last parameter has no name and is not called.
void RealRemote::initialize(const std::function<void()>& onSignedUp, const std::function<void()>& onLoggedIn, const std::function<void()>& onReady,
                            const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& onFailed,
                            const std::function<void()>&) {
  // Without an account hook the option is empty, so start-up takes the sign-up path.
  auto stored = w_.account ? w_.account() : lang::Option<StoredAccount>();
  if (stored.isSome()) {
    if (auto* note = service_.note())
      note->log("logged in with the stored account (viewer id " + lang::numberToText(stored.get().viewerId) + ")");
    // Both callbacks run inside this call, before initialize returns, so the caller's state has to
    // be ready for them beforehand. On the sign-up path they run from the reply handler instead.
    if (onLoggedIn) onLoggedIn();
    if (onReady) onReady();
    // Ends start-up here; going on would sign up a second account over the stored one.
    return;
  }
  const auto& row = api::RemoteApiTable::of("initialize");
  // Made once and used twice: the request is sent under this udid, and the reply handler keeps its
  // own copy to store with the account. Generating it again in the handler would store an id the
  // server was never given.
  std::string udid = w_.newUdid ? w_.newUdid() : randomUdid();
  RealRemoteService::ErrorHandler failed = onFailed;
  // A caller without a failure handler gets the service's default one. Calling an empty
  // std::function would throw std::bad_function_call instead of reporting the error.
  if (!failed) failed = [this](const RemoteErrorPtr& e) { service_.defaultErrorHandler(e); };
  // Uses the detailed call because sign-up needs its own player id mode, Create with the new udid,
  // where the other detailed calls below use LocalStore. The reply handler captures this, so the
  // object must still exist when the reply is handled.
  service_.startUserRequestDetail(
      row.endpoint, service_.body(row, ::vavuzav::remote::request::InitializeRequest{}),
      [this, udid, onSignedUp, onLoggedIn, onReady](const ResponseData& r) {
        // The viewer id is in the reply's data_headers and not in its data, so it is taken from
        // the raw tree. Each step tolerates a missing node, and a gap at either level ends as a
        // null id.
        const registry::ValueTree* headers = r.rawData.member("data_headers");
        const registry::ValueTree* id = headers != nullptr ? headers->member("viewer_id") : nullptr;
        // Int and Float are both accepted because the id is kept as a floating-point number. A
        // text such as "12" is not converted and counts as a wrong value.
        const bool number = id != nullptr && (id->kind() == registry::NodeKind::Int || id->kind() == registry::NodeKind::Float);
        // The finite test is needed for NaN, which would pass the comparison with zero since that
        // is false for NaN. So 12 is accepted, while 0, -3 and an infinite value are refused.
        if (!number || !std::isfinite(id->asNumber()) || id->asNumber() <= 0) {
          // Thrown before the account is stored or a callback runs, so a bad reply leaves no
          // half-made account behind. The message shows the value received as JSON, or null when
          // there was none.
          throw error::ClientError(8700, "data_headers.viewer_id:" + (id != nullptr ? registry::toJson(*id) : std::string("null")) +
                                             "该数据已接收，但数据类型应为Int。");
        }
        StoredAccount account;
        account.viewerId = id->asNumber();
        account.udid = lang::SecretText(udid);
        const registry::ValueTree* data = r.rawData.member("data");
        // The short udid is optional, unlike the viewer id: when it is absent, or neither text nor
        // an integer, the field keeps its default and sign-up goes on.
        const registry::ValueTree* shortUdid = data != nullptr ? data->member("short_udid") : nullptr;
        if (shortUdid != nullptr && shortUdid->kind() == registry::NodeKind::Text) {
          account.shortUdid = lang::SecretText(shortUdid->asText());
        } else if (shortUdid != nullptr && shortUdid->kind() == registry::NodeKind::Int) {
          // An integer is turned into text so that the account holds one form: 123 and "123" are
          // stored alike.
          account.shortUdid = lang::SecretText(lang::intToText(shortUdid->asInt()));
        }
        // Logged before the account is moved away below. The line carries the viewer id and leaves
        // out both udids, which are held as SecretText.
        if (auto* note = service_.note())
          note->log("signed up: a new account (viewer id " + lang::numberToText(account.viewerId) + ")");
        // Stored before the callbacks run, so that code started by them can already find the
        // account. Without a hook the account is not kept, but the callbacks still run.
        if (w_.storeAccount) w_.storeAccount(std::move(account));
        if (onSignedUp) onSignedUp();
        if (onLoggedIn) onLoggedIn();
        if (onReady) onReady();
      },
      std::move(failed), PlayerIdMode::Create{udid}, service_.resolveAccessCountMode(row.endpoint));
}

// Does nothing with the data it is given. The finish and abort calls fetch the loaded data through
// the loadedData hook when they need it.
void RealRemote::applyLoadedData(const ::vavuzav::common::data::save::LoadedData&) {}

// Takes the caller's own failure handler, so it goes through the detailed call; assetGetPath has
// no such parameter and uses send.
void RealRemote::assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) {
  // The row found under the operation's name supplies the endpoint, and the same row goes into the
  // making of the body. The name has to match an entry of the table exactly.
  const auto& row = api::RemoteApiTable::of("assetGetPathInTitle");
  ::vavuzav::remote::request::AssetGetPathInTitleRequest request;
  request.version = version;
  // done is copied into the handler, since the caller's reference may be gone when the reply
  // comes. It is called without a test, so it must not be empty.
  service_.startUserRequestDetail(row.endpoint, service_.body(row, request),
      [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::asset::getPath::AssetGetPathResponse>(r)); },
      failed, PlayerIdMode::LocalStore{}, service_.resolveAccessCountMode(row.endpoint));
}

// Follows the same path as assetGetPathInTitle with another request and reply record. An absent
// version is passed on as None, with no default put in its place.
void RealRemote::assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) {
  const auto& row = api::RemoteApiTable::of("assetVersionInfoInTitle");
  ::vavuzav::remote::request::AssetVersionInfoInTitleRequest request;
  request.version = version;
  service_.startUserRequestDetail(row.endpoint, service_.body(row, request),
      [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse>(r)); },
      failed, PlayerIdMode::LocalStore{}, service_.resolveAccessCountMode(row.endpoint));
}

// done runs after the reply has been read as a PaymentFinishResponse; if that read throws, done is
// not called. A caller should therefore treat the purchase as finished in done, not when this
// method returns.
void RealRemote::paymentFinish(const ::vavuzav::remote::request::PurchasedProduct& product, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>& done, const std::function<void(const ::vavuzav::context::remote::RemoteErrorPtr&)>& failed) {
  const auto& row = api::RemoteApiTable::of("paymentFinish");
  ::vavuzav::remote::request::PaymentFinishRequest request;
  request.product = product;
  service_.startUserRequestDetail(row.endpoint, service_.body(row, request),
      [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::payment::finish::PaymentFinishResponse>(r)); },
      failed, PlayerIdMode::LocalStore{}, service_.resolveAccessCountMode(row.endpoint));
}

// The request has no fields to fill, and the outcome is built from the reply alone, so the builder
// captures nothing.
void RealRemote::load(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::initialize::LoadRemoteInput>& entrance) {
  using Out = ::vavuzav::remote::initialize::LoadRemoteInput;
  const auto& row = api::RemoteApiTable::of("load");
  service_.call<Out>(row, ::vavuzav::remote::request::LoadRequest{}, entrance,
                     [](const ResponseData& r) { return QuestOutcomes::load(r); });
}

// The arguments are copied into the request as they are, with no check of the party or the helper
// here. An absent helper stays None.
void RealRemote::questStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int partyId, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) {
  using Out = ::vavuzav::remote::quest::start::QuestStartRemoteInput;
  const auto& row = api::RemoteApiTable::of("questStart");
  ::vavuzav::remote::request::QuestStartRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.helper = helper;
  request.use_boost_point = useBoostPoint;
  request.auto_play = autoPlay;
  // The builder is shared with multiBattleQuestStart, so a change to QuestOutcomes::start affects
  // both kinds of quest.
  service_.call<Out>(row, request, entrance, [](const ResponseData& r) { return QuestOutcomes::start(r); });
}

// Sends the report of a clear and builds the outcome from the reply together with a snapshot of
// the player taken now.
void RealRemote::questFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
  using Out = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const auto& row = api::RemoteApiTable::of("questFinish");
  ::vavuzav::remote::request::QuestFinishRequest request;
  request.quest = quest;
  // Runs before the request is handed over, so a missing report hook throws out of this method and
  // nothing is sent.
  request.clear = clearReport(clear);
  // The capture initializer runs now, not when the reply arrives. That is what makes the
  // comparison work: a snapshot taken in the handler could already contain the joined characters
  // and the new tokens.
  service_.call<Out>(row, request, entrance, [before = playBefore()](const ResponseData& r) {
    // Single is a fallback, used when the reply names an unfinished play that the snapshot does
    // not list.
    return QuestOutcomes::finish(r, before, ::vavuzav::common::data::quest::id::QuestGroupKind::Single);
  });
}

::vavuzav::remote::request::BattleQuestClearReport RealRemote::clearReport(const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) const {
  // This hook is required, unlike those for the account or the loaded data: no default report
  // could stand for the clear, so the call ends with an error.
  if (!w_.clearReport) throw error::ClientError(9010, "the finish call is not given the report of a clear");
  return w_.clearReport(clear);
}

// Without a hook, or when the hook returns null, the snapshot is the unknown one. A finish then
// reports no joined characters, no token changes and default rank points.
PlayBefore RealRemote::playBefore() const { return PlayBefore::of(w_.loadedData ? w_.loadedData() : nullptr); }

// One request serves several steps, and the step that was sent, not a mark in the reply, decides
// how the reply is read.
void RealRemote::tutorialUpdateStep(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput>& entrance, const ::vavuzav::remote::request::TutorialUpdateStepKind& step) {
  using Out = ::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepRemoteInput;
  using Step = ::vavuzav::remote::request::TutorialUpdateStepKind;
  const auto& row = api::RemoteApiTable::of("tutorialUpdateStep");
  ::vavuzav::remote::request::TutorialUpdateStepRequest request;
  request.step = step;
  // step is captured by value because the parameter is a reference that may no longer be valid
  // when the reply is handled.
  service_.call<Out>(row, request, entrance, [this, step](const ResponseData& r) -> Out {
    // NameChange and Present read nothing from the reply, while GachaDraw and the last case each
    // read their own record. Any step without a branch is read as the End record, so a new kind of
    // step needs its branch before that line.
    if (step.is<Step::NameChange>()) return Out{Out::NameChangeComplete{}};
    if (step.is<Step::GachaDraw>())
      return Out{Out::GachaDrawn{service_.readData<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepGachaExecResponse>(r)}};
    if (step.is<Step::Present>()) return Out{Out::Present{}};
    return Out{Out::End{service_.readData<::vavuzav::remote::tutorial::updateStep::TutorialUpdateStepEndResponse>(r)}};
  });
}

// Has no failure parameter, so the caller learns of success through done and is not told here of a
// failure.
void RealRemote::assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done) {
  const auto& row = api::RemoteApiTable::of("assetGetPath");
  ::vavuzav::remote::request::AssetGetPathRequest request;
  request.version = version;
  // The handler keeps this for readData and a copy of done, which must not be empty.
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::asset::getPath::AssetGetPathResponse>(r)); });
}

// Differs from assetVersionInfoInTitle in that no failure handler can be given; the version is
// passed on in the same way.
void RealRemote::assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done) {
  const auto& row = api::RemoteApiTable::of("assetVersionInfo");
  ::vavuzav::remote::request::AssetVersionInfoRequest request;
  request.version = version;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse>(r)); });
}

// Sent without a reply handler, so the caller gets no sign that the room was shared. The list of
// share types goes out as given, even when it is empty.
void RealRemote::multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const std::string& roomNumber, const ::std::vector<::lang::Int>& shareTypes) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestShareRoom");
  ::vavuzav::remote::request::MultiBattleQuestShareRoomRequest request;
  request.quest = quest;
  request.room_number = roomNumber;
  request.share_types = shareTypes;
  service_.send(row, request);
}

// All the logs go out in one request. An empty list is not filtered out, so a caller that wants no
// request for it has to test that first.
void RealRemote::attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>& logs) {
  const auto& row = api::RemoteApiTable::of("attentionLogger");
  ::vavuzav::remote::request::AttentionLoggerRequest request;
  request.logs = logs;
  service_.send(row, request);
}

// The answer's `data` offers one invitation: `attention_key`, `room` (the
// room as the room list gives it), `establisher` and `host_entry_time`
// (seconds since the epoch); an answer without `attention_key` offers none.
// Both outcomes go to the invitation system as its inputs; a failed check
// never reaches the common error path and opens no dialog.
void RealRemote::attentionCheck() {
  const auto& row = api::RemoteApiTable::of("attentionCheck");
  // The invitation system may check at every tick; against a slow server
  // the checks must not pile up in the one-at-a-time queue.
  if (queue_.isQueued(row.endpoint)) return;
  using Input = ::vavuzav::context::attention::AttentionInput;
  ::vavuzav::remote::request::AttentionCheckRequest request;
  // A copy of the entrance is taken so that both handlers own one; the failure handler then needs
  // nothing else from this object.
  const auto root = w_.service.root;
  service_.startUserRequestDetail(
      row.endpoint, service_.body(row, request),
      [this, root](const ResponseData& r) {
        const registry::ValueTree* data = r.rawData.member("data");
        // The tests go from the outside in, as a member can be asked of data only once data is
        // known to exist. No offer is a normal answer, so this returns quietly and sends no input.
        if (data == nullptr || data->isNull() || data->member("attention_key") == nullptr) return;
        Input::ReceiveMulti invitation;
        // The four members are read before anything is sent. If one of the reads throws, the
        // handler ends there and no partly filled invitation reaches the logic.
        invitation.p0 = service_.readMember<::vavuzav::common::data::attention::key::AttentionKey>(r, "attention_key");
        invitation.p1 = service_.readMember<::vavuzav::remote::multiBattleQuest::SelectedRoom>(r, "room");
        invitation.p2 = service_.readMember<::vavuzav::common::data::cooperation::RoomEstablisherInfo>(r, "establisher");
        invitation.p3 = service_.readMember<::vavuzav::common::time::UnixTime>(r, "host_entry_time");
        // The invitation is moved because it is not used again. Without a root entrance it is
        // dropped.
        if (root) input::RootSend::instant(*root, SectionCommand_::Attention{Input{std::move(invitation)}});
      },
      [root](const RemoteErrorPtr& error) {
        // The error travels inside an attention input, which leaves it to the invitation system to
        // decide what a failed check means.
        if (root) input::RootSend::instant(*root, SectionCommand_::Attention{Input{Input::IgnorableRemoteError{error}}});
      },
      PlayerIdMode::LocalStore{}, service_.resolveAccessCountMode(row.endpoint));
}

// The caller's log function receives the text in the reply's result member. It is called without a
// test, so it must not be empty.
void RealRemote::attentionAction(const ::std::vector<::lang::Int>& actions, const std::function<void(const std::string&)>& log) {
  const auto& row = api::RemoteApiTable::of("attentionAction");
  ::vavuzav::remote::request::AttentionActionRequest request;
  request.actions = actions;
  service_.send(row, request, [this, log](const ResponseData& r) { log(service_.readMember<std::string>(r, "result")); });
}

// Sends a request with no fields and no handler; nothing from the reply is returned to the caller
// here.
void RealRemote::toolGetHeaderResponse() {
  const auto& row = api::RemoteApiTable::of("toolGetHeaderResponse");
  ::vavuzav::remote::request::ToolGetHeaderResponseRequest request;
  service_.send(row, request);
}

// Reports the state it is given on each call. No earlier value is kept, so repeating the same
// state sends another request.
void RealRemote::gameActiveState(bool active) {
  const auto& row = api::RemoteApiTable::of("gameActiveState");
  ::vavuzav::remote::request::GameActiveStateRequest request;
  request.active = active;
  service_.send(row, request);
}

// Sends the bare request each time it is called; a caller that wants it sent once has to see to
// that itself.
void RealRemote::bonusShown() {
  const auto& row = api::RemoteApiTable::of("bonusShown");
  ::vavuzav::remote::request::BonusShownRequest request;
  service_.send(row, request);
}

// The reply's content is not read; its arrival is the answer. This method does not touch the
// stored account, so whatever has to follow the deletion belongs in done.
void RealRemote::deleteUser(const std::function<void()>& done) {
  const auto& row = api::RemoteApiTable::of("deleteUser");
  ::vavuzav::remote::request::DeleteUserRequest request;
  service_.send(row, request, [done](const ResponseData&) {
    // done may be empty here, unlike in the calls that hand over a value, so it is tested first.
    if (done) done();
  });
}

// The outcome is the constant Complete: a reply that reaches the builder counts as consent
// recorded, and its data is not looked at.
void RealRemote::agreementAgree(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::agreement::AgreementRemoteInput>& entrance, const ::vavuzav::remote::request::AgreementKind& kind) {
  const auto& row = api::RemoteApiTable::of("agreementAgree");
  ::vavuzav::remote::request::AgreementAgreeRequest request;
  request.kind = kind;
  service_.call<::vavuzav::remote::agreement::AgreementRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::agreement::AgreementRemoteInput::Complete; });
}

// Unlike agreementAgree, the outcome carries the reply's record, so the builder needs this for
// readData and the object must still exist when the reply comes.
void RealRemote::toolAgreement(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("toolAgreement");
  ::vavuzav::remote::request::ToolAgreementRequest request;
  service_.call<::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput{::vavuzav::remote::tool::agreement::ToolAgreementRemoteInput::Finished{service_.readData<::vavuzav::remote::tool::agreement::ToolAgreementResponse>(r)}}; });
}

// The outcome is the constant Complete, with nothing read from the reply's data.
void RealRemote::toolUserReset(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>& entrance) {
  const auto& row = api::RemoteApiTable::of("toolUserReset");
  ::vavuzav::remote::request::ToolUserResetRequest request;
  service_.call<::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::tool::userReset::ToolUserResetRemoteInput::Complete; });
}

// Sends the trigger's id without a handler, so the caller cannot tell from here whether the server
// took it.
void RealRemote::tutorialFinishTrigger(::lang::Int triggerId) {
  const auto& row = api::RemoteApiTable::of("tutorialFinishTrigger");
  ::vavuzav::remote::request::TutorialFinishTriggerRequest request;
  request.trigger_id = triggerId;
  service_.send(row, request);
}

// The parameter goes out unchanged, and the outcome wraps the reply's record as Finished. No
// snapshot is taken, since nothing is compared with the earlier state.
void RealRemote::questPlayContinue(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>& entrance, const ::vavuzav::remote::request::QuestPlayContinueParameter& parameter) {
  const auto& row = api::RemoteApiTable::of("questPlayContinue");
  ::vavuzav::remote::request::QuestPlayContinueRequest request;
  request.parameter = parameter;
  service_.call<::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput{::vavuzav::remote::quest::playContinue::QuestPlayContinueRemoteInput::Finished{service_.readData<::vavuzav::remote::quest::playContinue::QuestPlayContinueResponse>(r)}}; });
}

// As in questFinish, the snapshot is taken now and kept for the reply. An abort uses its restore
// header and unfinished plays and leaves the characters and rank points aside.
void RealRemote::questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>& entrance, const ::vavuzav::remote::request::QuestAbortParameter& parameter) {
  const auto& row = api::RemoteApiTable::of("questAbort");
  ::vavuzav::remote::request::QuestAbortRequest request;
  request.parameter = parameter;
  service_.call<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>(row, request, entrance, [before = playBefore()](const ResponseData& r) { return QuestOutcomes::abort(r, before); });
}

// The outcome is the reply's record alone. No snapshot is passed, so joined characters and
// bond-token changes are not worked out here as they are for a battle.
void RealRemote::storyQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) {
  const auto& row = api::RemoteApiTable::of("storyQuestFinish");
  ::vavuzav::remote::request::StoryQuestFinishRequest request;
  request.quest = quest;
  request.choice = choice;
  service_.call<::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput{::vavuzav::remote::quest::storyFinish::StoryQuestFinishRemoteInput::Finished{service_.readData<::vavuzav::remote::quest::finish::StoryQuestFinishResponse>(r)}}; });
}

// Sends the same two values as storyQuestFinish, but takes no entrance and gives no handler, so no
// finish outcome reaches the logic from this call.
void RealRemote::storyQuestFinishWithSkip(const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest, ::lang::Int choice) {
  const auto& row = api::RemoteApiTable::of("storyQuestFinishWithSkip");
  ::vavuzav::remote::request::StoryQuestFinishWithSkipRequest request;
  request.quest = quest;
  request.choice = choice;
  service_.send(row, request);
}

// reload is only passed on to the server; no summary is kept here that it could refresh. The
// outcome is built from the reply alone, so the builder captures nothing.
void RealRemote::rankingEventGetSummary(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>& entrance, ::lang::Int eventId, bool reload) {
  const auto& row = api::RemoteApiTable::of("rankingEventGetSummary");
  ::vavuzav::remote::request::RankingEventGetSummaryRequest request;
  request.event_id = eventId;
  request.reload = reload;
  service_.call<::vavuzav::remote::rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::rankingEventGetSummary(r); });
}

// The event id is all that is sent, so the choice of rewards is not made here. What was received
// has to be taken from the outcome built from the reply.
void RealRemote::rankingEventReceiveReward(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>& entrance, ::lang::Int eventId) {
  const auto& row = api::RemoteApiTable::of("rankingEventReceiveReward");
  ::vavuzav::remote::request::RankingEventReceiveRewardRequest request;
  request.event_id = eventId;
  service_.call<::vavuzav::remote::rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::rankingEventReceiveReward(r); });
}

// The quest and the party go out as given, and RemoteOutcomes turns the reply into the outcome, so
// rules for reading a new room belong there.
void RealRemote::multiBattleQuestCreateRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestCreateRoom");
  ::vavuzav::remote::request::MultiBattleQuestCreateRoomRequest request;
  request.quest = quest;
  request.party_id = partyId;
  service_.call<::vavuzav::remote::multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>(row, request, entrance, [](const ResponseData& r) { return RemoteOutcomes::multiBattleQuestCreateRoom(r); });
}

// An absent questId is passed on as None and not replaced by a number. The page is sent unchanged
// too, so the caller has to count pages as the server does.
void RealRemote::multiBattleQuestGetRooms(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>& entrance, ::lang::Int categoryId, ::lang::Int page, const ::lang::Option<::lang::Int>& questId) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestGetRooms");
  ::vavuzav::remote::request::MultiBattleQuestGetRoomsRequest request;
  request.category_id = categoryId;
  request.page = page;
  request.quest_id = questId;
  service_.call<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput{::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsRemoteInput::Result{service_.readData<::vavuzav::remote::multiBattleQuest::getRooms::MultiBattleQuestGetRoomsResponse>(r)}}; });
}

// The room number is sent as text exactly as given: nothing is trimmed or checked, and leading
// zeros are kept.
void RealRemote::multiBattleQuestSearchRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>& entrance, const std::string& roomNumber) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestSearchRoom");
  ::vavuzav::remote::request::MultiBattleQuestSearchRoomRequest request;
  request.room_number = roomNumber;
  service_.call<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput{::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomRemoteInput::Result{service_.readData<::vavuzav::remote::multiBattleQuest::searchRoom::MultiBattleQuestSearchRoomResponse>(r)}}; });
}

// The token is copied into the request, and the answer comes back as a Result for the caller to
// examine. A Result means that the reply was read, not by itself that the token was accepted.
void RealRemote::multiBattleQuestVerifyAccessToken(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>& entrance, const std::string& accessToken) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestVerifyAccessToken");
  ::vavuzav::remote::request::MultiBattleQuestVerifyAccessTokenRequest request;
  request.access_token = accessToken;
  service_.call<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput{::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenRemoteInput::Result{service_.readData<::vavuzav::remote::multiBattleQuest::verifyAccessToken::MultiBattleQuestVerifyAccessTokenResponse>(r)}}; });
}

// Sends the room number together with its sequence. The reply's record is wrapped as Ready, the
// same name multiBattleQuestSelectRoom uses for its own outcome, but the two record types differ.
void RealRemote::multiBattleQuestRestoreRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>& entrance, const std::string& roomNumber, ::lang::Int roomSequence) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestRestoreRoom");
  ::vavuzav::remote::request::MultiBattleQuestRestoreRoomRequest request;
  request.room_number = roomNumber;
  request.room_sequence = roomSequence;
  service_.call<::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput{::vavuzav::remote::multiBattleQuest::restoreRoom::MultiBattleQuestRestoreRoomRemoteInput::Ready{service_.readData<::vavuzav::remote::multiBattleQuest::MultiBattleQuestRestoreRoomResponse>(r)}}; });
}

// Sent without a handler, so a caller must not take the return of this method as proof that the
// room is gone.
void RealRemote::multiBattleQuestDisbandRoom(const std::string& roomNumber) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestDisbandRoom");
  ::vavuzav::remote::request::MultiBattleQuestDisbandRoomRequest request;
  request.room_number = roomNumber;
  service_.send(row, request);
}

// Takes the same path as questFinish, with the clear report made before sending and the snapshot
// taken at the call. The order matters for the same reasons.
void RealRemote::multiBattleQuestFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestFinish");
  ::vavuzav::remote::request::MultiBattleQuestFinishRequest request;
  request.quest = quest;
  request.clear = clearReport(clear);
  service_.call<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>(row, request, entrance, [before = playBefore()](const ResponseData& r) {
    // For a play the snapshot does not list, the group falls back to Multi here, where questFinish
    // gives Single. If the snapshot does list it, the listed group wins.
    return QuestOutcomes::finish(r, before, ::vavuzav::common::data::quest::id::QuestGroupKind::Multi);
  });
}

// Sends the same four values as multiBattleQuestSelectRoom, under its own endpoint row and request
// type.
void RealRemote::multiBattleQuestPrepare(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestPrepare");
  ::vavuzav::remote::request::MultiBattleQuestPrepareRequest request;
  request.room = room;
  request.quest = quest;
  request.party_id = partyId;
  request.room_sequence = roomSequence;
  // The reply is read with the record of the select call, so a change to
  // MultiBattleQuestSelectRoomResponse affects both operations. The outcome here is Finished, not
  // Ready.
  service_.call<::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput{::vavuzav::remote::multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput::Finished{service_.readData<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomResponse>(r)}}; });
}

// The counterpart of multiBattleQuestPrepare: the same inputs and the same reply record, but the
// outcome is Ready.
void RealRemote::multiBattleQuestSelectRoom(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>& entrance, const ::vavuzav::common::data::cooperation::RoomIdKind& room, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, ::lang::Int roomSequence) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestSelectRoom");
  ::vavuzav::remote::request::MultiBattleQuestSelectRoomRequest request;
  request.room = room;
  request.quest = quest;
  request.party_id = partyId;
  request.room_sequence = roomSequence;
  service_.call<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>(row, request, entrance, [this](const ResponseData& r) { return ::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput{::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput::Ready{service_.readData<::vavuzav::remote::multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomResponse>(r)}}; });
}

// Adds the room number and the mates' viewer ids to what a single quest start sends. The ids are
// floating-point numbers, like the viewer id read at sign-up.
void RealRemote::multiBattleQuestStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::start::QuestStartRemoteInput>& entrance, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, ::lang::Int partyId, const std::string& roomNumber, const ::std::vector<double>& mateViewerIds, const ::lang::Option<::lang::Int>& helper, bool useBoostPoint, bool autoPlay) {
  const auto& row = api::RemoteApiTable::of("multiBattleQuestStart");
  ::vavuzav::remote::request::MultiBattleQuestStartRequest request;
  request.quest = quest;
  request.party_id = partyId;
  request.room_number = roomNumber;
  request.mate_viewer_ids = mateViewerIds;
  request.helper = helper;
  request.use_boost_point = useBoostPoint;
  request.auto_play = autoPlay;
  // Uses the builder of questStart, so the reply must have the same members, the play id among
  // them.
  service_.call<::vavuzav::remote::quest::start::QuestStartRemoteInput>(row, request, entrance, [](const ResponseData& r) { return QuestOutcomes::start(r); });
}

// The outcome is the constant Finished and nothing is read from the reply's data, so what the
// trial reading changed is not reported through this entrance.
void RealRemote::trialReadingFinish(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>& entrance, ::lang::Int episodeId, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest) {
  const auto& row = api::RemoteApiTable::of("trialReadingFinish");
  ::vavuzav::remote::request::TrialReadingFinishRequest request;
  request.episode_id = episodeId;
  request.quest = quest;
  service_.call<::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput>(row, request, entrance, [](const ResponseData&) { return ::vavuzav::remote::episodeTrialReading::finish::EpisodeTrialReadingFinishRemoteInput::Finished; });
}

// Sends the option body as given and without a handler. The caller is not told when the server has
// taken it, so two quick updates cannot be told apart here.
void RealRemote::optionUpdate(const ::vavuzav::remote::request::OptionUpdateRequestBody& option) {
  const auto& row = api::RemoteApiTable::of("optionUpdate");
  ::vavuzav::remote::request::OptionUpdateRequest request;
  request.option = option;
  service_.send(row, request);
}

// The address is the reply's result member read as text. done is called without a test and must
// not be empty; if the read throws, it is not called.
void RealRemote::getBugReportUrl(const std::function<void(const std::string&)>& done) {
  const auto& row = api::RemoteApiTable::of("getBugReportUrl");
  ::vavuzav::remote::request::GetBugReportUrlRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// Reads the result member as a bool, where the calls for an address read the same member as text.
void RealRemote::getContactActive(const std::function<void(const bool&)>& done) {
  const auto& row = api::RemoteApiTable::of("getContactActive");
  ::vavuzav::remote::request::GetContactActiveRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<bool>(r, "result")); });
}

// Has the same path as getBugReportUrl with another row and request; the handler's copy of done
// keeps it alive until the reply.
void RealRemote::getQQGroupUrl(const std::function<void(const std::string&)>& done) {
  const auto& row = api::RemoteApiTable::of("getQQGroupUrl");
  ::vavuzav::remote::request::GetQQGroupUrlRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// The address is asked of the server on each call, since none is kept here between calls.
void RealRemote::getSurveyUrl(const std::function<void(const std::string&)>& done) {
  const auto& row = api::RemoteApiTable::of("getSurveyUrl");
  ::vavuzav::remote::request::GetSurveyUrlRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// Like getContactActive, hands the bool in result to done. The value describes the moment of the
// reply and is not kept, so a later decision needs a new call.
void RealRemote::broadcastingActive(const std::function<void(const bool&)>& done) {
  const auto& row = api::RemoteApiTable::of("broadcastingActive");
  ::vavuzav::remote::request::BroadcastingActiveRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<bool>(r, "result")); });
}

}  // namespace vavuzav::context::remote::real
