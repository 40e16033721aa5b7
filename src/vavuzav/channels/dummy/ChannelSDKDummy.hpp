#pragma once
// The login channel without the publisher's SDK: every step succeeds at
// once with an empty user id and nothing is checked, so developer builds,
// the offline fake server and replays pass the title scene's login
// unchanged. The dummy always counts as logged in and as answered, and has
// no login data: the holder answers its own sdkLogin, and the idle watchdog
// treats the player as one without a minors' login report.
//
// A dummy made with a request port can run a test connection (switched on
// by setTestConnect; nothing in the channel does): the manual login sends
// the server's channel login and then the minors' login with the test
// account of the machine's settings, and from then on a heartbeat goes out
// at most once in any 30 s. Refusals show "登录失败：" and the reason on the
// title scene; failed requests go to the server client's own handling.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/Clock.hpp"
#include "lang/SecretText.hpp"
#include "vavuzav/channels/ChannelSDKImpl.hpp"
#include "vavuzav/channels/kestrun/KestrunChannelRemote.hpp"

namespace vavuzav::channels::dummy {

class ChannelSDKDummy final : public ChannelSDKImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.channels.dummy.ChannelSDKDummy";

  static constexpr double kHeartbeatInterval = 30;

  struct TestAccount {
    std::string userId;
    lang::SecretText token;
    lang::SecretText idCard;
    // The player id of the minors' login.
    std::string reportId;
    // From the settings dummy_channel_*.
    static TestAccount fromSettings();
  };

  // Without a port the channel cannot send, and the test connection stays off.
  ChannelSDKDummy() = default;
  ChannelSDKDummy(std::shared_ptr<kestrun::KestrunChannelRemote> remote, std::shared_ptr<const lang::Clock> clock,
                  TestAccount account);
  void setTestConnect(bool on) noexcept { testConnect_ = on; }

  void sdkInit(const std::string& initText, Action onReady) override;
  void reset(std::shared_ptr<ChannelTitleScene> titleScene) override { titleScene_ = std::move(titleScene); }
  void sdKAgreePrivacyComplete(TextAction onAgreed) override;
  void sdkLogin(TextAction onLoginDone) override;
  void sdkLoginManual(TextAction onLoginDone) override;
  bool isSDKLoginOk() const override { return true; }
  void startLoginServer(TextAction onServerLoginDone) override;
  bool isServerloginResponsed() const override { return true; }
  lang::Option<registry::ValueTree> getResponeLoginData() const override { return lang::None; }
  lang::Option<registry::ValueTree> getResponeLoginReportData() const override { return lang::None; }
  std::string getLoginReportPath() const override { return ""; }
  std::string getLogoutReportPath() const override { return ""; }
  void enterGame() override {}
  void update(double) override;
  bool isRealSDK() const override { return false; }
  void dispose() override {}

  const std::shared_ptr<ChannelTitleScene>& titleScene() const noexcept { return titleScene_; }

 private:
  bool testing() const noexcept { return testConnect_ && remote_ && clock_; }
  double now() const;
  void onTestLogin(const registry::ValueTree& response);
  void onTestReport(const registry::ValueTree& response);
  void showInstantMessage(const std::string& text);

  std::shared_ptr<ChannelTitleScene> titleScene_;
  std::shared_ptr<kestrun::KestrunChannelRemote> remote_;
  std::shared_ptr<const lang::Clock> clock_;
  TestAccount account_;
  bool testConnect_ = false;
  double overTime_ = kHeartbeatInterval;
  double lastOperationTime_ = 0;
  TextAction completeHandler_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  jp::tenu::util::Note note_{std::vector<jp::tenu::util::NoteCategory>{}};
};

}  // namespace vavuzav::channels::dummy
