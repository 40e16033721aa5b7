#pragma once
// The channel holder: the one way to the login channel. The first `init`
// picks the channel (the publisher channel only with the real server client
// and the SDK not forced to its dummy; the dummy channel otherwise), keeps
// it for the holder's life and starts its SDK; a later `init` hands the
// channel the new title scene and answers at once. Before the first `init`
// every forward does nothing and the queries answer false or none.
//
// The holder disposes its channel with itself, so after a soft restart only
// the new top object's channel hears the SDK wrapper's callbacks.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Option.hpp"
#include "vavuzav/channels/ChannelSDKImpl.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::channels {

// Made by std::make_shared: `init` registers the holder by its shared
// pointer.
class ChannelSDKMain final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.channels.ChannelSDKMain";
  // Makes the publisher channel over the real server client and the root
  // logic, which the shell holds.
  using PublisherChannelFactory = std::function<std::unique_ptr<ChannelSDKImpl>()>;

  // The factory is kept only for the real server client with
  // DevConfig::sdkDummy false; otherwise the holder will make the dummy.
  ChannelSDKMain(config::kind::RemoteKind remoteKind, PublisherChannelFactory publisherChannel);
  ~ChannelSDKMain() override;

  void init(const std::string& initText, std::shared_ptr<ChannelTitleScene> titleScene,
            ChannelSDKImpl::Action onReady);
  void sdkLogin(ChannelSDKImpl::TextAction onLoginDone);
  void sdkLoginManual(ChannelSDKImpl::TextAction onLoginDone);
  void startLoginServer(ChannelSDKImpl::TextAction onServerLoginDone);
  void sdKAgreePrivacyComplete(ChannelSDKImpl::TextAction onAgreed);
  void reset(std::shared_ptr<ChannelTitleScene> titleScene);
  void update(double nowSeconds);
  void enterGame();
  bool isSDKLoginOk() const;
  bool isRealSDK() const;
  lang::Option<registry::ValueTree> getResponeLoginData() const;
  lang::Option<registry::ValueTree> getResponeLoginReportData() const;
  // With DevConfig::sdkDummy false: whether the SDK wrapper has had its
  // initialisation answer, whatever it said; with it true: always.
  bool sdkIsInited() const;

  // The channel, none before the first `init`: the title scene also asks it
  // what the holder does not forward.
  ChannelSDKImpl* sdk() const noexcept { return sdk_.get(); }
  const config::kind::RemoteKind& remoteKind() const noexcept { return remoteKind_; }
  // Releases the channel (its SDK listeners); the top object's disposal
  // calls it, and so does the destructor.
  void disposeChannel();

 private:
  config::kind::RemoteKind remoteKind_;
  PublisherChannelFactory publisherChannel_;
  std::unique_ptr<ChannelSDKImpl> sdk_;
};

}  // namespace vavuzav::channels
