#pragma once
// The file operations of "application_option" over the local store
// section: loading it and sending the record to the root logic, the default
// record, resetting and saving it, and where it lies.
#include <string>

#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/context/localStore/StoredRecordEdits.hpp"

namespace vavuzav::context::localStore {

class LocalStore;

struct ApplicationOptionLocalStore {
  // Loads the file (migrating another version) and sends
  // ApplicationOptionLoaded, instant, through the root entrance.
  static void startLoad(LocalStore& section);
  // A fresh default record; its music volume is the configuration's.
  static common::data::localStore::StoredApplicationOptionData getDefault(LocalStore& section);
  static void reset(LocalStore& section);
  static void save(LocalStore& section, const common::data::localStore::StoredApplicationOptionData& record,
                   const StoredRecordEdits& edits = {});
  static std::string getApplicationOptionDataFile(LocalStore& section);
};

}  // namespace vavuzav::context::localStore
