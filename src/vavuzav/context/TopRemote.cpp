// Booking the top object's server client (the fake, the empty or the real
// one, by the configuration's kind) and its push section, and making the
// publisher channel over the real server client. They read the root
// logic's facade, not the root logic.
#include <memory>
#include <string>
#include <utility>

#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "vavuzav/channels/ChannelSDKImpl.hpp"
#include "vavuzav/channels/kestrun/ChannelKestrunSDKAndroid.hpp"
#include "vavuzav/channels/kestrun/RealKestrunChannelRemote.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/lumora/DummyLumoraSection.hpp"
#include "vavuzav/context/lumora/RealLumoraSection.hpp"
#include "vavuzav/context/remote/Remote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/empty/EmptyRemote.hpp"
#include "vavuzav/context/remote/real/RealRemoteSection.hpp"
#include "vavuzav/context/top/LogicChannelScenes.hpp"

namespace vavuzav::context {

namespace {

using jp::tenu::kabo::core::GearPreparationTool;
namespace kind = config::kind;

}  // namespace

// The push section is chosen before the replay overrides change the mode.
void Top::prepareLumora(GearPreparationTool& tool) {
  const auto& mode = devConfig_->lumoraMode;
  if (mode.isNone()) {
    lumora_ = book(tool, "lumora", "DummyLumoraSection", std::make_shared<lumora::DummyLumoraSection>());
    return;
  }
  lumora::RealLumoraSection::Wiring w;
  w.applicationOption = [globalLogic = globalLogicPtr()] { return globalLogic->getApplicationOption(); };
  // The server client is booked after the push section.
  w.gameActiveState = [this](bool active) {
    if (remote_) remote_->gameActiveState(active);
  };
  lumora_ =
      book(tool, "lumora", "RealLumoraSection", std::make_shared<lumora::RealLumoraSection>(mode.get(), std::move(w)));
}

std::unique_ptr<channels::ChannelSDKImpl> Top::makePublisherChannel() {
  channels::kestrun::ChannelKestrunSDK::Wiring w;
  w.remote = std::make_shared<channels::kestrun::RealKestrunChannelRemote>(realRemote_->client()->service().wiring());
  w.scenes = channelScenes();
  w.application = platform_.application;
  w.clock = runtimeClock();
  w.config = devConfig_.get();
  w.storeDeviceToken = [globalLogic = globalLogicPtr()](const std::string& token) {
    auto misc = globalLogic->getMiscData();
    auto record = misc.getDeviceTokenData();
    record.deviceTokenId = token;
    misc.setDeviceTokenData(record);
  };
  w.restartClient = platform_.restartClient;
  return std::make_unique<channels::kestrun::ChannelKestrunSDKAndroid>(std::move(w));
}

void Top::prepareRemote(GearPreparationTool& tool) {
  const auto& c = *devConfig_;
  if (const auto* dummy = c.remote.getIf<kind::RemoteKind::DummyRemote>()) {
    // The fake server reads its caps from the game configuration, and its
    // player the master data.
    auto section =
        book(tool, "remote", "DummyRemote",
             std::make_shared<remote::dummy::DummyRemote>(
                 dummy->config, std::shared_ptr<const common::data::config::ConfigProvider>(globalLogicPtr()),
                 timerClock_, globalLogicPtr()->getLogicAssets()));
    remoteReset_ = [s = section.get()] { s->reset(); };
    remote_ = section;
    remoteSection_ = section;
  } else if (c.remote.is<kind::RemoteKind::EmptyRemote>()) {
    auto section = book(tool, "remote", "EmptyRemote", std::make_shared<remote::empty::EmptyRemote>());
    remote_ = section;
    remoteSection_ = section;
  } else {
    realRemote_ = book(tool, "remote", "RealRemote",
                       std::make_shared<remote::real::RealRemoteSection>(devConfig_, platform_.http, runtimeClock(),
                                                                         platform_.device));
    remoteReset_ = [s = realRemote_.get()] { s->queue().reset(); };
    remoteAsyncUpdate_ = [s = realRemote_.get()] { s->asyncUpdate(); };
    remote_ = realRemote_->client();
    remoteSection_ = realRemote_;
  }
}

}  // namespace vavuzav::context
