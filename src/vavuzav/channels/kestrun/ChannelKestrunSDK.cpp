/*
 * Drives the login through the SDK wrapper and the game server, then watches play time and sends
 * heartbeats. The SDK's login callback is stored as text; startLoginServer parses it, sends the
 * server login and, for guests and minors, the minors' login, and only then calls the completion
 * handler. isServerLoginResponsed_ is the gate that keeps a second server login out while one is
 * running. enterGame arms the per-frame checks, and `reset` clears the login state for a new title
 * scene.
 */
#include "vavuzav/channels/kestrun/ChannelKestrunSDK.hpp"

#include <exception>
#include <utility>

#include "com/tovax/kestrunaar/CallBack.hpp"
#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "lang/SecretText.hpp"
#include "vavuzav/channels/kestrun/ChannelKestrunAntiAddiction.hpp"
#include "vavuzav/channels/kestrun/ChannelRecordTools.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::channels::kestrun {

using com::tovax::kestrunaar::CallBack;
using com::tovax::kestrunaar::KestrunSDKExtension;
using config::core::DevConfig;
using registry::NodeKind;
using registry::ValueTree;
using Tools = ChannelRecordTools;

namespace {

KestrunSDKExtension& sdk() { return KestrunSDKExtension::getInstance(); }

// The `data` member of an answer, copied; null when it has none.
ValueTree dataOf(const ValueTree& response) {
  const ValueTree* data = response.member("data");
  return data ? *data : ValueTree();
}

}  // namespace

ChannelKestrunSDK::ChannelKestrunSDK(Wiring wiring) : w_(std::move(wiring)) {}

ChannelKestrunSDK::~ChannelKestrunSDK() { dispose(); }

// Seconds since the clock's start; the time stamps here use this scale, with zero meaning not set.
double ChannelKestrunSDK::now() const { return w_.clock->sinceStartMs() / 1000; }

void ChannelKestrunSDK::sdkInit(const std::string& initText, Action onReady) {
  onInitCompleteHander_ = std::move(onReady);
  sdkLoginOk_ = false;
  note_.log("[channel] kestrun sdk init...");
  if (w_.application) {
    // A repeated init replaces the closing listener, so that one closing event does not run the
    // handler twice.
    if (const auto* id = closingListener_.getIf()) w_.application->removeListener(*id);
    closingListener_ = lang::Some(w_.application->addClosingListener([this] { onApplicationClosing(); }));
  }
  auto& ext = sdk();
  // These four are attached before ext.init, so an answer given during that call is still heard.
  sdkListeners_.push_back(
      ext.addEventListener(CallBack::INITCALLBACK, [this](const CallBack& e) { onInitCallBack(e.callBackString); }));
  sdkListeners_.push_back(
      ext.addEventListener(CallBack::LOGINCALLBACK, [this](const CallBack& e) { onLoginCallBack(e.callBackString); }));
  sdkListeners_.push_back(ext.addEventListener(CallBack::LOGOUTCALLBACK, [this](const CallBack&) { onLogoutCallBack(); }));
  sdkListeners_.push_back(ext.addEventListener(CallBack::QUITCALLBACK, [this](const CallBack&) { onQuitCallBack(); }));
  ext.init(initText);
  ext.initGetui();
  sdkListeners_.push_back(ext.addEventListener(
      CallBack::RECEIVECLIENTIDBACK, [this](const CallBack& e) { onReceiveClientIdCallBack(e.callBackString); }));
}

void ChannelKestrunSDK::onInitCallBack(const std::string& text) {
  note_.log("[channel] kestrun sdk init complete");
  // Only the exact text "false" is a failure; any other text, even an empty one, runs onReady.
  if (text == "false") {
    // The player has to restart the game: onReady never comes.
    showInstantMessage(std::string(INIT_FAILED_TEXT));
    return;
  }
  if (onInitCompleteHander_) onInitCompleteHander_();
}

// The stored callback text and sdkLoginOk_ are left alone, so startLoginServer can run again on
// the same SDK login. Clearing the warning set lets the play-time warning appear once more.
void ChannelKestrunSDK::reset(std::shared_ptr<ChannelTitleScene> titleScene) {
  titleScene_ = std::move(titleScene);
  responseLoginData_ = lang::None;
  responseLoginReportData_ = lang::None;
  enterAppTime_ = 0;
  getLoginReportTime_ = 0;
  isInEnterGameInterrupt_ = false;
  okCancelDialogInterruptMap_.clear();
  // Opens the gate again, or a login still waiting for its answer would block the next one.
  isServerLoginResponsed_ = true;
}

void ChannelKestrunSDK::sdKAgreePrivacyComplete(TextAction onAgreed) {
  onKestrunSdkAgreePrivacyCompleteHandler_ = std::move(onAgreed);
  note_.log("[channel] kestrun sdk agree privarcy complete");
}

void ChannelKestrunSDK::sdkLogin(TextAction onLoginDone) {
  onLoginCompleteHandler_ = std::move(onLoginDone);
  note_.log("[channel] kestrun sdk login...");
  sdk().login();
}

// None stands for an empty text, broken JSON and JSON that is not an object, so callers have one
// failure case.
lang::Option<ValueTree> ChannelKestrunSDK::readCallback(const std::string& text) {
  if (text.empty()) return lang::None;
  try {
    ValueTree tree = registry::parseJson(text);
    if (tree.kind() != NodeKind::Object) return lang::None;
    return lang::Some(std::move(tree));
  } catch (const std::exception&) {
    // The text carries the login token: only the fact is logged.
    note_.log("[channel] kestrun sdk login callback is not JSON");
    return lang::None;
  }
}

// The token is stored for any readable record, whatever its status. Status "1" leaves sdkLoginOk_
// true and returns without calling the login handler; every other outcome clears the flag and
// calls it.
void ChannelKestrunSDK::onLoginCallBack(const std::string& text) {
  note_.log("[channel] kestrun sdk login callback");
  loginCallbackString_ = text;
  sdkLoginOk_ = true;
  if (const auto record = readCallback(text); record.isSome()) {
    DevConfig::sdkLoginToken = lang::SecretText(Tools::readText(record.get(), {"token"}));
    if (Tools::readText(record.get(), {"status"}) == "1") return;
  }
  sdkLoginOk_ = false;
  if (onLoginCompleteHandler_) onLoginCompleteHandler_(loginUserId());
}

// The id comes from the server's login answer, not from the SDK's callback, so it is empty until
// that answer has been stored.
std::string ChannelKestrunSDK::loginUserId() const {
  const auto* data = responseLoginData_.getIf();
  return data ? Tools::readText(*data, {"userId"}) : "";
}

// A call while an earlier login is still running is dropped together with its handler. The handler
// is called only when the whole chain succeeds; the failure paths just reopen the gate.
void ChannelKestrunSDK::startLoginServer(TextAction onServerLoginDone) {
  if (!isServerLoginResponsed_) return;
  note_.log("[channel] startLoginServer");
  onStartLoginServerCompleteHandler_ = std::move(onServerLoginDone);
  isServerLoginResponsed_ = false;
  const auto record = readCallback(loginCallbackString_);
  // Covers both a login callback that never came, since the stored text is then empty, and one the
  // SDK marked as refused.
  if (record.isNone() || Tools::readText(record.get(), {"status"}) != "1") {
    isServerLoginResponsed_ = true;
    return;
  }
  sendLoginServer(record.get());
}

void ChannelKestrunSDK::sendLoginServer(const ValueTree& login) {
  remote::request::KestrunLoginRequest request;
  const std::string userId = Tools::readText(login, {"userId"});
  request.userId = userId;
  request.game = Tools::readText(login, {"game"});
  request.channelNo = Tools::readText(login, {"channelNo"});
  request.token = Tools::readText(login, {"token"});
  request.media = DevConfig::getRealMedia();
  lang::Option<ValueTree> device;
  if (const auto text = sdk().getDeviceInfo("1"); text.isSome()) {
    try {
      device = lang::Some(registry::parseJson(text.get()));
    } catch (const std::exception&) {
      // Unreadable device information is treated as none at all, so it cannot stop the login.
      device = lang::None;
    }
  }
  // Without device information every member goes as "none", as the request
  // headers send it.
  auto member = [&device](std::string_view name) {
    // "none" is used only when the whole record is missing; a record that lacks one member sends
    // what readText gives for it.
    const auto* d = device.getIf();
    return d ? Tools::readText(*d, {name}) : std::string("none");
  };
  request.imei = member("imei");
  request.androidId = member("androidId");
  request.oaid = member("oaid");
  request.mac = member("mac");
  request.terminInfo = member("terminInfo");
  request.osVer = member("osVer");
  // The answer can come after the channel is destroyed; the weak pointer is tested before `this`
  // is used.
  std::weak_ptr<int> alive = alive_;
  w_.remote->sendLogin(
      userId, request,
      [this, alive, userId](const ValueTree& response) {
        if (!alive.expired()) onLoginServerSuccess(userId, response);
      },
      [this, alive] {
        if (!alive.expired()) errorHandler();
      });
}

void ChannelKestrunSDK::onLoginServerSuccess(const std::string& userId, const ValueTree& response) {
  note_.log("[channel] kestrun sdk login server complete");
  // Stored before the status check, so the data of a refused login also stays until the next
  // answer or `reset`. The record has two levels: status, msg and userId lie directly in it, while
  // isGuest, auth, age and idCard lie under a further `data`.
  responseLoginData_ = lang::Some(dataOf(response));
  const ValueTree& data = responseLoginData_.get();
  if (Tools::readText(data, {"status"}) != "success") {
    note_.log("[channel] kestrun sdk login server failed");
    isServerLoginResponsed_ = true;
    showInstantMessage(std::string(LOGIN_FAILED_TEXT) + Tools::readText(data, {"msg"}));
    return;
  }
  note_.log("[channel] kestrun sdk login server success, start report");
  startLoginReport(userId);
}

void ChannelKestrunSDK::startLoginReport(const std::string& userId) {
  const ValueTree& data = responseLoginData_.get();
  // A registered player with auth 1 needs no minors' login. No report data or report time is set
  // on this path, so updateGame has nothing to measure for such a player.
  if (Tools::readInt(data, {"data", "isGuest"}) == 0 && Tools::readInt(data, {"data", "auth"}) == 1) {
    setLoginServerCompleteHandler();
    return;
  }
  note_.log("[channel] kestrun sdk login report...");
  remote::request::KestrunAntiaddictionLoginRequest request;
  request.idCard = Tools::readText(data, {"data", "idCard"});
  request.age = Tools::readInt(data, {"data", "age"});
  // The guest flag itself is sent as isFast: 1 for a guest, 0 for a registered minor.
  request.isFast = Tools::readInt(data, {"data", "isGuest"});
  std::weak_ptr<int> alive = alive_;
  w_.remote->sendLoginReport(
      userId, request,
      [this, alive](const ValueTree& response) {
        if (!alive.expired()) loginReportSuccessHandler(response);
      },
      [this, alive] {
        if (!alive.expired()) errorHandler();
      });
}

void ChannelKestrunSDK::loginReportSuccessHandler(const ValueTree& response) {
  note_.log("[channel] kestrun sdk login report complete");
  responseLoginReportData_ = lang::Some(dataOf(response));
  // Must precede the verdict: a refused report has no usable times to judge.
  if (!checkLoginReport()) {
    isServerLoginResponsed_ = true;
    return;
  }
  // The zero point for updateGame, which adds the seconds since this moment to the server's
  // onlineTime.
  getLoginReportTime_ = now();
  const GameTimeVerdict verdict =
      ChannelKestrunAntiAddiction::updateGameTime(0, responseLoginData_, responseLoginReportData_);
  if (verdict.run) {
    if (verdict.tip.empty()) {
      setLoginServerCompleteHandler();
      return;
    }
    // Marks the warning as shown, so updateGame does not repeat it in the game. The gate stays
    // closed until the player presses OK, which completes the login.
    okCancelDialogInterruptMap_.insert(verdict.id);
    showOKDialog(false, verdict.tip, [this] { setLoginServerCompleteHandler(); });
    return;
  }
  // The player may not play now: the gate opens for another try, but the completion handler is not
  // called.
  isServerLoginResponsed_ = true;
  showOKDialog(false, verdict.tip, [] {});
}

// Here status 0 means success, unlike the login answer's text "success".
bool ChannelKestrunSDK::checkLoginReport() {
  const ValueTree& report = responseLoginReportData_.get();
  if (Tools::readInt(report, {"status"}) != 0) {
    note_.log("[channel] kestrun sdk login report failed msg:");
    showInstantMessage(std::string(REPORT_FAILED_TEXT) + Tools::readText(report, {"message"}));
    return false;
  }
  const lang::Int onlineTime = Tools::readInt(report, {"data", "onlineTime"});
  const lang::Int limitTime = Tools::readInt(report, {"data", "limitTime"});
  const lang::Int usableTime = Tools::readInt(report, {"data", "usableTime"});
  // An onlineTime of 3000, a limitTime of 3600 and a usableTime of 61 pass; a usableTime of 60
  // does not, nor does an onlineTime equal to the limit.
  if (onlineTime >= limitTime || usableTime <= 60) {
    note_.log("[channel] kestrun sdk login report failed:");
    return false;
  }
  return true;
}

void ChannelKestrunSDK::setLoginServerCompleteHandler() {
  // The gate opens before the handler runs, so the handler itself may start another server login.
  isServerLoginResponsed_ = true;
  if (onStartLoginServerCompleteHandler_) onStartLoginServerCompleteHandler_(loginUserId());
}

void ChannelKestrunSDK::errorHandler() {
  note_.log("[channel] kestrun sdk login server error");
  isServerLoginResponsed_ = true;
}

// Setting enterAppTime_ arms the play-time check, and the first heartbeat falls due one interval
// after this call.
void ChannelKestrunSDK::enterGame() {
  enterAppTime_ = now();
  lastOperationTime_ = enterAppTime_;
}

// The holder's time is not used; both checks read now(), the scale of their stamps.
void ChannelKestrunSDK::update(double) {
  updateGame();
  updateHeartbeat();
}

void ChannelKestrunSDK::updateGame() {
  // Needs both the entry into the game and an accepted minors' login; either stamp at zero turns
  // the check off.
  if (!(enterAppTime_ > 0 && getLoginReportTime_ > 0)) return;
  // A dialog is already open, or the player is being logged out; without this test a new dialog
  // would open every frame.
  if (isInEnterGameInterrupt_) return;
  const lang::Int elapsed = lang::toInt(now() - getLoginReportTime_);
  // Until a whole second has passed, the verdict would be the one already given at login.
  if (elapsed <= 0) return;
  const GameTimeVerdict verdict =
      ChannelKestrunAntiAddiction::updateGameTime(elapsed, responseLoginData_, responseLoginReportData_);
  if (verdict.run) {
    // The warning verdict comes back on each frame of its 300 s, so its id is remembered and only
    // the first one opens a dialog.
    if (verdict.tip.empty() || okCancelDialogInterruptMap_.count(verdict.id) > 0) return;
    isInEnterGameInterrupt_ = true;
    okCancelDialogInterruptMap_.insert(verdict.id);
    showOKDialog(true, verdict.tip, [this] { isInEnterGameInterrupt_ = false; });
    return;
  }
  // The OK handler does not clear this flag, so the stop dialog opens once and no further check
  // runs until `reset`. OK logs out through the SDK, whose logout callback then leads back to the
  // title scene.
  isInEnterGameInterrupt_ = true;
  showOKDialog(true, verdict.tip, [this] {
    note_.log("report user time is over, logout");
    sdk().logout();
  });
}

void ChannelKestrunSDK::updateHeartbeat() {
  const auto* data = responseLoginData_.getIf();
  // The server decides in its login answer whether heartbeats are wanted; this flag lies at the
  // record's first level.
  if (!data || !Tools::readBool(*data, {"online_server_check"})) return;
  const double t = now();
  if (!(lastOperationTime_ > 0 && t - lastOperationTime_ > HEART_SEND_INTERVAL)) return;
  // Moved on before sending, so a failed heartbeat waits a full interval instead of being retried
  // every frame.
  lastOperationTime_ = t;
  remote::request::KestrunUpdateRequest request;
  request.userId = Tools::readText(*data, {"userId"});
  w_.remote->sendHeartbeat(request);
}

// The flag picks the target: the current logic scene in the game, the title scene during login.
// Without that target the dialog is dropped and onOk does not run.
void ChannelKestrunSDK::showOKDialog(bool inGame, const std::string& text, std::function<void()> onOk) {
  ChannelOkDialog dialog;
  dialog.title = std::string(DIALOG_TITLE);
  dialog.text = text;
  dialog.textColor = "Normal";
  dialog.textSize = DIALOG_TEXT_SIZE;
  dialog.alignments = {DialogTextAlign::Head, DialogTextAlign::Center};
  dialog.onOk = std::move(onOk);
  if (inGame) {
    if (w_.scenes) w_.scenes->openDialog(dialog);
  } else if (titleScene_) {
    titleScene_->openDialog(dialog);
  }
}

void ChannelKestrunSDK::showInstantMessage(const std::string& text) {
  if (titleScene_) titleScene_->showInstantMessage(text, InstantMessagePosition::Center);
}

// The logout has two endings: a pending asset deletion restarts the client, any other logout goes
// to the title scene. Token and login flag are cleared first for both.
void ChannelKestrunSDK::onLogoutCallBack() {
  note_.log("[channel] kestrun sdk logout complete");
  DevConfig::sdkLoginToken = lang::SecretText("");
  sdkLoginOk_ = false;
  if (w_.config && w_.config->menuOperation == ASSET_DELETE) {
    // Cleared before the restart, so that a later logout is not taken for another asset deletion.
    w_.config->menuOperation = "";
    // Copied so that the delayed call does not need the channel, which may be gone by then.
    auto restart = w_.restartClient;
    jp::tenu::util::Delay::delay(
        [restart] {
          if (restart) restart();
        },
        0);
    return;
  }
  if (w_.scenes) w_.scenes->gotoTitleScene();
}

void ChannelKestrunSDK::onQuitCallBack() {
  if (w_.application) w_.application->exit(0);
}

void ChannelKestrunSDK::onApplicationClosing() {
  // Detached before quit(), so a further closing event does not ask the SDK to quit again. The
  // exit itself follows in onQuitCallBack, when the SDK has answered.
  if (const auto* id = closingListener_.getIf(); id && w_.application) w_.application->removeListener(*id);
  closingListener_ = lang::None;
  note_.log("application closing...logout report...");
  sdk().quit();
}

void ChannelKestrunSDK::onReceiveClientIdCallBack(const std::string& text) {
  if (w_.storeDeviceToken) w_.storeDeviceToken(text);
}

// May run more than once, as the destructor calls it too: the id list and the closing listener are
// emptied, so a second run detaches nothing.
void ChannelKestrunSDK::dispose() {
  // Without a wrapper (released at the end of the process) there is nothing
  // left to detach from.
  if (auto* ext = KestrunSDKExtension::existingInstance()) {
    for (auto id : sdkListeners_) ext->removeEventListener(id);
  }
  sdkListeners_.clear();
  if (const auto* id = closingListener_.getIf(); id && w_.application) w_.application->removeListener(*id);
  closingListener_ = lang::None;
}

}  // namespace vavuzav::channels::kestrun
