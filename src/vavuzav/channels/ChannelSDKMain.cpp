/*
 * Holds at most one login channel and forwards calls to it. The constructor settles which kind may
 * be made, init creates it and publishes this holder in DevConfig::sdkHandler, and disposal drops
 * both. Without a channel, actions do nothing and queries answer false or None, so init has to
 * come first.
 */
#include "vavuzav/channels/ChannelSDKMain.hpp"

#include <memory>
#include <utility>

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "vavuzav/channels/dummy/ChannelSDKDummy.hpp"
#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::channels {

using config::core::DevConfig;

ChannelSDKMain::ChannelSDKMain(config::kind::RemoteKind remoteKind, PublisherChannelFactory publisherChannel)
    : remoteKind_(std::move(remoteKind)) {
  // The factory is kept only for a real remote with the dummy switch off. Otherwise it stays
  // empty, which is what makes init choose the dummy channel.
  if (remoteKind_.is<config::kind::RemoteKind::RealRemote>() && !DevConfig::sdkDummy) {
    publisherChannel_ = std::move(publisherChannel);
  }
  gear.disposeTask([this] {
    disposeChannel();
    // A disposed holder is nobody's way to a channel: the class-wide value
    // would keep it (and the tree it was part of) alive until the next init.
    if (DevConfig::sdkHandler.get() == this) DevConfig::sdkHandler.reset();
  });
}

ChannelSDKMain::~ChannelSDKMain() { disposeChannel(); }

void ChannelSDKMain::disposeChannel() {
  // Both the dispose task and the destructor come here, so a second call must find nothing left to
  // do.
  if (!sdk_) return;
  sdk_->dispose();
  sdk_.reset();
}

void ChannelSDKMain::init(const std::string& initText, std::shared_ptr<ChannelTitleScene> titleScene,
                          ChannelSDKImpl::Action onReady) {
  // shared_from_this needs the holder to be owned by a shared_ptr already, so init cannot be
  // called on a plain local object.
  DevConfig::sdkHandler = std::static_pointer_cast<ChannelSDKMain>(shared_from_this());
  // A repeated init keeps the channel and its login state holder: it only passes on the new title
  // scene, ignores initText and reports ready at once.
  if (sdk_) {
    sdk_->reset(std::move(titleScene));
    if (onReady) onReady();
    return;
  }
  if (publisherChannel_) {
    sdk_ = publisherChannel_();
  } else {
    sdk_ = std::make_unique<dummy::ChannelSDKDummy>();
  }
  // The scene is set before sdkInit, so the channel already has it if onReady runs during that
  // call.
  sdk_->reset(std::move(titleScene));
  sdk_->sdkInit(initText, std::move(onReady));
}

void ChannelSDKMain::sdkLogin(ChannelSDKImpl::TextAction onLoginDone) {
  // Without a channel the handler is dropped and not called, so a caller waiting for it would wait
  // on. The forwarding methods below do the same.
  if (!sdk_) return;
  // An existing login is not repeated: the handler runs before this method returns and receives an
  // empty text.
  if (sdk_->isSDKLoginOk()) {
    if (onLoginDone) onLoginDone("");
    return;
  }
  sdk_->sdkLogin(std::move(onLoginDone));
}

void ChannelSDKMain::sdkLoginManual(ChannelSDKImpl::TextAction onLoginDone) {
  if (sdk_) sdk_->sdkLoginManual(std::move(onLoginDone));
}

void ChannelSDKMain::startLoginServer(ChannelSDKImpl::TextAction onServerLoginDone) {
  if (sdk_) sdk_->startLoginServer(std::move(onServerLoginDone));
}

void ChannelSDKMain::sdKAgreePrivacyComplete(ChannelSDKImpl::TextAction onAgreed) {
  if (sdk_) sdk_->sdKAgreePrivacyComplete(std::move(onAgreed));
}

void ChannelSDKMain::reset(std::shared_ptr<ChannelTitleScene> titleScene) {
  if (sdk_) sdk_->reset(std::move(titleScene));
}

void ChannelSDKMain::update(double nowSeconds) {
  if (sdk_) sdk_->update(nowSeconds);
}

void ChannelSDKMain::enterGame() {
  if (sdk_) sdk_->enterGame();
}

bool ChannelSDKMain::isSDKLoginOk() const { return sdk_ && sdk_->isSDKLoginOk(); }

bool ChannelSDKMain::isRealSDK() const { return sdk_ && sdk_->isRealSDK(); }

lang::Option<registry::ValueTree> ChannelSDKMain::getResponeLoginData() const {
  if (!sdk_) return lang::None;
  return sdk_->getResponeLoginData();
}

lang::Option<registry::ValueTree> ChannelSDKMain::getResponeLoginReportData() const {
  if (!sdk_) return lang::None;
  return sdk_->getResponeLoginReportData();
}

// Asks the extension's single instance and not the held channel, so the answer does not depend on
// init of this holder. With the dummy switch on it is true from the start.
bool ChannelSDKMain::sdkIsInited() const {
  if (DevConfig::sdkDummy) return true;
  return com::tovax::kestrunaar::KestrunSDKExtension::getInstance().isInited();
}

}  // namespace vavuzav::channels
