#pragma once
// The publisher channel: logs the player in through the publisher SDK and
// then the game server's channel endpoints, sends the minors' login for a
// supervised account and checks its play time in the game, sends heartbeats
// when the server asks for them, and handles the SDK's logout, quit and
// push client id, and the window closing.
//
// A login callback that is not JSON counts as a failed login (its text is
// never logged: it carries the login token); missing device information is
// sent as "none" in all six members, as the request headers do. `dispose`
// detaches the SDK listeners and the closing listener, so a channel of an
// earlier top object no longer reacts.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/channels/ChannelSDKImpl.hpp"
#include "vavuzav/channels/ChannelScenes.hpp"
#include "vavuzav/channels/kestrun/KestrunChannelRemote.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::channels::kestrun {

class ChannelKestrunSDK : public ChannelSDKImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.channels.kestrun.ChannelKestrunSDK";
  static constexpr std::string_view LOGIN_PATH = "channels/channel_kestrun/kestrun_login";
  static constexpr std::string_view LOGIN_REPORT_PATH = "channels/channel_kestrun/kestrun_antiaddiction_login";
  static constexpr std::string_view LOGOUT_REPORT_PATH = "channels/channel_kestrun/kestrun_antiaddiction_logout";
  static constexpr std::string_view HEARTBEAT_PATH = "channels/channel_kestrun/kestrun_update";
  static constexpr double HEART_SEND_INTERVAL = 240;

  static constexpr std::string_view INIT_FAILED_TEXT = "Android SDK初始化失败，请重启游戏";
  static constexpr std::string_view LOGIN_FAILED_TEXT = "登录失败：";
  static constexpr std::string_view REPORT_FAILED_TEXT = "登录上报失败: ";
  static constexpr std::string_view DIALOG_TITLE = "注意";
  static constexpr lang::Int DIALOG_TEXT_SIZE = 40;
  static constexpr std::string_view ASSET_DELETE = "assetDelete";

  struct Wiring {
    std::shared_ptr<KestrunChannelRemote> remote;
    // The current logic scene: the dialogs in the game and the way back to
    // the title scene.
    std::shared_ptr<ChannelLogicScenes> scenes;
    platform::runtime::ApplicationEvents* application = nullptr;
    std::shared_ptr<const lang::Clock> clock;
    // The live configuration (its menuOperation).
    config::core::DevConfig* config = nullptr;
    // Keeps the push client id as the misc data's device token.
    std::function<void(const std::string& token)> storeDeviceToken;
    // Restarts the whole client (no error messages, no replay log, the
    // build's configuration).
    std::function<void()> restartClient;
  };

  explicit ChannelKestrunSDK(Wiring wiring);
  ~ChannelKestrunSDK() override;
  ChannelKestrunSDK(const ChannelKestrunSDK&) = delete;
  ChannelKestrunSDK& operator=(const ChannelKestrunSDK&) = delete;

  void sdkInit(const std::string& initText, Action onReady) override;
  void reset(std::shared_ptr<ChannelTitleScene> titleScene) override;
  void sdKAgreePrivacyComplete(TextAction onAgreed) override;
  void sdkLogin(TextAction onLoginDone) override;
  void sdkLoginManual(TextAction onLoginDone) override { sdkLogin(std::move(onLoginDone)); }
  bool isSDKLoginOk() const override { return sdkLoginOk_; }
  void startLoginServer(TextAction onServerLoginDone) override;
  bool isServerloginResponsed() const override { return isServerLoginResponsed_; }
  lang::Option<registry::ValueTree> getResponeLoginData() const override { return responseLoginData_; }
  lang::Option<registry::ValueTree> getResponeLoginReportData() const override { return responseLoginReportData_; }
  std::string getLoginReportPath() const override { return std::string(LOGIN_REPORT_PATH); }
  std::string getLogoutReportPath() const override { return std::string(LOGOUT_REPORT_PATH); }
  void enterGame() override;
  void update(double nowSeconds) override;
  bool isRealSDK() const override { return true; }
  void dispose() override;

  double lastOperationTime() const noexcept { return lastOperationTime_; }

 private:
  double now() const;
  void onInitCallBack(const std::string& text);
  void onLoginCallBack(const std::string& text);
  void onLogoutCallBack();
  void onQuitCallBack();
  void onApplicationClosing();
  void onReceiveClientIdCallBack(const std::string& text);
  void sendLoginServer(const registry::ValueTree& login);
  void onLoginServerSuccess(const std::string& userId, const registry::ValueTree& response);
  void startLoginReport(const std::string& userId);
  void loginReportSuccessHandler(const registry::ValueTree& response);
  bool checkLoginReport();
  void setLoginServerCompleteHandler();
  void updateGame();
  void updateHeartbeat();
  void showOKDialog(bool inGame, const std::string& text, std::function<void()> onOk);
  void showInstantMessage(const std::string& text);
  void errorHandler();
  std::string loginUserId() const;
  // The callback's text as a record: none when empty or not a JSON object.
  lang::Option<registry::ValueTree> readCallback(const std::string& text);

  Wiring w_;
  // Answers arriving after the channel is gone find this expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::shared_ptr<ChannelTitleScene> titleScene_;
  bool sdkLoginOk_ = false;
  std::string loginCallbackString_;
  lang::Option<registry::ValueTree> responseLoginData_;
  lang::Option<registry::ValueTree> responseLoginReportData_;
  bool isServerLoginResponsed_ = true;
  Action onInitCompleteHander_;
  TextAction onLoginCompleteHandler_;
  TextAction onStartLoginServerCompleteHandler_;
  TextAction onKestrunSdkAgreePrivacyCompleteHandler_;
  std::set<lang::Int> okCancelDialogInterruptMap_;
  bool isInEnterGameInterrupt_ = false;
  double getLoginReportTime_ = 0;
  double enterAppTime_ = 0;
  double lastOperationTime_ = 0;
  std::vector<std::uint64_t> sdkListeners_;
  lang::Option<std::uint64_t> closingListener_;
  jp::tenu::util::Note note_{std::vector<jp::tenu::util::NoteCategory>{}};
};

}  // namespace vavuzav::channels::kestrun
