/*
 * Takes the place of a real SDK channel: most requests leave their name in a shared log, and
 * nothing completes by itself. The test keeps its own pointer to that log, so it can read the
 * requests and set the answers while other code owns the channel. Only the handler of sdkInit is
 * stored; the handlers of the login and privacy calls are dropped.
 */
#pragma once
// A channel of the tests: records what it is asked, answers what the test
// sets, and keeps the handlers it is given for the test to call.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/channels/ChannelSDKImpl.hpp"

namespace vztest {

class RecordingChannel final : public vavuzav::channels::ChannelSDKImpl {
 public:
  struct Log {
    std::vector<std::string> calls;
    std::vector<double> updates;
    std::vector<std::shared_ptr<vavuzav::channels::ChannelTitleScene>> scenes;
    Action onReady;
    // No login call changes this. A test that needs isSDKLoginOk to answer true must set it
    // itself.
    bool loggedIn = false;
    lang::Option<vavuzav::registry::ValueTree> reportData;
  };

  explicit RecordingChannel(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  void sdkInit(const std::string& initText, Action onReady) override {
    log_->calls.push_back("sdkInit " + initText);
    // A second sdkInit replaces the handler of the first, while both calls stay in the list.
    log_->onReady = std::move(onReady);
  }
  void reset(std::shared_ptr<vavuzav::channels::ChannelTitleScene> titleScene) override {
    log_->calls.push_back("reset");
    log_->scenes.push_back(std::move(titleScene));
  }
  void sdKAgreePrivacyComplete(TextAction) override { log_->calls.push_back("sdKAgreePrivacyComplete"); }
  void sdkLogin(TextAction) override { log_->calls.push_back("sdkLogin"); }
  void sdkLoginManual(TextAction) override { log_->calls.push_back("sdkLoginManual"); }
  bool isSDKLoginOk() const override { return log_->loggedIn; }
  void startLoginServer(TextAction) override { log_->calls.push_back("startLoginServer"); }
  bool isServerloginResponsed() const override { return true; }
  lang::Option<vavuzav::registry::ValueTree> getResponeLoginData() const override { return lang::None; }
  lang::Option<vavuzav::registry::ValueTree> getResponeLoginReportData() const override { return log_->reportData; }
  std::string getLoginReportPath() const override { return ""; }
  std::string getLogoutReportPath() const override { return ""; }
  void enterGame() override { log_->calls.push_back("enterGame"); }
  // Kept apart from calls, so that regular updates don't disturb comparisons of the call order.
  void update(double now) override { log_->updates.push_back(now); }
  bool isRealSDK() const override { return true; }
  void dispose() override { log_->calls.push_back("dispose"); }

 private:
  std::shared_ptr<Log> log_;
};

}  // namespace vztest
