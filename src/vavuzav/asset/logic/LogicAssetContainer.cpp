#include "vavuzav/asset/logic/LogicAssetContainer.hpp"

#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"

namespace vavuzav::asset::logic {

template class BasicLogicAssetContainer<AssetGroupKind, group::AssetGroup>;

namespace {
LogicAssetContainer::Wiring wiring(std::shared_ptr<LogicFileReader> fileReader, std::shared_ptr<const lang::Clock> clock,
                                   LogicAssetSettings settings) {
  LogicAssetContainer::Wiring w;
  w.fileReader = std::move(fileReader);
  w.clock = std::move(clock);
  w.isGlobalGroup = &AssetGroupKindTools::isGlobalGroup;
  w.isAfterGlobal = &AssetGroupKindTools::isAfterGlobal;
  w.settings = std::move(settings);
  return w;
}
}  // namespace

LogicAssetContainer::LogicAssetContainer(std::shared_ptr<LogicFileReader> fileReader,
                                         std::shared_ptr<const lang::Clock> clock, LogicAssetSettings settings)
    : BasicLogicAssetContainer(wiring(std::move(fileReader), std::move(clock), std::move(settings))) {
  gear.disposeTask([this] { dispose(); });
}

}  // namespace vavuzav::asset::logic
