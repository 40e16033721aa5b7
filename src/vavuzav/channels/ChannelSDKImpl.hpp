#pragma once
// The contract of a login channel: the publisher channel and the dummy one.
// The texts handed to the login handlers are the player's publisher user id
// when the channel knows one, else "". `update` takes the runtime's seconds
// since start (not the game clock).
#include <functional>
#include <memory>
#include <string>

#include "lang/Option.hpp"
#include "vavuzav/channels/ChannelScenes.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::channels {

class ChannelSDKImpl {
 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;

  virtual ~ChannelSDKImpl() = default;

  virtual void sdkInit(const std::string& initText, Action onReady) = 0;
  virtual void reset(std::shared_ptr<ChannelTitleScene> titleScene) = 0;
  virtual void sdKAgreePrivacyComplete(TextAction onAgreed) = 0;
  virtual void sdkLogin(TextAction onLoginDone) = 0;
  virtual void sdkLoginManual(TextAction onLoginDone) = 0;
  virtual bool isSDKLoginOk() const = 0;
  virtual void startLoginServer(TextAction onServerLoginDone) = 0;
  virtual bool isServerloginResponsed() const = 0;
  virtual lang::Option<registry::ValueTree> getResponeLoginData() const = 0;
  virtual lang::Option<registry::ValueTree> getResponeLoginReportData() const = 0;
  virtual std::string getLoginReportPath() const = 0;
  virtual std::string getLogoutReportPath() const = 0;
  virtual void enterGame() = 0;
  virtual void update(double nowSeconds) = 0;
  virtual bool isRealSDK() const = 0;
  virtual void dispose() = 0;
};

}  // namespace vavuzav::channels
