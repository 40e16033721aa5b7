#pragma once
// The file operations of "misc_data" over the local store section: loading
// it and sending the record to the root logic, the default record,
// resetting and saving it, and where it lies.
#include <string>

#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/context/localStore/StoredRecordEdits.hpp"

namespace vavuzav::context::localStore {

class LocalStore;

struct MiscLocalStore {
  // Loads the file (migrating another version) and sends MiscDataLoaded,
  // instant, through the root entrance.
  static void startLoad(LocalStore& section);
  // A fresh record with new lists at every call.
  static common::data::localStore::StoredMiscData getDefault();
  static void reset(LocalStore& section);
  static void save(LocalStore& section, const common::data::localStore::StoredMiscData& record,
                   const StoredRecordEdits& edits = {});
  static std::string getMiscDataFile(LocalStore& section);
};

}  // namespace vavuzav::context::localStore
