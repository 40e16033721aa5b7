#pragma once
// The login channel without the publisher's SDK: every step succeeds at
// once with an empty user id and nothing is checked, so developer builds,
// the offline fake server and replays pass the title scene's login
// unchanged. The dummy always counts as logged in and as answered, and has
// no login data: the holder answers its own sdkLogin, and the idle watchdog
// treats the player as one without a minors' login report.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "vavuzav/channels/ChannelSDKImpl.hpp"

namespace vavuzav::channels::dummy {

class ChannelSDKDummy final : public ChannelSDKImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.channels.dummy.ChannelSDKDummy";

  ChannelSDKDummy() = default;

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
  void update(double) override {}
  bool isRealSDK() const override { return false; }
  void dispose() override {}

  const std::shared_ptr<ChannelTitleScene>& titleScene() const noexcept { return titleScene_; }

 private:
  std::shared_ptr<ChannelTitleScene> titleScene_;
  jp::tenu::util::Note note_{std::vector<jp::tenu::util::NoteCategory>{}};
};

}  // namespace vavuzav::channels::dummy
