/*
 * Runs two state machines kept in the store: the polling state (stopped, booked, running) and the
 * system state (enabled, or disabled until an end time). update() counts steps and hands each 20th
 * to tick(), which updates the held invitation and the re-share timer, then either polls or ends
 * an expired pause. Scene changes book or stop polling, processInput() applies room, quest and
 * error events to the held invitation, and the cooldown methods begin pauses through
 * changeSystemState(). run() creates the held invitation and the timer, so startRecruit(),
 * stopRecruit(), restoreRoom() and getKeyIfTargetQuest() for a multi quest need it to have
 * happened.
 */
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"

#include <cmath>
#include <limits>

#include "lang/NumberText.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/attention/AttentionRecruitmentRedeliverTimer.hpp"
#include "vavuzav/context/attention/AttentionSystemHost.hpp"
#include "vavuzav/context/attention/CooperationRoomSocketContact.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/attention/data/MultiAttentionState.hpp"
#include "vavuzav/context/attention/multi/MultiAttentionLogicImpl.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteForAttentionLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::attention {

namespace {

using ::vavuzav::common::data::scene::SceneKind;
using ::vavuzav::common::time::AppTime;
using ::vavuzav::common::time::TimeSpan;
using data::AttentionPollingState;
using data::AttentionSystemState;

// The game system whose unlock opens invitations.
constexpr std::string_view kGameSystemName = "attention";
// Going back to 0 keeps the rhythm only if the restart value is itself a tick: 2147483640 is 20 *
// 107374182.
static_assert(AttentionSystemLogic::FRAME_RESTART % AttentionSystemLogic::TICK_STEPS == 0);

bool isBattle(const SceneKind& scene) { return scene.is<SceneKind::Battle>(); }

// A stored interval. An interval not yet known (NaN before the server's
// first configuration block) must fail every "has the interval passed"
// test; a span cannot hold NaN, so it is stored as an infinite span, which
// fails them the same way: one check per booking.
TimeSpan storedInterval(double interval) {
  return std::isnan(interval) ? TimeSpan::make(std::numeric_limits<double>::infinity()) : TimeSpan::make(interval);
}

}  // namespace

AttentionSystemLogic::AttentionSystemLogic(AttentionSystemHost& host_, ::vavuzav::common::time::AppTimeProvider& globalLogic_,
                                           data::AttentionStore& store_,
                                           ::vavuzav::context::remote::RemoteForAttentionLogic& remote_,
                                           const ::vavuzav::master::runtime::ILogicAssetContainer& logicAssets)
    : host(host_),
      globalLogic(globalLogic_),
      store(store_),
      remote(remote_),
      config(std::make_unique<::vavuzav::common::data::attention::config::AttentionConfigLogic>(logicAssets)),
      note({vavuzav::NoteTag::Attention}) {
  gear.addRunHandler([this] { run(); });
}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions.
AttentionSystemLogic::~AttentionSystemLogic() = default;

void AttentionSystemLogic::run() {
  heldInvitation = std::make_unique<multi::MultiAttentionLogicImpl>(store, *this);
  // Must come before the timer is made, since the timer keeps a reference to this contact and not
  // a share in its ownership.
  roomContact = gear.absorb<CooperationRoomSocketContact>();
  redeliverTimer = std::make_unique<AttentionRecruitmentRedeliverTimer>(globalLogic, remote, *roomContact, *config);
}

bool AttentionSystemLogic::isActive() { return host.mayWork(kGameSystemName); }

AppTime AttentionSystemLogic::getTime() { return globalLogic.getTime(); }

void AttentionSystemLogic::update() {
  frame = lang::wrapAdd(frame, 1);
  // The counter is raised before this test, so from 0 the first tick falls on the 20th call. The
  // restart comes after it, so the step at FRAME_RESTART still ticks and the next tick follows 20
  // steps later.
  if (frame % TICK_STEPS != 0) return;
  if (frame >= FRAME_RESTART) frame = 0;
  tick();
}

void AttentionSystemLogic::tick() {
  if (!heldInvitation || !isActive()) return;
  // Read once for the whole tick: the logic's time moves only between
  // steps (its clock input and the step's end), never within one.
  const AppTime now = getTime();
  // Runs before the system state is read, so a pause begun during this update already keeps the
  // same tick from polling.
  heldInvitation->update(now);
  redeliverTimer->update();
  // Read in place: neither branch reads the state after it may change.
  const AttentionSystemState& state = store.systemState;
  if (state.is<AttentionSystemState::Enabled>()) {
    polling(now);
  } else if (getDisableExpireTime(state).ms() <= now.ms()) {
    // Reached only in a disabled state, which getDisableExpireTime() requires. The tick that ends
    // the pause does not poll; a check that fell due meanwhile waits for the next tick.
    changeSystemState(AttentionSystemState::Enabled{});
  }
  sendLogsIfNeeded(now);
}

// A booking waits for its random delay, then makes the first check; from then on the interval
// counts from the last check. Booked at 10000 with a delay of 500, the first check comes on the
// first tick at 10500 or later. A stopped state matches neither branch.
void AttentionSystemLogic::polling(AppTime now) {
  // Read in place: the interval is handed over by value before the check
  // books the next state.
  const AttentionPollingState& state = store.pollingState;
  if (const auto* booked = state.getIf<AttentionPollingState::Booked>()) {
    if (now.ms() - booked->bookedAt.ms() >= booked->delay.ms()) {
      doCheckIfNeeded("アテンションのポーリングが開始されました", booked->interval, now);
    }
  } else if (const auto* running = state.getIf<AttentionPollingState::Running>()) {
    if (now.ms() - running->lastCheck.ms() >= running->interval.ms()) {
      doCheckIfNeeded("アテンションのポーリングを行いました", running->interval, now);
    }
  }
}

void AttentionSystemLogic::doCheckIfNeeded(std::string_view text, TimeSpan interval, AppTime now) {
  if (canReciveAttentionByPolling()) {
    if (logging()) log(std::string(text));
    remote.attentionCheck();
  } else if (logging()) {
    log("アテンションのポーリングを試みましたが、アテンションが受け取れない状態なので中断しました");
  }
  // Set even when the check was refused, so a refusal also waits a whole interval before the next
  // attempt. This is also the step that turns a booking into running polling, carrying its
  // interval over.
  store.pollingState = AttentionPollingState::Running{interval, now};
}

bool AttentionSystemLogic::isBattleScene() {
  const SceneKind* scene = host.currentSceneKind();
  return scene != nullptr && isBattle(*scene);
}

bool AttentionSystemLogic::canReciveAttentionByPolling() {
  if (!store.systemState.is<AttentionSystemState::Enabled>() || store.pollingState.is<AttentionPollingState::Stop>() ||
      !host.isMainLoop()) {
    return false;
  }
  // In battle the player's option alone decides, whatever invitation is held. Elsewhere a held
  // invitation blocks further checks unless it is still unopened.
  if (isBattleScene()) return host.attentionEnableInBattle();
  if (store.multi.isNone()) return true;
  return store.multi.get().state == data::MultiAttentionState::Unopened;
}

double AttentionSystemLogic::getRandomPollingDelayTime(bool battle) {
  const auto range = config->getPollingStartDelayRange(battle);
  const double u = static_cast<double>(host.randomUInt());
  // Dividing by 2^32 maps the draw to 0 up to but not including 1: for a range of 1000 to 3000, a
  // draw of 2147483648 gives 2000. The test on the next line turns a negative or NaN delay into 0.
  const double delay = range.min + u / 4294967296.0 * (range.max - range.min);
  return delay > 0 ? delay : 0;
}

void AttentionSystemLogic::startPolling(const SceneKind& scene) {
  if (!isActive() || !config->isSceneReceivableAttention(scene)) return;
  // An open co-op room ends polling even in a scene that could receive invitations.
  if (host.isInCooperationRoom()) {
    stopPolling();
    return;
  }
  const bool battle = isBattle(scene);
  // Leaves the polling state alone: a booking carried over from the previous scene stays, and
  // canReciveAttentionByPolling() refuses its checks in battle while the option is off.
  if (battle && !host.attentionEnableInBattle()) return;
  // Polling that survived a change between two receivable scenes goes on with its old delay and
  // interval; the battle or non-battle values are chosen only when booking from the stopped state.
  if (!store.pollingState.is<AttentionPollingState::Stop>()) {
    log("ポーリング開始指示がありましたが、すでにポーリング実行中のため無視しました。");
    return;
  }
  const double delay = getRandomPollingDelayTime(battle);
  const double interval = config->getPollingInterval(battle);
  store.pollingState = AttentionPollingState::Booked{TimeSpan::make(delay), storedInterval(interval), getTime()};
  // No settings block has given an interval yet: the booking checks once
  // and polls no further, which the line says in place of a number.
  const std::string every = std::isnan(interval) ? std::string("未設定のため初回のみ")
                                                 : lang::numberToText(interval) + "msec";
  log("アテンションのポーリングを開始しました (開始までのディレイ: " + lang::numberToText(delay) +
      "msec, ポーリング間隔: " + every + ")");
}

void AttentionSystemLogic::stopPolling() {
  if (store.pollingState.is<AttentionPollingState::Stop>()) return;
  store.pollingState = AttentionPollingState::Stop{};
  log("アテンションのポーリングが停止されました");
}

const AttentionPollingState& AttentionSystemLogic::getPollingState() const { return store.pollingState; }

void AttentionSystemLogic::notifyTransitionStarting(const lang::Option<SceneKind>& next) {
  if (!isActive()) return;
  // Only a known next scene that may receive invitations keeps polling alive; a transition without
  // a next scene stops it.
  if (next.isSome() && config->isSceneReceivableAttention(next.get())) return;
  stopPolling();
}

void AttentionSystemLogic::notifyTransitionFinished(const SceneKind& scene) { startPolling(scene); }

void AttentionSystemLogic::notifyAttentionEnableInBattleOptionChanged(bool enabled) {
  // Copied: the polling's start tells its listeners, who may change scenes.
  const SceneKind* current = host.currentSceneKind();
  if (current == nullptr || !isBattle(*current)) return;
  const SceneKind scene = *current;
  const bool stopped = store.pollingState.is<AttentionPollingState::Stop>();
  // The option matters only when it disagrees with the polling state; the two agreeing cases need
  // no action. startPolling() applies its own guards again and draws a new delay.
  if (stopped && enabled) {
    startPolling(scene);
  } else if (!stopped && !enabled) {
    stopPolling();
  }
}

void AttentionSystemLogic::processInput(const AttentionInput& input) {
  // While the system is inactive the input is dropped, not queued, and that includes plain notes.
  if (!isActive() || !heldInvitation) return;
  if (const auto* receive = input.getIf<AttentionInput::ReceiveMulti>()) {
    // The host's entry time is checked first: a bad one leaves everything
    // as it was.
    const AppTime hostEntryTime = AppTime::make(receive->p3.seconds * 1000);
    const AppTime expireTime = AppTime::make(getTime().ms() + config->getMultiAttentionLifetime());
    // Cleared only when nothing is held, so a further receive during a held invitation does not
    // restart its display animation.
    if (!heldInvitation->hasAttention()) displayStartTime = lang::None;
    heldInvitation->receive(receive->p0, receive->p1, receive->p2, expireTime, hostEntryTime);
  } else if (const auto* enter = input.getIf<AttentionInput::EnterRoom>()) {
    // An absent key counts as a different room: a held invitation is then declined, just as for a
    // key that does not match. With nothing held and no match, nothing happens.
    if (enter->value.isSome() && heldInvitation->isKeyEqual(enter->value.get().value)) {
      heldInvitation->enter();
    } else if (heldInvitation->hasAttention()) {
      log("保持しているアテンションと別のルームに入ったため、アテンションを辞退します。");
      heldInvitation->decline();
    }
  } else if (const auto* ended = input.getIf<AttentionInput::AnyQuestEnded>()) {
    if (ended->value.isSome() && heldInvitation->isKeyEqual(ended->value.get().value)) heldInvitation->finish();
  } else if (const auto* failed = input.getIf<AttentionInput::IgnorableRemoteError>()) {
    // The error pointer may be null; the log then carries an empty message and the pause still
    // begins.
    const std::string message = failed->value ? failed->value->getDisplayMessage(true) : std::string();
    log("アテンションの受信チェックで通信エラーが発生しましたが、Logicには伝えず無視しました。 エラーメッセージ: " + message);
    pauseForRemoteError();
  } else if (const auto* noteInput = input.getIf<AttentionInput::Note>()) {
    note.log(noteInput->value);
  }
}

void AttentionSystemLogic::notifyRemoteError(const ::vavuzav::context::remote::RemoteError&) {
  if (!isActive()) return;
  pauseForRemoteError();
}

void AttentionSystemLogic::pauseForRemoteError() {
  // The end is fixed as a point in time now: at 100000 with a duration of 60000, the pause runs to
  // 160000, and tick() compares its own time with that.
  changeSystemState(AttentionSystemState::DisabledByRemoteError{
      AppTime::make(getTime().ms() + config->getDisableDurationWhenRemoteError())});
}

void AttentionSystemLogic::startFinishAttentionCooldown() {
  log("アテンションが正常終了したためアテンションシステムをしばらく停止します。");
  changeSystemState(AttentionSystemState::DisabledByFinished{
      AppTime::make(getTime().ms() + config->getDisableDurationWhenFinishAttention())});
}

void AttentionSystemLogic::startDisconnectCooldown(bool intentional) {
  const double pause = intentional ? config->getDisableDurationWhenIntentDisconnect()
                                   : config->getDisableDurationWhenUnintentDisconnect();
  const AppTime end = AppTime::make(getTime().ms() + pause);
  log("アテンションのクエスト中に通信切断したためアテンションシステムをしばらく停止します。");
  changeSystemState(AttentionSystemState::DisabledByDisconnect{end});
}

// Throws for the enabled state, which has no end time. tick() and changeSystemState() rule that
// state out before they call.
AppTime AttentionSystemLogic::getDisableExpireTime(const AttentionSystemState& state) {
  if (const auto* s = state.getIf<AttentionSystemState::DisabledByFinished>()) return s->value;
  if (const auto* s = state.getIf<AttentionSystemState::DisabledByManyDeclineOrExpire>()) return s->value;
  if (const auto* s = state.getIf<AttentionSystemState::DisabledByDisconnect>()) return s->value;
  if (const auto* s = state.getIf<AttentionSystemState::DisabledByRemoteError>()) return s->value;
  throw error::ClientError(NO_DISABLE_EXPIRE_TIME, "无法在关注系统有效状态下使用 getDisableExpireTime() 。");
}

void AttentionSystemLogic::changeSystemState(const AttentionSystemState& next) {
  // Copied because the old state is still written to the log after the store has been overwritten.
  const AttentionSystemState current = store.systemState;
  if (next == current) {
    log("アテンションシステムの状態変更: 状態が同一のため無視します[" + next.toString() + "]");
    return;
  }
  // Between two pauses the later end wins: with a pause to 50000 running, one to 30000 is ignored
  // and one to 70000 replaces it. A change to enabled skips this test, so it can end a pause
  // early.
  if (!current.is<AttentionSystemState::Enabled>() && !next.is<AttentionSystemState::Enabled>() &&
      getDisableExpireTime(next).ms() < getDisableExpireTime(current).ms()) {
    log("アテンションシステムの状態変更: 新しい状態の無効期間が元より短いため無視します[" + current.toString() + " > " +
        next.toString() + "]");
    return;
  }
  store.systemState = next;
  log("アテンションシステムの状態変更: " + current.toString() + " → " + next.toString());
}

void AttentionSystemLogic::startDisplay() {
  // Only the first call sets the time, so repeated calls while the invitation is on screen do not
  // prolong the animation. processInput() clears it when a new invitation arrives with none held.
  if (displayStartTime.isNone()) displayStartTime = lang::Some(getTime());
}

multi::MultiAttentionLogic* AttentionSystemLogic::getAttention() {
  // Gives null before run(), while inactive, or when the held invitation is not viewable. The
  // object stays owned by this class.
  if (!heldInvitation || !isActive()) return nullptr;
  return heldInvitation->isViewable() ? heldInvitation.get() : nullptr;
}

AttentionState AttentionSystemLogic::getAttentionState() {
  multi::MultiAttentionLogic* shown = getAttention();
  if (shown == nullptr) return AttentionState::Disabled;
  // A display that has not begun reports enabled, not receiving.
  if (shown->isOpened() || displayStartTime.isNone()) return AttentionState::Enabled;
  // The comparison is strict: with a start at 10000 and an animation time of 3000, the state is
  // still receiving at 13000 and enabled after it.
  if (getTime().ms() - displayStartTime.get().ms() > config->getAttentionAnimationTime()) return AttentionState::Enabled;
  return AttentionState::Receiving;
}

multi::MultiAttentionLogic* AttentionSystemLogic::getMultiAttentionOptionByKey(const std::string& key) {
  // Tests neither activity nor viewability, unlike getAttention(), so an invitation can be found
  // by key even when it may not be shown.
  return heldInvitation && heldInvitation->isKeyEqual(key) ? heldInvitation.get() : nullptr;
}

multi::MultiAttentionLogic& AttentionSystemLogic::getMultiAttentionByKey(const std::string& key) {
  multi::MultiAttentionLogic* found = getMultiAttentionOptionByKey(key);
  if (found == nullptr) throw error::ClientError(NO_ATTENTION_WITH_KEY, "您所指定的AID不存在(key = " + key + ")");
  return *found;
}

lang::Option<std::string> AttentionSystemLogic::getKeyIfTargetQuest(
    const ::vavuzav::common::data::quest::id::QuestIdGroupKind& quest) {
  using Group = ::vavuzav::common::data::quest::id::QuestIdGroupKind;
  if (!quest.is<Group::Multi>()) return lang::None;
  // Nothing held raises the held invitation's own error.
  if (heldInvitation->getQuestId() == quest) return lang::Some(heldInvitation->getKey());
  return lang::None;
}

void AttentionSystemLogic::startRecruit(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& questId,
                                        const std::string& roomNumber) {
  redeliverTimer->start(questId, roomNumber);
}

void AttentionSystemLogic::stopRecruit() { redeliverTimer->stop(); }

void AttentionSystemLogic::restoreRoom(const ::vavuzav::online::room::CooperationRoomConnectionConfig& settings) {
  heldInvitation->restoreRoom(settings);
}

void AttentionSystemLogic::applyConfig(const ::vavuzav::remote::common::config::CommonResponseConfigInfo& block) {
  // Pauses and lifetimes are asked from the configuration when they are needed, but the polling
  // interval is copied into the booking. A block that arrives during polling therefore changes the
  // interval only after a stop and a new start.
  config->applyApiResponse(block);
}

void AttentionSystemLogic::log(const std::string& text) {
  note.log(text);
  logDispatcher.execute(text);
}

// Lets a caller skip building a text that neither the note nor a listener would take;
// doCheckIfNeeded() asks it before both of its lines.
bool AttentionSystemLogic::logging() { return note.display() || !logDispatcher.empty(); }

}  // namespace vavuzav::context::attention
