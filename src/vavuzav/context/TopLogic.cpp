// The root logic's booking and what the other sources read of it without
// its definition: its facade, its scenes, whether it lets the application
// count as active.
#include <functional>
#include <memory>
#include <utility>

#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "vavuzav/asset/logic/FileReaderForLogic.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/standin/OfflineMasterFileReader.hpp"

namespace vavuzav::context {

// Its asset container is made over the file reader through the factory
// handed to it.
void Top::bookLogic(jp::tenu::kabo::core::GearPreparationTool& tool) {
  const auto& c = *devConfig_;
  logicReader_ = std::make_shared<asset::logic::FileReaderForLogic>();
  logic_ = book(tool, "logic", "Logic",
                std::make_shared<Logic>(
                    c.showsDebugGuide,
                    [this](asset::logic::LogicAssetSettings s) {
                      return std::make_shared<asset::logic::LogicAssetContainer>(logicFileReader(), timerClock_,
                                                                                   std::move(s));
                    },
                    Logic::UserOperationsPlatform{platform_.application, platform_.root, runtimeClock()}));
  logic_->globalLogic().setDeviceHeaderSource(platform_.device);
}

const std::shared_ptr<global::GlobalLogic>& Top::globalLogicPtr() const { return logic_->globalLogicPtr(); }

const std::shared_ptr<top::LogicChannelScenes>& Top::channelScenes() const { return logic_->channelScenes(); }

// Weak: the root logic holds the asset downloader in its registry.
std::function<bool()> Top::logicApplicationActive() const {
  return [weak = std::weak_ptr<Logic>(logic_)] {
    const auto logic = weak.lock();
    return !logic || logic->globalLogic().isApplicationActive();
  };
}

// Without the real server nothing was downloaded: the offline master data
// set stands over the device's files (a replay runs without a server too,
// its configuration changed once the root logic is made, and reads the
// same tables as the run it replays).
std::shared_ptr<asset::logic::LogicFileReader> Top::logicFileReader() const {
  return std::make_shared<standin::OfflineMasterFileReader>(
      logicReader_,
      [config = devConfig_] { return standin::OfflineMasterData::inUse(*config); });
}

}  // namespace vavuzav::context
