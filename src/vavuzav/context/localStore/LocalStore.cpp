#include "vavuzav/context/localStore/LocalStore.hpp"

#include <utility>

#include "vavuzav/context/SectionCommand_/LocalStoreLoad.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/localStore/LocalStoreLoadInput.hpp"

namespace vavuzav::context::localStore {

LocalStore::LocalStore(std::shared_ptr<platform::file::FileSystem> fs,
                       std::shared_ptr<platform::random::UniformRandomSource> random)
    : fs_(std::move(fs)), random_(std::move(random)) {
  if (!random_) random_ = std::make_shared<platform::random::SystemUniformRandom>();
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool&) {
    files_ = std::make_unique<LocalStoreFiles>(fs_, devConfig->getStorageDirectory().string(),
                                               devConfig->initialBgmVolume);
  });
  gear.addRunHandler([this] { startLoad(); });
}

void LocalStore::startLoad() {
  device_ = files_->loadDevice(*random_).record;
  auto option = files_->loadApplicationOption();
  input::RootSend::instant(*hook->dispatcher(), SectionCommand_::LocalStoreLoad{LocalStoreLoadInput::ApplicationOptionLoaded{
                                                    std::move(option.record), option.broken}});
  auto misc = files_->loadMiscData();
  input::RootSend::instant(
      *hook->dispatcher(),
      SectionCommand_::LocalStoreLoad{LocalStoreLoadInput::MiscDataLoaded{std::move(misc.record), misc.broken}});
}

void LocalStore::saveMiscData(const common::data::localStore::StoredMiscData& record, const StoredRecordEdits& edits) {
  files_->saveMiscData(record, edits);
}

void LocalStore::saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record,
                                       const StoredRecordEdits& edits) {
  files_->saveApplicationOption(record, edits);
}

lang::Option<common::data::player::ViewerId> LocalStore::getViewerId() const {
  if (account_.isNone()) return lang::None;
  return lang::Some(common::data::player::ViewerId{account_.get().viewerId});
}

}  // namespace vavuzav::context::localStore
