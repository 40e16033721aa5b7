/*
 * Builds the request queue and the server client in the constructor and ties both to the component
 * tree. The wiring structs carry closures and two relays instead of the absorbed fields
 * themselves, so each lookup happens when a request needs it and a field not yet handed over gives
 * a neutral answer. Running the section starts the queue, and asyncUpdate moves the transfers and
 * the client forward. Disposing resets the queue and cuts the relays, after which late calls end
 * in them without effect.
 */
#include "vavuzav/context/remote/real/RealRemoteSection.hpp"

#include <exception>
#include <utility>

#include "platform/http/OfflineTransport.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"
#include "vavuzav/common/data/quest/score/ScoreSource.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/context/activity/ActivityUtil.hpp"
#include "vavuzav/context/attention/AttentionRemoteUtil.hpp"

namespace vavuzav::context::remote::real {

// The gateway's root entrance, reached when an input is sent.
class RealRemoteSection::RootRelay final : public input::HookEntrance<SectionCommand> {
 public:
  explicit RootRelay(RealRemoteSection& section) : section_(&section) {}
  // May be called more than once: disposal and the destructor both do. Afterwards each send is
  // dropped silently, together with any handler passed along with it.
  void detach() noexcept { section_ = nullptr; }
  void ready(SectionCommand input, lang::SourcePos pos) override {
    if (auto root = target()) root->ready(std::move(input), pos);
  }
  void readyWithHandler(SectionCommand input, Handler handler, lang::SourcePos pos) override {
    if (auto root = target()) root->readyWithHandler(std::move(input), std::move(handler), pos);
  }
  void instant(SectionCommand input, lang::SourcePos pos) override {
    if (auto root = target()) root->instant(std::move(input), pos);
  }
  void instantWithHandler(SectionCommand input, Handler handler, lang::SourcePos pos) override {
    if (auto root = target()) root->instantWithHandler(std::move(input), std::move(handler), pos);
  }

 private:
  // Looked up again on each send, so a hook that arrives or changes after construction is used
  // without rewiring. Null when detached or when no hook has been handed over.
  input::HookEntrancePtr<SectionCommand> target() const {
    return section_ != nullptr && section_->hook ? section_->hook->dispatcher() : nullptr;
  }
  RealRemoteSection* section_;
};

// The server clock, reached when a success brings a server time.
class RealRemoteSection::ClockRelay final : public clock::ClockForRemote {
 public:
  explicit ClockRelay(RealRemoteSection& section) : section_(&section) {}
  void detach() noexcept { section_ = nullptr; }
  void applyServerTime(double seconds) override {
    if (section_ != nullptr && section_->serverClock) section_->serverClock->applyServerTime(seconds);
  }

 private:
  RealRemoteSection* section_;
};

RealRemoteSection::RealRemoteSection(std::shared_ptr<const config::core::DevConfig> config,
                                     platform::http::HttpTransport* transport, std::shared_ptr<const lang::Clock> clock,
                                     std::shared_ptr<DeviceHeaderSource> device)
    : config_(std::move(config)), clock_(std::move(clock)), device_(std::move(device)), note_({NoteTag::Remote}) {
  // Filled in before the wiring below, because the queue is given the raw pointer device_.get()
  // and keeps no substitute of its own here.
  if (!device_) device_ = std::make_shared<NoDeviceHeaderSource>();
  if (transport == nullptr) {
    offline_ = std::make_unique<platform::http::OfflineTransport>();
    transport = offline_.get();
  }
  root_ = std::make_shared<RootRelay>(*this);
  clockRelay_ = std::make_unique<ClockRelay>(*this);

  RequestQueueWiring q;
  q.config = config_.get();
  q.clock = clock_.get();
  q.transport = transport;
  q.device = device_.get();
  q.serverClock = clockRelay_.get();
  q.logger = &note_;
  // The closures capture this and test the absorbed field on each call. Without a local store the
  // answer is None, not an error.
  q.account = [this]() -> lang::Option<StoredAccount> { return localStore ? localStore->account() : lang::None; };
  q.resourceVersion = [this]() -> lang::Option<std::string> {
    if (!downloader) return lang::None;
    return downloader->getResourceVersion().map([](const auto& v) { return v.value; });
  };
  // Must come before the move of q on the next line, which hands the finished wiring to the queue.
  wireQueueCollaborators(q);
  queue_ = std::make_unique<RequestQueue>(std::move(q));

  RealRemoteWiring w;
  w.service.queue = queue_.get();
  w.service.config = config_.get();
  w.service.root = root_;
  w.service.configuredAccessCountMode = [this](std::string_view endpoint) { return accessCountMode(endpoint); };
  w.service.note = &note_;
  w.service.transfer = RemoteTransfer{transport, clock_.get(), config_->isStrictRemote()};
  w.account = [this]() -> lang::Option<StoredAccount> { return localStore ? localStore->account() : lang::None; };
  // Without a local store the account is dropped silently.
  w.storeAccount = [this](StoredAccount account) {
    if (localStore) localStore->storeAccount(std::move(account));
  };
  // Holders the client adds become children of this section's own gear, and w.remove takes them
  // out of the same gear.
  w.addChild = [this](const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) { gear.addChild(child); };
  w.remove = [this](jp::tenu::kabo::core::GearHolderImpl& child) { gear.removeChild(child); };
  // Null both when no global logic is handed over and when it has nothing loaded. The pointer is
  // borrowed from the global logic, not owned by the caller.
  w.loadedData = [this]() -> const common::data::save::LoadedData* {
    if (!globalLogic) return nullptr;
    const auto& loaded = globalLogic->getLoadedData();
    return loaded.isSome() ? &loaded.get() : nullptr;
  };
  // The final score is the master data's score rules over the clear.
  w.clearReport = [this](const common::data::quest::battle::BattleQuestClearParameter& clear) {
    // A missing global logic and missing assets end in the same ClientError 9010, thrown before
    // any score is computed.
    const auto assets = globalLogic ? globalLogic->getLogicAssets() : nullptr;
    if (!assets) throw error::ClientError(9010, "a clear is reported only with the master data loaded");
    using Tools = common::data::quest::battle::BattleQuestClearParameterTools;
    return Tools::report(clear, Tools::getMyFinalScore(clear, common::data::quest::score::ScoreSource(*assets)).total);
  };
  client_ = std::make_shared<RealRemote>(*queue_, std::move(w));

  gear.addRunHandler([this] { queue_->run(); });
  // The queue is reset while the relays are still attached. Resetting alive_ then expires the weak
  // pointers held by waiting handlers. The relay objects themselves stay, because the queue and
  // the client still point to them, and they only stop forwarding.
  gear.disposeTask([this] {
    queue_->reset();
    alive_.reset();
    root_->detach();
    clockRelay_->detach();
  });
}

// Covers a section destroyed without being disposed. The root relay is shared, so another holder
// may keep it longer than the section, and its back pointer must be cleared first.
RealRemoteSection::~RealRemoteSection() {
  root_->detach();
  clockRelay_->detach();
}

void RealRemoteSection::asyncUpdate() {
  if (offline_) offline_->poll();
  client_->asyncUpdate();
}

void RealRemoteSection::wireQueueCollaborators(RequestQueueWiring& q) {
  q.smallImageScale = [this] { return screenSize && screenSize->imageScale() == screen::ImageScale::Small; };
  q.isIgnorableEndPointAndError = &attention::AttentionRemoteUtil::isIgnorableEndPointAndError;
  // A handler held back while the display cannot show its outcome is
  // dropped when the section has been disposed in the meantime: what it
  // would reach is gone.
  q.runInActive = [alive = std::weak_ptr<bool>(alive_)](std::function<void()> handler) {
    activity::ActivityUtil::runInActive([alive, handler = std::move(handler)] {
      if (!alive.expired()) handler();
    });
  };
}

lang::Int RealRemoteSection::accessCountMode(std::string_view endpoint) const {
  if (!globalLogic) return common::data::config::ConfigLogic::kDefaultAccessCountMode;
  // The configuration table is master data: before it is loaded every
  // endpoint counts with the default mode.
  try {
    // Any standard exception from the lookup gives the default mode as well, so a failed lookup
    // does not stop the request from being queued.
    return globalLogic->getConfig().getAccessCountMode(std::string(endpoint));
  } catch (const std::exception&) {
    return common::data::config::ConfigLogic::kDefaultAccessCountMode;
  }
}

}  // namespace vavuzav::context::remote::real
