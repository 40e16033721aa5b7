/*
 * Answers the login steps immediately with an empty user id, unless the test connection is on.
 * Then the manual login runs as a chain: sdkLoginManual sends the login, onTestLogin checks the
 * answer and sends the minors' login, and onTestReport calls the stored completion handler.
 * `update` sends heartbeats on the channel's own clock once that chain has been started. Both
 * answers are guarded by alive_, because they may arrive after the channel is gone.
 */
#include "vavuzav/channels/dummy/ChannelSDKDummy.hpp"

#include <utility>

#include "vavuzav/channels/kestrun/ChannelRecordTools.hpp"
#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::channels::dummy {

using kestrun::ChannelRecordTools;
using registry::ValueTree;

namespace {

// An answer without `data` gives a null tree, so the callers read their fields from it without a
// separate check.
ValueTree dataOf(const ValueTree& response) {
  const ValueTree* data = response.member("data");
  return data ? *data : ValueTree();
}

}  // namespace

ChannelSDKDummy::TestAccount ChannelSDKDummy::TestAccount::fromSettings() {
  using config::setting::SettingKey;
  const auto& settings = config::setting::Settings::current();
  return TestAccount{settings.text(SettingKey::DummyChannelUserId), settings.secret(SettingKey::DummyChannelToken),
                     settings.secret(SettingKey::DummyChannelIdCard), settings.text(SettingKey::DummyChannelReportId)};
}

ChannelSDKDummy::ChannelSDKDummy(std::shared_ptr<kestrun::KestrunChannelRemote> remote,
                                 std::shared_ptr<const lang::Clock> clock, TestAccount account)
    : remote_(std::move(remote)), clock_(std::move(clock)), account_(std::move(account)) {}

double ChannelSDKDummy::now() const { return clock_->sinceStartMs() / 1000; }

void ChannelSDKDummy::showInstantMessage(const std::string& text) {
  if (titleScene_) titleScene_->showInstantMessage(text, InstantMessagePosition::Center);
}

void ChannelSDKDummy::sdkInit(const std::string&, Action onReady) {
  note_.log("channel sdk dummy init ok");
  if (onReady) onReady();
}

void ChannelSDKDummy::sdKAgreePrivacyComplete(TextAction onAgreed) {
  if (onAgreed) onAgreed("");
}

void ChannelSDKDummy::sdkLogin(TextAction onLoginDone) {
  if (onLoginDone) onLoginDone("");
}

void ChannelSDKDummy::sdkLoginManual(TextAction onLoginDone) {
  note_.log("channel sdk dummy start...");
  note_.log("channel sdk dummy login complete");
  // Without the test connection the step ends here, and neither the stored handler nor the
  // heartbeat time is touched.
  if (!testing()) {
    if (onLoginDone) onLoginDone("");
    return;
  }
  remote::request::KestrunLoginRequest request;
  request.userId = account_.userId;
  request.game = "vt";
  request.channelNo = "1001";
  request.token = account_.token.reveal();
  // Kept for onTestReport, the last link of the chain; a refusal in either answer leaves it
  // uncalled.
  completeHandler_ = std::move(onLoginDone);
  // The heartbeat interval counts from the sending of the login, not from its acceptance.
  lastOperationTime_ = now();
  // The weak pointer expires with the channel, so the callbacks test it before they touch `this`.
  std::weak_ptr<int> alive = alive_;
  remote_->sendLogin(
      account_.userId, request,
      [this, alive](const ValueTree& response) {
        if (!alive.expired()) onTestLogin(response);
      },
      [] {});
}

void ChannelSDKDummy::onTestLogin(const ValueTree& response) {
  const ValueTree data = dataOf(response);
  // This answer reports success as the text "success", while the minors' login below reports it as
  // the number 0.
  if (ChannelRecordTools::readText(data, {"status"}) != "success") {
    showInstantMessage("登录失败：" + ChannelRecordTools::readText(data, {"msg"}));
    return;
  }
  remote::request::KestrunAntiaddictionLoginRequest request;
  request.idCard = account_.idCard.reveal();
  request.age = 1;
  request.isFast = 1;
  std::weak_ptr<int> alive = alive_;
  remote_->sendLoginReport(
      account_.reportId, request,
      [this, alive](const ValueTree& r) {
        if (!alive.expired()) onTestReport(r);
      },
      [] {});
}

void ChannelSDKDummy::onTestReport(const ValueTree& response) {
  const ValueTree data = dataOf(response);
  if (ChannelRecordTools::readInt(data, {"status"}) != 0) {
    showInstantMessage("登录失败：" + ChannelRecordTools::readText(data, {"message"}));
    return;
  }
  // Hands over the test account's user id, where the untested path hands over an empty text.
  if (completeHandler_) completeHandler_(account_.userId);
}

// The frame time passed in is ignored; now() is used so that it compares with the stamp set at
// login.
void ChannelSDKDummy::update(double) {
  if (!testing()) return;
  const double t = now();
  // With the last stamp at 10 s, 40 s sends nothing and 40.1 s sends and becomes the new stamp.
  // Zero means that no test login was started.
  if (!(lastOperationTime_ > 0 && t - lastOperationTime_ > overTime_)) return;
  lastOperationTime_ = t;
  remote::request::KestrunUpdateRequest request;
  request.userId = account_.userId;
  remote_->sendHeartbeat(request);
}

void ChannelSDKDummy::startLoginServer(TextAction onServerLoginDone) {
  if (onServerLoginDone) onServerLoginDone("");
}

}  // namespace vavuzav::channels::dummy
