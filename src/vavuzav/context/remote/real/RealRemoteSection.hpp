#pragma once
// The real server client as a section of the component tree: the node the
// top object books for the configuration's RealRemote and hands the server
// client's collaborators to, owning the one request queue and the client
// (RealRemote) that the other sections are handed as the server client.
//
// Both are made with the section, over relays that reach what the section
// is handed only when a request runs: the gateway's root entrance, the
// server clock (every success's server time) and the game configuration
// (each endpoint's access-count mode; 2 while no master data is loaded).
// The queue starts when the section runs. Disposed, the queue is reset and
// the relays let go of the tree: an answer still on its way reaches
// nothing of it. Requests that name the player read the local store's
// account (LocalStoreForSection) when they are sent (without one they
// fail with ClientError 6500); the sign-up of initialize stores the
// account it is given there. In read kind 2 each request carries the
// asset downloader's installed resource version; at the screen-size
// section's small image scale, "RESOLUTION" "small". A final failure of
// the invitation check leaves the waiting requests queued
// (AttentionRemoteUtil). The requests' handlers run once the display can
// show their outcome (ActivityUtil), and not at all after the section is
// disposed.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Clock.hpp"
#include "platform/http/HttpTransport.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForSection.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"
#include "vavuzav/context/localStore/LocalStoreForSection.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"
#include "vavuzav/context/remote/RequestQueue.hpp"
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "vavuzav/context/screen/ScreenSizeForSection.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::context::remote::real {

class RealRemoteSection final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.real.RealRemoteSection";

  // `transport` null: the machine has no network (every request fails as
  // a connection that cannot be made). The transport and the clock outlive
  // the section. The device headers are read from `device` (none: a device
  // without the build-information extension or the publisher SDK).
  RealRemoteSection(std::shared_ptr<const config::core::DevConfig> config, platform::http::HttpTransport* transport,
                    std::shared_ptr<const lang::Clock> clock, std::shared_ptr<DeviceHeaderSource> device = nullptr);
  ~RealRemoteSection() override;

  // The server client the other sections are handed.
  const std::shared_ptr<RealRemote>& client() const noexcept { return client_; }
  // The per-frame work: without a network, the failures of the transfers
  // begun; then the client's (the queue's step).
  void asyncUpdate();
  RequestQueue& queue() noexcept { return *queue_; }
  std::string toString() const override { return "[RealRemote]"; }

 private:
  class RootRelay;
  class ClockRelay;
  lang::Int accessCountMode(std::string_view endpoint) const;
  void wireQueueCollaborators(RequestQueueWiring& q);

  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  jp::tenu::kabo::core::Absorb<clock::ClockForRemote> serverClock{gear};
  jp::tenu::kabo::core::Absorb<global::GlobalLogicForRemote> globalLogic{gear};
  jp::tenu::kabo::core::Absorb<assetDownloader::AssetDownloaderForSection> downloader{gear};
  jp::tenu::kabo::core::Absorb<localStore::LocalStoreForSection> localStore{gear};
  jp::tenu::kabo::core::Absorb<screen::ScreenSizeForSection> screenSize{gear};
  std::shared_ptr<const config::core::DevConfig> config_;
  std::shared_ptr<const lang::Clock> clock_;
  std::unique_ptr<platform::http::HttpTransport> offline_;
  std::shared_ptr<DeviceHeaderSource> device_;
  jp::tenu::util::Note note_;
  std::shared_ptr<RootRelay> root_;
  std::unique_ptr<ClockRelay> clockRelay_;
  std::unique_ptr<RequestQueue> queue_;
  std::shared_ptr<RealRemote> client_;
  // Lives as long as the section's handlers may run.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vavuzav::context::remote::real
