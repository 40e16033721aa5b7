/*
 * Stateless bridge between the local store section and the root logic for the misc record. Every
 * file operation goes through the section's one LocalStoreFiles, so the unknown members kept there
 * by a load are at hand for later saves.
 */
#include "vavuzav/context/localStore/MiscLocalStore.hpp"

#include <utility>

#include "vavuzav/context/SectionCommand_/LocalStoreLoad.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/localStore/LocalStore.hpp"
#include "vavuzav/context/localStore/LocalStoreFiles.hpp"
#include "vavuzav/context/localStore/LocalStoreLoadInput.hpp"

namespace vavuzav::context::localStore {

void MiscLocalStore::startLoad(LocalStore& section) {
  auto misc = section.files()->loadMiscData();
  // The broken flag travels with the record: a missing file and an undecodable one both deliver
  // the defaults, and only the flag tells them apart.
  input::RootSend::instant(
      *section.hook->dispatcher(),
      SectionCommand_::LocalStoreLoad{LocalStoreLoadInput::MiscDataLoaded{std::move(misc.record), misc.broken}});
}

common::data::localStore::StoredMiscData MiscLocalStore::getDefault() { return LocalStoreFiles::defaultMiscData(); }

void MiscLocalStore::reset(LocalStore& section) { section.files()->resetMiscData(); }

void MiscLocalStore::save(LocalStore& section, const common::data::localStore::StoredMiscData& record,
                          const StoredRecordEdits& edits) {
  section.files()->saveMiscData(record, edits);
}

std::string MiscLocalStore::getMiscDataFile(LocalStore& section) { return section.files()->miscDataPath(); }

}  // namespace vavuzav::context::localStore
