#include "vavuzav/context/localStore/LocalStore.hpp"

#include <utility>

#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/localStore/LocalStoreLoadInput.hpp"

namespace vavuzav::context::localStore {

LocalStore::LocalStore(std::shared_ptr<platform::file::FileSystem> fs) : fs_(std::move(fs)) {
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool&) {
    files_ = std::make_unique<LocalStoreFiles>(fs_, devConfig->getStorageDirectory().string(),
                                               devConfig->initialBgmVolume);
  });
  gear.addRunHandler([this] { startLoad(); });
}

void LocalStore::startLoad() {
  auto option = files_->loadApplicationOption();
  hook->dispatcher()->instant(SectionCommand::LocalStoreLoad{LocalStoreLoadInput::ApplicationOptionLoaded{
      std::move(option.record), option.broken}});
  auto misc = files_->loadMiscData();
  hook->dispatcher()->instant(
      SectionCommand::LocalStoreLoad{LocalStoreLoadInput::MiscDataLoaded{std::move(misc.record), misc.broken}});
}

void LocalStore::saveMiscData(const common::data::localStore::StoredMiscData& record) { files_->saveMiscData(record); }

void LocalStore::saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record) {
  files_->saveApplicationOption(record);
}

}  // namespace vavuzav::context::localStore
