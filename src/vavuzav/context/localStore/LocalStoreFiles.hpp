#pragma once
// The record files of the local store, "application_option", "misc_data"
// and "device", in one storage directory: loading with the migration of
// other versions, saving, resetting and the default records.
//
// Loading: a missing file gives the default record (not broken, nothing
// written). A file that does not decode, or whose record does not read,
// gives the default record marked broken: its bytes are kept as
// "<file>.broken" (replacing an earlier one) so that the progress can be
// recovered by hand, and the default record is written at once. A file
// that exists but cannot be read gives the default record marked broken
// and is left as it is (a warning is logged); it is never written over: the
// first save after it moves it aside as "<file>.unreadable" (a save that
// cannot move it is refused with LocalStoreError). Options of another version
// than 8 get their missing notification, auto-skill and weight-saving parts
// and version 8 (written with the next save); misc data of another version
// than 20 gets its eight listed parts from the default record and version
// 20, and is written back at once. Members a file lacks beyond those read
// as the default record's (where the default holds no value, as unset).
// Volumes are kept within 0 and 1, read or saved. The push device token,
// which the registry writes empty, is written into the file as it stands.
//
// Members a file holds that the record does not know are kept beside the
// loaded record (UnknownMembers) and written back by every save, but for
// the parts a save's edits say were replaced.
//
// A misc record whose text passes the 65,535-byte cap is written without
// its oldest per-quest party choices, as few as make it fit (the record in
// memory keeps them; a warning says how many); any other record past the
// cap is refused with LocalStoreError.
//
// The device record is made once, with a new random device id and log
// sequence number 0, when the file is missing or broken, and written at
// once; an unreadable device file gets a new id for this run only.
//
// The account record ("account": the viewer id and the two device
// identifiers the server knows the device by, {"viewerId": number,
// "udid": text, "shortUdid": text}) is written when the player signs up.
// A missing file is no account; a broken one (or one without a positive
// viewer id or a udid) is no account, its bytes kept as "account.broken";
// an unreadable one is no account, and is moved aside as above before a
// new account is written.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/random/UniformRandomSource.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredDeviceData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/context/localStore/StoredRecordEdits.hpp"
#include "vavuzav/context/localStore/UnknownMembers.hpp"
#include "vavuzav/context/remote/StoredAccount.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/util/TextCompressor.hpp"

namespace vavuzav::context::localStore {

class LocalStoreFiles {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.LocalStoreFiles";
  static constexpr std::string_view kApplicationOptionFile = "application_option";
  static constexpr std::string_view kMiscDataFile = "misc_data";
  static constexpr std::string_view kDeviceFile = "device";
  static constexpr std::string_view kAccountFile = "account";
  static constexpr std::string_view kBrokenSuffix = ".broken";
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";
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
  // A new record from `random` when the file is missing, broken or
  // unreadable (see above).
  Loaded<common::data::localStore::StoredDeviceData> loadDevice(platform::random::UniformRandomSource& random);

  // LocalStoreError for a record beyond the stored-file cap or a write the
  // file system refuses; the file keeps its content.
  void saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record,
                             const StoredRecordEdits& edits = {});
  void saveMiscData(const common::data::localStore::StoredMiscData& record, const StoredRecordEdits& edits = {});
  void saveDevice(const common::data::localStore::StoredDeviceData& record);
  // None when there is no usable account (see above).
  Loaded<lang::Option<remote::StoredAccount>> loadAccount();
  // LocalStoreError when it cannot be written.
  void saveAccount(const remote::StoredAccount& account);
  // Delete the file if present, then save a fresh default record.
  void resetApplicationOption();
  void resetMiscData();

  common::data::localStore::StoredApplicationOptionData defaultApplicationOption() const;
  static common::data::localStore::StoredMiscData defaultMiscData();

  std::string applicationOptionPath() const;
  std::string miscDataPath() const;
  std::string devicePath() const;
  std::string accountPath() const;

  // The members of the loaded files that the records do not know.
  const UnknownMembers& applicationOptionUnknown() const noexcept { return optionUnknown_; }
  const UnknownMembers& miscDataUnknown() const noexcept { return miscUnknown_; }

 private:
  enum class Read { Missing, Unreadable, Broken, Object };
  struct ReadTree {
    Read state = Read::Missing;
    registry::ValueTree tree;
  };
  ReadTree readTree(const std::string& path);
  // Moves a broken file aside as "<file>.broken".
  void keepBroken(const std::string& path);
  // Before a write: moves a file that could not be read at its load aside
  // as "<file>.unreadable"; LocalStoreError when it cannot be moved.
  void setAsideUnreadable(const std::string& path);
  // Writes a record at load time: a failure is logged, not raised, so that
  // the section still delivers the record.
  template <class F>
  void writeWhileLoading(std::string_view file, F&& write);
  // The misc record's text with the members of other versions merged in,
  // without its oldest per-quest party choices when the whole would pass the
  // cap.
  std::string miscDataText(const common::data::localStore::StoredMiscData& record);
  std::string miscDataText(registry::ValueTree tree);

  std::string pathOf(std::string_view name) const;
  std::shared_ptr<platform::file::FileSystem> fs_;
  std::string directory_;
  double initialBgmVolume_;
  std::set<std::string> unreadable_;
  UnknownMembers optionUnknown_;
  UnknownMembers miscUnknown_;
  // Every save compresses: one compressor for all of them.
  vavuzav::remote::util::TextCompressor compressor_;
  jp::tenu::util::Note note_{std::vector<jp::tenu::util::NoteCategory>{}};
};

}  // namespace vavuzav::context::localStore
