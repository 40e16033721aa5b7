#pragma once
// The composition root of the client: the root of the component tree, made
// anew for every start. While it prepares it books every section in one
// fixed order, registers the configuration, the file reader and the frame
// hub for all of them, and hands each section the collaborators it may use.
// When every section is initialised it runs: it opens the first out-frame
// phase, starts the root logic from the configured snapshot and, with a
// replay log configured, books the replay. From then on the frame hub runs
// the frame loop on every frame of the display root.
//
// The one file reader is made right after the downloaded cache is booked,
// from the configuration, the platform's file system and HTTP client, the
// hook, the downloaded cache and the screen's image scale, and registered
// for every section under its class; it is no node of the tree.
//
// The top object catches nothing: what is raised while it prepares, runs
// or steps reaches the runtime's uncaught-error event (a failed start
// disposes the tree on its way out).
//
// Every section is named here by declaration: the header is included by the
// client's main run and the shell's tests, and the sections' definitions
// (the root logic's above all) are read by the sources that book, wire or
// call them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "lang/Option.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/context/TopForLogic.hpp"
#include "vavuzav/context/TopPlatform.hpp"
#include "vavuzav/context/invokeObserver/InvokeInputFwd.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/context/top/FrameLoop.hpp"
#include "vavuzav/operation/Operation.hpp"

namespace jp::tenu::util {
class GlobalDispatcher;
}

namespace lang {
class Clock;
}

namespace platform::display {
class DisplayNode;
}

namespace vavuzav::asset::file {
class FileReader;
class HttpIntermediateDownloadTransport;
}  // namespace vavuzav::asset::file

namespace vavuzav::asset::logic {
class FileReaderForLogic;
class LogicFileReader;
}  // namespace vavuzav::asset::logic

namespace vavuzav::authentication::signatureGenerator {
class SignatureGenerator;
}

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::view {
class View;
}

namespace vavuzav::context::remote {
class Remote;
}

namespace vavuzav::context::remote::real {
class RealRemoteSection;
}

namespace vavuzav::channels {
class ChannelSDKMain;
class ChannelSDKImpl;
}  // namespace vavuzav::channels

namespace vavuzav::context::global {
class GlobalLogic;
}

namespace vavuzav::context::lumora {
class LumoraSection;
}

namespace vavuzav::context::debug {
struct MisclogChannel;
namespace fpsCounter {
class FpsCounter;
}
namespace batteryCounter {
class BatteryCounter;
}
}  // namespace vavuzav::context::debug

namespace vavuzav::context::top {
class LogicChannelScenes;
}

namespace vavuzav::context::reproduce {
class AdvancedReproduce;
struct SnapshotImpl;
}  // namespace vavuzav::context::reproduce

namespace vavuzav::loading {
class ProductionLoading;
}
namespace vavuzav::context::standin {
class StandInCrashUtil;
class StandInSection;
class SystemIdleSection;
class ScreenSizeSection;
class Restore;
class ProductionSoundSection;
class PlatformShareSection;
class DummyStatusBarSection;
class StoreReviewSection;
class VibrationSection;
class TovixVersionLogic;
}  // namespace vavuzav::context::standin

namespace vavuzav::context::achievement {
class Achievement;
class AchievementRecordsForAchievement;
}  // namespace vavuzav::context::achievement

namespace vavuzav::context::activity {
class Activity;
}
namespace vavuzav::context::adjust {
class AdjustSection;
}
namespace vavuzav::context::assetDownloader {
class AssetDownloader;
}
namespace vavuzav::context::backButton {
class BackButtonEventProcessor;
}
namespace vavuzav::context::battery {
class BatterySection;
}
namespace vavuzav::context::clock {
class ClockSection;
}
namespace vavuzav::context::downloadedCache {
class DownloadedCache;
}
namespace vavuzav::context::localStore {
class LocalStore;
}
namespace vavuzav::context::preference {
class DummySettingsAndPreferences;
}

namespace vavuzav::context {

class Hook;
class Logic;
class UpdateTransmission;

class Top final : public jp::tenu::kabo::core::GearHolderImpl, public TopForLogic, private top::FrameLoopHost {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.Top";
  // The statistics display's and the framework panel's scale.
  static constexpr double kStatsScale = 5;

  // One hand-over of the wiring: the receiving section's field, the name
  // it is registered under (an interface's dotted name, or the key), the
  // providing field.
  struct HandOver {
    std::string receiver;
    std::string name;
    std::string provider;
  };

  // The root logic starts from `startSnapshot` (kept beside the
  // configuration, which holds none yet).
  Top(TopPlatform platform, std::shared_ptr<config::core::DevConfig> devConfig,
      std::shared_ptr<reproduce::SnapshotImpl> startSnapshot);
  ~Top() override;

  // Prepares, initialises and runs the whole tree (Gear::initializeTop).
  // When that fails the tree is disposed before the error goes on.
  void initialize();
  // Disposes the whole tree below the top object; once disposed (after a
  // failed start, say) it does nothing.
  void dispose();
  // The frame loop (the frame transmission calls it).
  void frame() { loop_.frame(); }
  // The server client's request queue is reset (the real one's; the fake
  // server drops the answers not yet given).
  void resetLogicAll();
  // A link the application was opened with: SectionCommand.Invoke, an
  // instant input through the gateway's root entrance.
  void notifyInvoke(const invokeObserver::InvokeInput& input);
  // The developer overlay's recent log messages, one a line; the empty
  // text without the overlay.
  std::string getRecentNote() const;
  // What the configuration's operation kind booked.
  const operation::Operation& operation() const noexcept { return operation_; }
  // Whether the application is in the foreground, as its events say (true
  // until the first deactivation).
  bool applicationActive() const noexcept { return applicationActive_; }

  // --- TopForLogic.
  void startFpsMeasuring(const std::string& category) override;
  void stopFpsMeasuring() override;
  void startBatteryMeasuring(const std::string& tag, double volume) override;
  void stopBatteryMeasuring() override;
  void showStats() override;
  void hideStats() override;
  void setGMButtonVisible() override;
  void resetRestFrame() override;
  void restartClient(const lang::Option<reproduce::ReproduceLogEntry>& replayLog) override;

  // --- Queries.
  const std::shared_ptr<config::core::DevConfig>& devConfig() const noexcept { return devConfig_; }
  const std::shared_ptr<reproduce::SnapshotImpl>& startSnapshot() const noexcept { return startSnapshot_; }
  // The local date and time of construction, "yyyy/MM/dd_HH:mm:ss.SSS".
  const std::string& startDate() const noexcept { return startDate_; }
  // The class names of the sections in booking order (the frame hub and
  // the frame transmission last).
  const std::vector<std::string>& bookings() const noexcept { return bookings_; }
  // Every hand-over made, in the order made.
  const std::vector<HandOver>& handOvers() const noexcept { return handOvers_; }
  // A booked section by its field's name ("remote": the server client's
  // node); null for a field without a booking.
  jp::tenu::kabo::core::GearHolder* section(std::string_view field) const;
  Logic& logic() const { return *logic_; }
  vavuzav::loading::ProductionLoading& loading() const { return *loading_; }
  assetDownloader::AssetDownloader& downloaderSection() const { return *assetDownloader_; }
  Hook& hook() const { return *hook_; }
  reproduce::AdvancedReproduce& reproduce() const { return *reproduce_; }
  // The server client the sections are handed, and its node of the tree
  // (the same object but for the real one, whose node is its section).
  remote::Remote* remote() const noexcept { return remote_.get(); }
  jp::tenu::kabo::core::GearHolderImpl& remoteSection() const { return *remoteSection_; }
  // Null but with the real server client.
  remote::real::RealRemoteSection* realRemote() const noexcept { return realRemote_.get(); }
  view::View& view() override { return *view_; }
  clock::ClockSection& clock() const { return *clock_; }
  // The channel holder: the one way to the login channel.
  channels::ChannelSDKMain& channelSDK() const { return *channelSDK_; }
  lumora::LumoraSection& lumora() const { return *lumora_; }
  UpdateTransmission& updateTransmission() const { return *updateTransmission_; }
  const std::shared_ptr<jp::tenu::util::GlobalDispatcher>& globalDispatcher() const noexcept {
    return globalDispatcher_;
  }
  jp::tenu::kabo::core::handler::GenericGearDispatcher<>& logicUpdateDispatcher() noexcept {
    return loop_.logicUpdateDispatcher();
  }
  const top::FrameLoop& frameLoop() const noexcept { return loop_; }
  // The frame-counter slot: a measuring run or the statistics display;
  // null when empty.
  const std::shared_ptr<debug::fpsCounter::FpsCounter>& fpsCounter() const noexcept { return fpsCounter_; }
  bool measuringFps() const noexcept { return fpsCounter_ != nullptr; }
  // Whether the display framework's own statistics panel is on.
  bool statsPanelShown() const noexcept { return statsPanelShown_; }
  // Booked with the developer overlay only; null without it.
  const std::shared_ptr<debug::batteryCounter::BatteryCounter>& batteryCounter() const noexcept {
    return batteryCounter_;
  }
  backButton::BackButtonEventProcessor& backButton() { return *backButton_; }
  localStore::LocalStore& localStore() { return *localStore_; }
  asset::file::FileReader& fileReader() const { return *fileReader_; }
  // The developer overlay's display layer above the game's, the developer
  // panels' continuation layer; null when the configuration builds no
  // overlay (or there is no display root).
  const std::shared_ptr<platform::display::DisplayNode>& operationLayer() const noexcept { return operationLayer_; }
  std::string toString() const override { return "[Top]"; }

 private:
  // Books a section, kept under its field's name and listed under its
  // class's.
  template <class S>
  std::shared_ptr<S> book(jp::tenu::kabo::core::GearPreparationTool& tool, std::string field, std::string name,
                          std::shared_ptr<S> section);
  // One hand-over: `provider` registered under I into `receiver`'s registry.
  template <class I, class P>
  void give(std::string_view receiverField, jp::tenu::kabo::core::GearHolder& receiver, std::string_view providerField,
            const std::shared_ptr<P>& provider);
  void preparation(jp::tenu::kabo::core::GearPreparationTool& tool);
  void prepareChildren(jp::tenu::kabo::core::GearPreparationTool& tool);
  // The developer overlay's bookings, or the dummy operation hook's.
  void prepareOperation(jp::tenu::kabo::core::GearPreparationTool& tool);
  // The root logic, booked before the gateway and the file reader (its
  // logic caches reach the file reader once it is made).
  void bookLogic(jp::tenu::kabo::core::GearPreparationTool& tool);
  // The root logic's facade and its scenes as the publisher channel reads
  // them, for the bookings made without the root logic's definition.
  const std::shared_ptr<global::GlobalLogic>& globalLogicPtr() const;
  const std::shared_ptr<top::LogicChannelScenes>& channelScenes() const;
  // Whether the root logic lets the application count as active (true once
  // it is gone).
  std::function<bool()> logicApplicationActive() const;
  void prepareRemote(jp::tenu::kabo::core::GearPreparationTool& tool);
  void prepareLumora(jp::tenu::kabo::core::GearPreparationTool& tool);
  // The publisher channel over the real server client (the holder makes it
  // at its first init).
  std::unique_ptr<channels::ChannelSDKImpl> makePublisherChannel();
  // The runtime's clock when it gives one, else the timer's.
  std::shared_ptr<const lang::Clock> runtimeClock() const;
  void applyReplayOverrides();
  void prepareFileReader(jp::tenu::kabo::core::GearPreparationTool& tool);
  std::shared_ptr<asset::logic::LogicFileReader> logicFileReader() const;
  void prepareEventDispatcher(jp::tenu::kabo::core::GearPreparationTool& tool);
  void prepareTransmission(jp::tenu::kabo::core::GearPreparationTool& tool);
  void prepareRelation();
  // The hand-overs to the sections other than the root logic.
  void prepareSectionRelation();
  // The record/replay section's operation hook and the developer overlay's
  // hand-overs, the last of the wiring.
  void prepareOperationRelation();
  void prepareView();
  // Gives the view the layer it draws into.
  void prepareViewContext(const std::shared_ptr<platform::display::DisplayNode>& layer);
  // Whether the configuration builds the developer overlay.
  bool operationEnabled() const;
  void prepareOperationLayer();
  // What the debug counters read the time from and upload through.
  debug::MisclogChannel misclogChannel() const;
  void run();

  // --- FrameLoopHost.
  bool isApplicationActive() override;
  void perFrameUpdates() override;
  double timerMs() override;
  double speedRate() override;
  void startOutFramePhase() override;
  void startInFramePhase() override;
  void endPhase() override;
  void reproduceUpdate() override;
  bool checkCanProgress() override;
  void hookAsyncUpdate() override;
  void logicUpdate() override;
  void soundUpdate() override;
  void countSteps(lang::Int steps) override;
  void checkUserOperations(bool applicationActive) override;

  TopPlatform platform_;
  std::shared_ptr<const lang::Clock> timerClock_;
  std::shared_ptr<config::core::DevConfig> devConfig_;
  std::shared_ptr<reproduce::SnapshotImpl> startSnapshot_;
  top::FrameLoop loop_{*this};
  std::vector<std::string> bookings_;
  std::vector<HandOver> handOvers_;
  std::map<std::string, jp::tenu::kabo::core::GearHolder*> sections_;
  std::string startDate_;
  std::shared_ptr<debug::fpsCounter::FpsCounter> fpsCounter_;
  bool statsPanelShown_ = false;
  bool applicationActive_ = true;
  std::uint64_t activateListener_ = 0;
  std::uint64_t deactivateListener_ = 0;

  std::shared_ptr<standin::StandInCrashUtil> crashUtil_;
  std::shared_ptr<standin::SystemIdleSection> systemIdleSection_;
  std::shared_ptr<standin::ScreenSizeSection> screenSize_;
  // The developer overlay's parts, or the dummy operation hook.
  operation::Operation operation_;
  std::shared_ptr<platform::display::DisplayNode> operationLayer_;
  std::shared_ptr<Logic> logic_;
  std::shared_ptr<Hook> hook_;
  std::shared_ptr<backButton::BackButtonEventProcessor> backButton_;
  std::shared_ptr<downloadedCache::DownloadedCache> downloadedCache_;
  std::shared_ptr<asset::file::FileReader> fileReader_;
  // The logic caches' reader, made with the root logic before the file
  // reader and given it once made.
  std::shared_ptr<asset::logic::FileReaderForLogic> logicReader_;
  std::shared_ptr<asset::file::HttpIntermediateDownloadTransport> intermediateFetch_;
  std::shared_ptr<standin::Restore> restore_;
  std::shared_ptr<view::View> view_;
  std::shared_ptr<standin::ProductionSoundSection> sound_;
  std::shared_ptr<vavuzav::loading::ProductionLoading> loading_;
  std::shared_ptr<activity::Activity> activity_;
  std::shared_ptr<localStore::LocalStore> localStore_;
  std::shared_ptr<clock::ClockSection> clock_;
  std::shared_ptr<achievement::Achievement> achievement_;
  // The game's achievements as the section reads them.
  std::shared_ptr<achievement::AchievementRecordsForAchievement> achievementRecords_;
  std::shared_ptr<preference::DummySettingsAndPreferences> settingsAndPreferences_;
  std::shared_ptr<battery::BatterySection> battery_;
  std::shared_ptr<debug::batteryCounter::BatteryCounter> batteryCounter_;
  std::shared_ptr<assetDownloader::AssetDownloader> assetDownloader_;
  std::shared_ptr<lumora::LumoraSection> lumora_;
  std::shared_ptr<adjust::AdjustSection> adjustSection_;
  std::shared_ptr<standin::PlatformShareSection> shareSection_;
  std::shared_ptr<standin::DummyStatusBarSection> statusBarSection_;
  std::shared_ptr<standin::StoreReviewSection> storeReviewSection_;
  std::shared_ptr<standin::VibrationSection> vibrationSection_;
  std::shared_ptr<authentication::signatureGenerator::SignatureGenerator> signatureGenerator_;
  std::shared_ptr<remote::Remote> remote_;
  std::shared_ptr<jp::tenu::kabo::core::GearHolderImpl> remoteSection_;
  std::shared_ptr<remote::real::RealRemoteSection> realRemote_;
  std::function<void()> remoteReset_;
  // The real server client's section's per-frame work; none: the client's.
  std::function<void()> remoteAsyncUpdate_;
  std::shared_ptr<standin::StandInSection> payment_;
  std::shared_ptr<standin::StandInSection> socket_;
  std::shared_ptr<reproduce::AdvancedReproduce> reproduce_;
  std::shared_ptr<channels::ChannelSDKMain> channelSDK_;
  std::shared_ptr<standin::TovixVersionLogic> versionLogic_;
  std::shared_ptr<jp::tenu::util::GlobalDispatcher> globalDispatcher_;
  std::shared_ptr<UpdateTransmission> updateTransmission_;
};

// The bookings and the hand-overs are made in several sources (by what
// they read).
template <class S>
std::shared_ptr<S> Top::book(jp::tenu::kabo::core::GearPreparationTool& tool, std::string field, std::string name,
                             std::shared_ptr<S> section) {
  bookings_.push_back(std::move(name));
  sections_[std::move(field)] = section.get();
  return tool.bookChild(std::move(section));
}

template <class I, class P>
void Top::give(std::string_view receiverField, jp::tenu::kabo::core::GearHolder& receiver,
               std::string_view providerField, const std::shared_ptr<P>& provider) {
  receiver.gearOutside().otherDiffuse<I>(provider);
  handOvers_.push_back({std::string(receiverField), std::string(lang::typeNameOf<I>), std::string(providerField)});
}

}  // namespace vavuzav::context
