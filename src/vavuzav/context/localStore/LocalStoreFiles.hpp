#pragma once
// The two record files of the local store, "application_option" and
// "misc_data", in one storage directory: loading with the migration of
// other versions, saving, resetting and the default records.
//
// Loading: a missing file gives the default record (not broken, nothing
// written); a file that does not decode, or whose record does not read,
// gives the default record marked broken, written back at once. Options of
// another version than 8 get their missing notification, auto-skill and
// weight-saving parts and version 8 (written with the next save); misc data
// of another version than 20 gets its eight listed parts from the default
// record and version 20, and is written back at once. Members a file lacks
// beyond those read as the default record's. Volumes are kept within 0 and
// 1, read or saved. The push device token, which the registry writes empty,
// is written into the file as it stands.
#include <memory>
#include <string>
#include <string_view>

#include "platform/file/FileSystem.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"

namespace vavuzav::context::localStore {

class LocalStoreFiles {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.LocalStoreFiles";
  static constexpr std::string_view kApplicationOptionFile = "application_option";
  static constexpr std::string_view kMiscDataFile = "misc_data";
  static constexpr lang::Int kApplicationOptionVersion =
      common::data::localStore::LocalStoreDefaults::kApplicationOptionVersion;
  static constexpr lang::Int kMiscDataVersion = common::data::localStore::LocalStoreDefaults::kMiscDataVersion;

  template <class R>
  struct Loaded {
    R record;
    bool broken = false;
  };

  LocalStoreFiles(std::shared_ptr<platform::file::FileSystem> fs, std::string directory, double initialBgmVolume);

  Loaded<common::data::localStore::StoredApplicationOptionData> loadApplicationOption();
  Loaded<common::data::localStore::StoredMiscData> loadMiscData();
  // LocalStoreError for a record beyond the stored-file cap.
  void saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record);
  void saveMiscData(const common::data::localStore::StoredMiscData& record);
  // Delete the file if present, then save a fresh default record.
  void resetApplicationOption();
  void resetMiscData();

  common::data::localStore::StoredApplicationOptionData defaultApplicationOption() const;
  static common::data::localStore::StoredMiscData defaultMiscData();

  std::string applicationOptionPath() const;
  std::string miscDataPath() const;

 private:
  std::string pathOf(std::string_view name) const;
  std::shared_ptr<platform::file::FileSystem> fs_;
  std::string directory_;
  double initialBgmVolume_;
};

}  // namespace vavuzav::context::localStore
