/*
 * Passes application option calls on to the section's LocalStoreFiles, and turns a load into an
 * input for the root logic. None of the methods tests files(), which is null until the section is
 * prepared, so they may be called only after that.
 */
#include "vavuzav/context/localStore/ApplicationOptionLocalStore.hpp"

#include <utility>

#include "vavuzav/context/SectionCommand_/LocalStoreLoad.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/localStore/LocalStore.hpp"
#include "vavuzav/context/localStore/LocalStoreLoadInput.hpp"

namespace vavuzav::context::localStore {

void ApplicationOptionLocalStore::startLoad(LocalStore& section) {
  auto option = section.files()->loadApplicationOption();
  // The record is moved into the input and the broken flag goes beside it, so the receiver can
  // tell defaults standing in for a bad file from a normal load.
  input::RootSend::instant(*section.hook->dispatcher(),
                           SectionCommand_::LocalStoreLoad{LocalStoreLoadInput::ApplicationOptionLoaded{
                               std::move(option.record), option.broken}});
}

common::data::localStore::StoredApplicationOptionData ApplicationOptionLocalStore::getDefault(LocalStore& section) {
  return section.files()->defaultApplicationOption();
}

void ApplicationOptionLocalStore::reset(LocalStore& section) { section.files()->resetApplicationOption(); }

void ApplicationOptionLocalStore::save(LocalStore& section,
                                       const common::data::localStore::StoredApplicationOptionData& record,
                                       const StoredRecordEdits& edits) {
  section.files()->saveApplicationOption(record, edits);
}

std::string ApplicationOptionLocalStore::getApplicationOptionDataFile(LocalStore& section) {
  return section.files()->applicationOptionPath();
}

}  // namespace vavuzav::context::localStore
