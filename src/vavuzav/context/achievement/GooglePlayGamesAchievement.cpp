/*
 * Runs sign-in, progress loading, reports and id tokens over two extensions, the games kit and the
 * GoogleId wrapper, whose answers arrive as events. Sign-in, loading and token requests each park
 * their entrance or handler in a single member before calling out, and the matching event handler
 * takes it from there. Sign-in passes through both extensions in turn, the wrapper first and then
 * the kit, under one timeout. The wrapper and the kit's start state belong to the process, so each
 * object adds its own listeners in run() and removes them in dispose().
 */
#include "vavuzav/context/achievement/GooglePlayGamesAchievement.hpp"

#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/ane/GoogleIdAne.hpp"
#include "vavuzav/context/SectionCommand_/AchievementCommon.hpp"
#include "vavuzav/context/achievement/AchievementCommonInput.hpp"
#include "vavuzav/context/achievement/AchievementErrorKind.hpp"
#include "vavuzav/context/achievement/AchievementErrorTools.hpp"
#include "vavuzav/context/achievement/GetIdTokenInput.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/native/GameServicesKit.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::achievement {

using ane::GoogleIdEvent;
using native::GameServicesKit;
using platform::extension::ExtensionValue;
using platform::extension::StatusEvent;

namespace {

// What outlives one top object: the kit's start and the one sign-in
// extension wrapper of the process.
struct ClassState {
  // Becomes Initialized when the kit's status event arrives, and returns to Uninitialized only
  // through resetClassState().
  AchievementInitializeStateKind initializedState = AchievementInitializeStateKind::Uninitialized;
  std::shared_ptr<ane::GoogleIdAne> googleId;
  // Why the wrapper could not be made (the device lacks the extension).
  std::string googleIdMissing;
  // The kit context whose initialisation is listened to.
  std::weak_ptr<platform::extension::ExtensionContext> initializedKit;
  // Has meaning only together with initializedKit: it is the id that context gave out.
  std::uint64_t initializedListener = 0;
};

ClassState& classState() {
  static ClassState state;
  return state;
}

void listenToInitialization(const std::shared_ptr<platform::extension::ExtensionContext>& kit) {
  auto& s = classState();
  // Each new object calls this from run(), so the same kit must not gain a second listener. A kit
  // that has since been destroyed locks to null and counts as different.
  if (s.initializedKit.lock() == kit) return;
  if (const auto old = s.initializedKit.lock()) old->removeStatusListener(s.initializedListener);
  s.initializedKit = kit;
  // The callback captures no object and reaches the state through classState(), so it stays valid
  // after the object that registered it is disposed.
  s.initializedListener = kit->addStatusListener([](const StatusEvent& status) {
    if (status.code == GameServicesKit::kInitialized) {
      classState().initializedState = AchievementInitializeStateKind::Initialized;
    }
  });
}

std::string text(std::string_view v) { return std::string(v); }

}  // namespace

GooglePlayGamesAchievement::GooglePlayGamesAchievement(std::shared_ptr<platform::extension::ExtensionContext> kit,
                                                       std::string clientId)
    : kit_(std::move(kit)), clientId_(std::move(clientId)) {
  gear.addRunHandler([this] { run(); });
}

AchievementInitializeStateKind GooglePlayGamesAchievement::initializedState() { return classState().initializedState; }

void GooglePlayGamesAchievement::checkInitialized() {
  // Initializing is refused as well as Uninitialized.
  if (classState().initializedState != AchievementInitializeStateKind::Initialized) {
    throw error::ClientError(kUninitialized, text(kUninitializedText));
  }
}

void GooglePlayGamesAchievement::resetClassState() {
  auto& s = classState();
  // The listener and the wrapper are released before the state is overwritten, since the
  // assignment below loses the id and pointers needed to do it. Clearing googleIdMissing also lets
  // the next run() try to make the wrapper again.
  if (const auto kit = s.initializedKit.lock()) kit->removeStatusListener(s.initializedListener);
  if (s.googleId) s.googleId->dispose();
  s = ClassState{};
}

bool GooglePlayGamesAchievement::isSupported() {
  // Uses only what the constructor set, because Achievement asks this before run(). A missing or
  // disposed kit answers false without being called, and the service is asked about only if the
  // kit itself is supported.
  if (!kit_ || kit_->disposed()) return false;
  return kit_->call(GameServicesKit::kIsSupported).asBoolean() &&
         kit_->call(GameServicesKit::kIsServiceSupported,
                    {ExtensionValue::text(text(GameServicesKit::kGooglePlayGames))})
             .asBoolean();
}

void GooglePlayGamesAchievement::run() {
  note_ = std::make_unique<jp::tenu::util::Note>(std::vector<jp::tenu::util::NoteCategory>{NoteTag::Achievement});
  auto& s = classState();
  // A wrapper or a recorded reason means that the attempt was already made in this process, so
  // later objects do not repeat it.
  if (!s.googleId && s.googleIdMissing.empty()) {
    try {
      // Held locally until initialize() returns: if that throws, the shared state never holds a
      // half-started wrapper.
      auto googleId = std::make_shared<ane::GoogleIdAne>();
      googleId->initialize(clientId_);
      s.googleId = std::move(googleId);
    } catch (const lang::TextError& e) {
      s.googleIdMissing = e.what();
      note_->warning(std::string("GoogleId: ") + e.what());
    }
  }
  if (kit_) {
    listenToInitialization(kit_);
    // The kit sends every status to every listener, so each one filters by its own code. `code` is
    // kept as a view and must point to text that outlives the listener. The ids are collected for
    // dispose().
    auto on = [this](std::string_view code, std::function<void(const StatusEvent&)> handler) {
      kitListeners_.push_back(kit_->addStatusListener([code, handler = std::move(handler)](const StatusEvent& e) {
        if (e.code == code) handler(e);
      }));
    };
    on(GameServicesKit::kSignInSucceeded, [this](const StatusEvent&) { signInSucceededHandler(); });
    on(GameServicesKit::kSignInFailed, [this](const StatusEvent& e) { signInFailedHandler(e.level); });
    on(GameServicesKit::kAchievementsLoaded, [this](const StatusEvent&) { loadAchievementsSucceededHandler(); });
    on(GameServicesKit::kAchievementsError, [this](const StatusEvent& e) { loadAchievementsFailedHandler(e.level); });
  }
  if (s.googleId) {
    auto& g = *s.googleId;
    // These callbacks capture this object while the wrapper lives on in the process state, so the
    // ids must be kept for removal.
    googleIdListeners_ = {
        g.addEventListener(GoogleIdEvent::SIGN_IN_SUCCESS,
                           [this](const GoogleIdEvent&) { googleIdSignInSucceededHandler(); }),
        g.addEventListener(GoogleIdEvent::SIGN_IN_ERROR,
                           [this](const GoogleIdEvent& e) { googleIdSignInFailedHandler(e); }),
        g.addEventListener(GoogleIdEvent::GET_ID_TOKEN_SUCCESS,
                           [this](const GoogleIdEvent& e) { googleIdGetIdTokenSucceededHandler(e); }),
        g.addEventListener(GoogleIdEvent::GET_ID_TOKEN_ERROR,
                           [this](const GoogleIdEvent& e) { googleIdGetIdTokenFailedHandler(e); }),
    };
  }
  gear.disposeTask([this] { dispose(); });
}

void GooglePlayGamesAchievement::dispose() {
  // Stopped first, since the timer's callback also captures this object.
  resetTimeOutTimer();
  // The list has entries only if run() found a kit, so kit_ needs no null test here.
  for (const auto id : kitListeners_) kit_->removeStatusListener(id);
  kitListeners_.clear();
  // The wrapper may have been forgotten with the process's state.
  if (const auto& g = classState().googleId) {
    for (const auto id : googleIdListeners_) g->removeEventListener(id);
  }
  googleIdListeners_.clear();
}

// --- sign-in

void GooglePlayGamesAchievement::signIn(const input::HookEntrancePtr<SignInAchievementInput>& entrance) {
  // A later request takes the place of one still pending: its asker is
  // the one waiting now.
  signInDispatcher_ = entrance;
  // Stops the earlier request's timer, which would otherwise time out the new request too soon.
  resetTimeOutTimer();
  const auto& googleId = classState().googleId;
  if (!googleId) {
    note_->log("signIn: GoogleId: failed: " + classState().googleIdMissing);
    // Answers at once, through the entrance stored just above.
    finishSignIn(SignInAchievementInput::Failed);
    return;
  }
  // Started before the sign-in call, so that an answer arriving during the call finds the timer
  // and stops it.
  timeoutTimer_ = jp::tenu::util::Delay::delay([this] { timeoutTimer_outTimeHandelr(); }, kSignInTimeoutFrames);
  googleId->signIn();
}

void GooglePlayGamesAchievement::googleIdSignInSucceededHandler() {
  note_->log("signIn: GoogleId: succeeded");
  // Only half of the sign-in is done, so nothing is answered yet. The timer is left running and
  // its one span covers the kit's step too.
  kit_->call(GameServicesKit::kSignIn);
}

void GooglePlayGamesAchievement::googleIdSignInFailedHandler(const GoogleIdEvent& event) {
  note_->log("signIn: GoogleId: failed: " + std::to_string(event.statusCode) + ": " + event.message.getOr(""));
  // One status code is singled out as a connection failure; every other one becomes Failed.
  finishSignIn(event.statusCode == kGoogleIdConnectFailed ? SignInAchievementInput::ConnectFailed
                                                          : SignInAchievementInput::Failed);
}

void GooglePlayGamesAchievement::signInSucceededHandler() {
  note_->log("signIn: GameServices: succeeded");
  // Comes before the answer, so that whatever the caller does on Completed happens after this
  // call.
  kit_->call(GameServicesKit::kRegister);
  finishSignIn(SignInAchievementInput::Completed);
}

void GooglePlayGamesAchievement::signInFailedHandler(const std::string& eventType) {
  // The kit's message is fetched for the log alone; the outcome is chosen from the event's level,
  // passed in as eventType.
  const std::string message = kit_->call(GameServicesKit::kGetSignInFailureMessage).asText();
  note_->log("signIn: GoogleGames: failed: " + eventType + ": " + message);
  finishSignIn(eventType == GameServicesKit::kSignInFailedType ? SignInAchievementInput::ConnectFailed
                                                               : SignInAchievementInput::Failed);
}

void GooglePlayGamesAchievement::timeoutTimer_outTimeHandelr() {
  // After a timeout the entrance is gone, so a success or failure event that comes later is only
  // logged by finishSignIn().
  if (signInDispatcher_) {
    note_->log("signIn: timeout");
    finishSignIn(SignInAchievementInput::TimeOut);
    return;
  }
  note_->log("signIn: timeout(not signin)");
  resetTimeOutTimer();
}

// Every sign-in outcome ends here, whether success, failure or timeout. The timer stops in each
// case, and an outcome with no request waiting is logged and goes no further.
void GooglePlayGamesAchievement::finishSignIn(SignInAchievementInput outcome) {
  resetTimeOutTimer();
  if (!signInDispatcher_) {
    // The outcome's numeric value is the index into the name table, so the enumerators and the
    // names must keep the same order.
    const auto name = lang::EnumInfo<SignInAchievementInput>::kConstructors[static_cast<std::size_t>(outcome)];
    note_->log("finishSignIn: " + std::string(name) + ": 签名处理外的完成事件");
    return;
  }
  // Cleared first: whatever the outcome sets off finds nothing pending.
  const auto entrance = std::move(signInDispatcher_);
  signInDispatcher_ = nullptr;
  entrance->instant(outcome);
}

void GooglePlayGamesAchievement::resetTimeOutTimer() {
  // Having no timer is normal here, which lets callers reset without checking.
  if (!timeoutTimer_) return;
  // Stopped before the pointer is dropped, as this object has no other handle to stop it by.
  timeoutTimer_->stop();
  timeoutTimer_.reset();
}

// --- progress and reports

void GooglePlayGamesAchievement::loadAchievementProgress(ProgressHandler handler) {
  // Stored before the call so that an answer given during it finds the handler. There is one slot:
  // a load started while another is pending takes its place.
  loadAchievementsCompleteHandler_ = std::move(handler);
  kit_->call(GameServicesKit::kLoadAchievements);
}

void GooglePlayGamesAchievement::loadAchievementsSucceededHandler() {
  note_->log("loadAchievementProgress: succeeded");
  // The kit may announce loaded achievements when no one here is waiting; the list is then not
  // fetched.
  if (!loadAchievementsCompleteHandler_) return;
  const auto rows = records_->getAll();
  // The list is held here while its items are read: they live inside it.
  const ExtensionValue achievements = kit_->call(GameServicesKit::kGetAchievements);
  // Translates platform ids into master ids. If a row pairs "a1" with platform id "G1", an
  // unlocked item "G1" becomes {"a1", true}.
  std::vector<AchievementProgress> progress;
  for (const auto& achievement : achievements.items()) {
    const ExtensionValue* id = achievement.member("id");
    const ExtensionValue* state = achievement.member("state");
    const std::string platformId = id ? id->asText() : std::string();
    const AchievementRow* row = nullptr;
    for (const auto& r : rows) {
      if (r.googlePlayGamesAchievementId == platformId) {
        row = &r;
        break;
      }
    }
    // One id without a master row ends the whole load with this exception, and the handler is not
    // called with a partial list.
    if (!row) throw error::ClientError(kUnknownAchievement, text(kUnknownAchievementText) + platformId);
    // A missing state, one that is not a number, or any other number counts as not completed.
    const bool unlocked = state && state->isNumber() && state->asNumber() == GameServicesKit::kStateUnlocked;
    progress.push_back(AchievementProgress{row->id.value, unlocked});
  }
  // Taken out of the member before it runs, so the handler can start another load without having
  // its new handler erased.
  auto handler = std::move(loadAchievementsCompleteHandler_);
  loadAchievementsCompleteHandler_ = nullptr;
  handler(progress);
}

void GooglePlayGamesAchievement::loadAchievementsFailedHandler(const std::string& eventType) {
  note_->log("loadAchievementProgress: failed: " + eventType);
  if (!loadAchievementsCompleteHandler_) return;
  auto handler = std::move(loadAchievementsCompleteHandler_);
  loadAchievementsCompleteHandler_ = nullptr;
  // A failed load looks like a platform that holds nothing, so a synchronisation goes on and
  // reports every unlocked achievement.
  handler({});
}

void GooglePlayGamesAchievement::reportAchievement(const common::data::achievement::AchievementId& id,
                                                   std::function<void()> completed) {
  // Stays empty both when the id has no row and when its row has no Google id; the two cases are
  // treated alike below.
  std::string platformId;
  for (const auto& row : records_->getAll()) {
    if (row.id == id) {
      platformId = row.googlePlayGamesAchievementId;
      break;
    }
  }
  if (platformId.empty()) {
    // Nothing to tell the platform; a synchronisation still goes on.
    note_->warning("reportAchievement: no Google Play Games id: " + id.value);
  } else {
    kit_->call(GameServicesKit::kUnlockAchievement, {ExtensionValue::text(platformId)});
  }
  // Called right after the unlock request, without waiting for an event from the kit, so a
  // synchronisation moves to the next id at once. It is null for single reports from Achievement.
  if (completed) completed();
}

// --- the id token and the platform player

void GooglePlayGamesAchievement::getIdToken(const input::HookEntrancePtr<GetIdTokenInput>& entrance) {
  getIdTokenDispatcher_ = entrance;
  const auto& googleId = classState().googleId;
  if (!googleId) {
    note_->log("getIdToken: failed: 0: " + classState().googleIdMissing);
    // There is no status code to pass on, so 0 is used and the player sees the code "GPG0". The
    // error goes to the root logic, not through the entrance.
    sendError(AchievementErrorKind::GooglePlayGamesError{0, classState().googleIdMissing});
    return;
  }
  googleId->getIdToken();
}

void GooglePlayGamesAchievement::googleIdGetIdTokenSucceededHandler(const GoogleIdEvent& event) {
  note_->log("getIdToken: succeeded");
  // Emptied before the answer, so a new token request made in response keeps its own entrance.
  const auto entrance = std::move(getIdTokenDispatcher_);
  getIdTokenDispatcher_ = nullptr;
  if (!entrance) return;
  // A success event without a token still completes, with an empty string. The log line above
  // leaves the token out.
  const std::string token = event.idToken.isSome() ? event.idToken.get().reveal() : std::string();
  entrance->instant(GetIdTokenInput{GetIdTokenInput::Completed{token}});
}

void GooglePlayGamesAchievement::googleIdGetIdTokenFailedHandler(const GoogleIdEvent& event) {
  const std::string message = event.message.getOr("");
  note_->log("getIdToken: failed: " + std::to_string(event.statusCode) + ": " + message);
  // The request stays pending; the player is shown the error instead.
  sendError(AchievementErrorKind::GooglePlayGamesError{event.statusCode, message});
}

void GooglePlayGamesAchievement::sendError(const AchievementErrorKind& kind) {
  // Without a root dispatcher the error is dropped silently. Otherwise the kind is turned into the
  // player's error on the way: status 7 arrives with the code "GPG7".
  const auto root = hook_->dispatcher();
  if (!root) return;
  input::RootSend::instant(*root, SectionCommand_::AchievementCommon{
      AchievementCommonInput{AchievementCommonInput::Error{AchievementErrorTools::create(kind)}}});
}

lang::Option<std::string> GooglePlayGamesAchievement::getAccountId() {
  // Every way of having no player id gives None: no kit, a disposed kit, or a record whose "id" is
  // absent or not text.
  if (!kit_ || kit_->disposed()) return lang::None;
  // The record is held here while its member is read.
  const ExtensionValue player = kit_->call(GameServicesKit::kGetCurrentPlayer);
  const ExtensionValue* id = player.member("id");
  if (!id || !id->isText()) return lang::None;
  return lang::Some(id->asText());
}

}  // namespace vavuzav::context::achievement
