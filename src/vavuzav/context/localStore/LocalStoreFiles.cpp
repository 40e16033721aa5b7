/*
 * Reads and writes the four stored records, moving them between typed structs, value trees and
 * file text. Each load goes through readTree, whose outcome decides the rest: a missing file gives
 * a fresh or empty record, a broken one is renamed aside, an unreadable one is left alone and
 * remembered in unreadable_. Each save first calls setAsideUnreadable, so that a file whose
 * content was never seen is not overwritten. For the option and misc records, members unknown to
 * the present types are collected at load and merged back at save, so they survive only if the
 * load comes first.
 */
#include "vavuzav/context/localStore/LocalStoreFiles.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "platform/file/FileIoError.hpp"
#include "platform/file/Path.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/option/DeviceId.hpp"
#include "vavuzav/context/localStore/LocalStoreError.hpp"
#include "vavuzav/context/localStore/StoredRecordFile.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/util/CompressUtil.hpp"

namespace vavuzav::context::localStore {

namespace {

using common::data::localStore::StoredApplicationOptionData;
using common::data::localStore::StoredDeviceData;
using common::data::localStore::StoredMiscData;
using registry::NodeKind;
using registry::ValueTree;

template <class R>
const registry::TypeDescriptor& typeOf() {
  const registry::TypeDescriptor* d = registry::SerializedTypeRegistry::lookup(R::kTypeName);
  if (d == nullptr) throw std::logic_error("stored record type not registered: " + std::string(R::kTypeName));
  return *d;
}

// The registry writes secret members empty (it keeps the device token out of
// logs and snapshots); the stored files are the one place that keeps them.
registry::TypedSerializer fileWriter() {
  registry::SerializerSettings s;
  s.secretsInClear = true;
  return registry::TypedSerializer(std::move(s));
}

template <class R>
ValueTree toTree(const R& record) {
  return fileWriter().writeValue(typeOf<R>(), record);
}

template <class R>
R fromTree(const ValueTree& tree) {
  return registry::TypedSerializer().readValue<R>(typeOf<R>(), tree);
}

// The pointer leads into the object's own list, so a member appended later can leave it dangling:
// look the name up again after a put.
ValueTree* member(ValueTree& object, std::string_view name) {
  for (auto& [k, v] : object.asObject())
    if (k == name) return &v;
  return nullptr;
}

// Unset: missing or null.
bool unset(ValueTree& object, std::string_view name) {
  const ValueTree* m = member(object, name);
  return m == nullptr || m->isNull();
}

void put(ValueTree& object, std::string_view name, ValueTree value) {
  if (ValueTree* m = member(object, name)) {
    *m = std::move(value);
    return;
  }
  object.asObject().emplace_back(std::string(name), std::move(value));
}

lang::Int versionOf(ValueTree& object) {
  const ValueTree* v = member(object, "version");
  if (v == nullptr) return 0;
  if (v->kind() == NodeKind::Int) return static_cast<lang::Int>(v->asInt());
  if (v->kind() == NodeKind::Float) return lang::toInt(v->asNumber());
  return 0;
}

// A volume is a share of full loudness: values beyond 0 and 1 are stored
// as the nearer end, and a value that is not a number as silence.
double clampVolume(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }

// Runs on load as well as on save, so both the record handed out and the one written stay in
// range: 1.3 becomes 1 and -0.2 becomes 0. NaN has its own test because std::clamp would return it
// unchanged.
StoredApplicationOptionData withVolumesClamped(StoredApplicationOptionData record) {
  auto& s = record.sound;
  s.bgmVolume = clampVolume(s.bgmVolume);
  s.soundEffectVolume = clampVolume(s.soundEffectVolume);
  s.voiceVolume = clampVolume(s.voiceVolume);
  return record;
}

// Every member the file lacks (at any depth of objects) takes the default's.
void fillMissing(ValueTree& file, const ValueTree& defaults) {
  // A member that is present stays as it is, even when null, and lists are not merged. If the file
  // has a.x = 1 and the defaults a.x = 0, a.y = 2 and b = 3, the result is a.x = 1, a.y = 2 and b
  // = 3.
  if (file.kind() != NodeKind::Object || defaults.kind() != NodeKind::Object) return;
  for (const auto& [k, dv] : defaults.asObject()) {
    ValueTree* fv = member(file, k);
    if (fv == nullptr) {
      file.asObject().emplace_back(k, dv);
    } else {
      fillMissing(*fv, dv);
    }
  }
}

// Any other version, older or newer, takes the same path. unset also counts null, which
// fillMissing would leave in place, so these members are dealt with here, before it runs.
void migrateApplicationOption(ValueTree& tree) {
  if (versionOf(tree) == LocalStoreFiles::kApplicationOptionVersion) return;
  if (unset(tree, "notification"))
    put(tree, "notification",
        ValueTree::object({{"stamina", ValueTree::boolean(true)}, {"serverPush", ValueTree::boolean(true)}}));
  if (unset(tree, "autoSkillMode")) put(tree, "autoSkillMode", ValueTree::object({{"enable", ValueTree::boolean(true)}}));
  // An explicit null is put here so that fillMissing finds the member present and does not bring
  // in the default's value.
  if (unset(tree, "weightSavingMode")) put(tree, "weightSavingMode", ValueTree());
  put(tree, "version", ValueTree::integer(LocalStoreFiles::kApplicationOptionVersion));
}

// Returns whether the record was of another version.
bool migrateMiscData(ValueTree& tree) {
  if (versionOf(tree) == LocalStoreFiles::kMiscDataVersion) return false;
  ValueTree d = toTree(LocalStoreFiles::defaultMiscData());
  put(tree, "version", ValueTree::integer(LocalStoreFiles::kMiscDataVersion));
  // Every name passed to these two helpers must exist in the default record, since the result of
  // member is dereferenced untested.
  auto fromDefault = [&](std::string_view name) {
    if (unset(tree, name)) put(tree, name, *member(d, name));
  };
  // Reaches into an object that the file already had. Where the outer member was just copied whole
  // from the defaults, or is not an object, nothing changes.
  auto nestedFromDefault = [&](std::string_view outer, std::string_view inner) {
    ValueTree* o = member(tree, outer);
    if (o == nullptr || o->kind() != NodeKind::Object) return;
    if (unset(*o, inner)) put(*o, inner, *member(*member(d, outer), inner));
  };
  fromDefault("selectedParty");
  fromDefault("featureAnnouncement");
  fromDefault("degree");
  fromDefault("event");
  nestedFromDefault("event", "towerDungeonPlayedFirstProgressAnimation");
  nestedFromDefault("featureAnnouncement", "featureGuideDialogs");
  fromDefault("roomShare");
  fromDefault("deviceTokenId");
  return true;
}

}  // namespace

LocalStoreFiles::LocalStoreFiles(std::shared_ptr<platform::file::FileSystem> fs, std::string directory,
                                 double initialBgmVolume)
    : fs_(std::move(fs)), directory_(std::move(directory)), initialBgmVolume_(initialBgmVolume) {}

// Asking for a path has a side effect: the backup mark is set again on each call, including calls
// that only test whether the file is there.
std::string LocalStoreFiles::pathOf(std::string_view name) const {
  const std::string path = platform::file::joinPath(directory_, name);
  // Stored records are the device's own: never part of a device backup.
  fs_->setExcludedFromBackup(path, true);
  return path;
}

std::string LocalStoreFiles::applicationOptionPath() const { return pathOf(kApplicationOptionFile); }
std::string LocalStoreFiles::miscDataPath() const { return pathOf(kMiscDataFile); }
std::string LocalStoreFiles::devicePath() const { return pathOf(kDeviceFile); }
std::string LocalStoreFiles::accountPath() const { return pathOf(kAccountFile); }

StoredApplicationOptionData LocalStoreFiles::defaultApplicationOption() const {
  return common::data::localStore::LocalStoreDefaults::applicationOption(initialBgmVolume_);
}

StoredMiscData LocalStoreFiles::defaultMiscData() { return common::data::localStore::LocalStoreDefaults::miscData(); }

// Sorts a file into four outcomes. Only a FileIoError counts as unreadable, since the content may
// be good and readable on another try; bytes that can be read but not decoded are broken.
LocalStoreFiles::ReadTree LocalStoreFiles::readTree(const std::string& path) {
  lang::Option<lang::Bytes> bytes = lang::None;
  try {
    bytes = StoredRecordFile::read(*fs_, path);
  } catch (const platform::file::FileIoError& e) {
    note_.warning("\"" + platform::file::baseName(path) + "\" cannot be read (" + e.text() +
                  "); the defaults stand in for it and the file is left as it is");
    unreadable_.insert(path);
    return {Read::Unreadable, {}};
  }
  unreadable_.erase(path);
  if (!bytes) return {Read::Missing, {}};
  if (auto tree = StoredRecordFile::decode(bytes.get())) return {Read::Object, std::move(tree.get())};
  return {Read::Broken, {}};
}

void LocalStoreFiles::keepBroken(const std::string& path) {
  try {
    if (!fs_->exists(path)) return;
    const std::string kept = path + std::string(kBrokenSuffix);
    fs_->rename(path, kept);
    fs_->setExcludedFromBackup(kept, true);
  } catch (const platform::file::FileIoError& e) {
    note_.warning("the broken \"" + platform::file::baseName(path) + "\" could not be kept aside (" + e.text() + ")");
  }
}

// Does nothing unless the last read of this path failed. If the rename fails the path stays
// marked, so the next save tries again; once the file is moved, or found to be gone, the mark is
// dropped and later saves go straight through.
void LocalStoreFiles::setAsideUnreadable(const std::string& path) {
  if (!unreadable_.contains(path)) return;
  const std::string name = platform::file::baseName(path);
  const std::string kept = path + std::string(kUnreadableSuffix);
  try {
    if (fs_->exists(path)) {
      fs_->rename(path, kept);
      fs_->setExcludedFromBackup(kept, true);
      note_.warning("\"" + name + "\" could not be read at its load: moved aside as \"" + name +
                    std::string(kUnreadableSuffix) + "\" before it is written");
    }
  } catch (const platform::file::FileIoError& e) {
    throw LocalStoreError("\"" + name + "\" could not be read at its load and cannot be moved aside (" + e.text() +
                          "); it is not written over");
  }
  unreadable_.erase(path);
}

// A refused write must not fail the load: the caller still gets its record and only a warning is
// left. Exceptions of other types pass through.
template <class F>
void LocalStoreFiles::writeWhileLoading(std::string_view file, F&& write) {
  try {
    write();
  } catch (const LocalStoreError& e) {
    note_.warning(std::string(e.what()) + " (while loading \"" + std::string(file) + "\")");
  }
}

LocalStoreFiles::Loaded<StoredApplicationOptionData> LocalStoreFiles::loadApplicationOption() {
  const std::string path = applicationOptionPath();
  // Cleared first, so that a broken or missing file cannot leave members of an earlier load to be
  // merged into the next save.
  optionUnknown_ = {};
  ReadTree read = readTree(path);
  if (read.state == Read::Missing) return {defaultApplicationOption(), false};
  if (read.state == Read::Object) {
    try {
      // Migration comes before filling, because fillMissing would give a file without a version
      // the default's own, and the record could then pass as current.
      migrateApplicationOption(read.tree);
      fillMissing(read.tree, toTree(defaultApplicationOption()));
      // A migrated record reaches the file with the next change of an option.
      Loaded<StoredApplicationOptionData> loaded{
          withVolumesClamped(fromTree<StoredApplicationOptionData>(read.tree)), false};
      optionUnknown_ = UnknownMembers::collect(read.tree, typeOf<StoredApplicationOptionData>());
      return loaded;
    } catch (const std::exception&) {
      read.state = Read::Broken;
    }
  }
  Loaded<StoredApplicationOptionData> broken{defaultApplicationOption(), true};
  // An unreadable file also ends here, with defaults and the broken flag, but nothing is written
  // for it. A broken one is renamed before the defaults are saved under its name.
  if (read.state == Read::Broken) {
    keepBroken(path);
    writeWhileLoading(kApplicationOptionFile, [&] { saveApplicationOption(broken.record); });
  }
  return broken;
}

LocalStoreFiles::Loaded<StoredMiscData> LocalStoreFiles::loadMiscData() {
  const std::string path = miscDataPath();
  miscUnknown_ = {};
  ReadTree read = readTree(path);
  if (read.state == Read::Missing) return {defaultMiscData(), false};
  if (read.state == Read::Object) {
    try {
      const bool migrated = migrateMiscData(read.tree);
      fillMissing(read.tree, toTree(defaultMiscData()));
      Loaded<StoredMiscData> loaded{fromTree<StoredMiscData>(read.tree), false};
      miscUnknown_ = UnknownMembers::collect(read.tree, typeOf<StoredMiscData>());
      // Unlike the option record, a migrated misc record is written at once. The unknown members
      // have to be collected by now, because saveMiscData merges them into the text and would drop
      // them otherwise.
      if (migrated) writeWhileLoading(kMiscDataFile, [&] { saveMiscData(loaded.record); });
      return loaded;
    } catch (const std::exception&) {
      // An exception of another type from the save above can arrive here with the members already
      // collected, so they are cleared before the defaults are written.
      miscUnknown_ = {};
      read.state = Read::Broken;
    }
  }
  Loaded<StoredMiscData> broken{defaultMiscData(), true};
  if (read.state == Read::Broken) {
    keepBroken(path);
    writeWhileLoading(kMiscDataFile, [&] { saveMiscData(broken.record); });
  }
  return broken;
}

// The id is drawn only when no usable record was read. With an unreadable file the new id serves
// this run without being written here, so the stored one is still there if a later run can read
// it.
LocalStoreFiles::Loaded<StoredDeviceData> LocalStoreFiles::loadDevice(platform::random::UniformRandomSource& random) {
  const std::string path = devicePath();
  ReadTree read = readTree(path);
  if (read.state == Read::Object) {
    try {
      return {fromTree<StoredDeviceData>(read.tree), false};
    } catch (const std::exception&) {
      read.state = Read::Broken;
    }
  }
  Loaded<StoredDeviceData> made{{common::data::option::DeviceId::createRandom(random), 0}, read.state != Read::Missing};
  if (read.state == Read::Broken) keepBroken(path);
  if (read.state != Read::Unreadable) writeWhileLoading(kDeviceFile, [&] { saveDevice(made.record); });
  return made;
}

LocalStoreFiles::Loaded<lang::Option<remote::StoredAccount>> LocalStoreFiles::loadAccount() {
  const std::string path = accountPath();
  ReadTree read = readTree(path);
  if (read.state == Read::Missing) return {lang::None, false};
  if (read.state == Read::Unreadable) return {lang::None, true};
  if (read.state == Read::Object) {
    const ValueTree* viewerId = read.tree.member("viewerId");
    const ValueTree* udid = read.tree.member("udid");
    const ValueTree* shortUdid = read.tree.member("shortUdid");
    const bool number = viewerId != nullptr && (viewerId->kind() == NodeKind::Int || viewerId->kind() == NodeKind::Float);
    const bool text = udid != nullptr && udid->kind() == NodeKind::Text && !udid->asText().empty();
    const bool shortText = shortUdid == nullptr || shortUdid->isNull() || shortUdid->kind() == NodeKind::Text;
    // Infinity would pass the test against 0, so finiteness is tested as well. A viewerId of 0 or
    // an empty udid makes the record unusable, while shortUdid may be missing or null and is then
    // left at its initial value.
    if (number && std::isfinite(viewerId->asNumber()) && viewerId->asNumber() > 0 && text && shortText) {
      remote::StoredAccount account;
      account.viewerId = viewerId->asNumber();
      account.udid = lang::SecretText(udid->asText());
      if (shortUdid != nullptr && shortUdid->kind() == NodeKind::Text) account.shortUdid = lang::SecretText(shortUdid->asText());
      return {lang::Some(std::move(account)), false};
    }
  }
  // Undecodable files and objects that fail the checks both arrive here. Nothing is written in
  // place of the account, since there is no default for one.
  note_.warning("\"account\" does not hold an account: kept as \"account.broken\"; the player signs up anew");
  keepBroken(path);
  return {lang::None, true};
}

void LocalStoreFiles::saveAccount(const remote::StoredAccount& account) {
  const std::string path = accountPath();
  setAsideUnreadable(path);
  const ValueTree tree = ValueTree::object({{"viewerId", ValueTree::number(account.viewerId)},
                                            {"udid", ValueTree::text(account.udid.reveal())},
                                            {"shortUdid", ValueTree::text(account.shortUdid.reveal())}});
  StoredRecordFile::write(*fs_, path, registry::toJson(tree), compressor_);
}

void LocalStoreFiles::saveApplicationOption(const StoredApplicationOptionData& record, const StoredRecordEdits& edits) {
  // Edits reach the kept members before these are merged; the other way round this save would
  // still write their earlier state.
  optionUnknown_.apply(edits);
  ValueTree tree = toTree(withVolumesClamped(record));
  optionUnknown_.mergeInto(tree);
  const std::string path = applicationOptionPath();
  setAsideUnreadable(path);
  StoredRecordFile::write(*fs_, path, registry::toJson(tree), compressor_);
}

void LocalStoreFiles::saveMiscData(const StoredMiscData& record, const StoredRecordEdits& edits) {
  miscUnknown_.apply(edits);
  // The text is made before an unreadable file is moved aside, so a failure while building it
  // leaves that file in its place.
  const std::string text = miscDataText(record);
  const std::string path = miscDataPath();
  setAsideUnreadable(path);
  StoredRecordFile::write(*fs_, path, text, compressor_);
}

void LocalStoreFiles::saveDevice(const StoredDeviceData& record) {
  const std::string path = devicePath();
  setAsideUnreadable(path);
  StoredRecordFile::write(*fs_, path, registry::toJson(toTree(record)), compressor_);
}

// Every change of the misc record saves it on the frame thread. With no
// members of other versions to merge back, its text is written straight from
// the record (the same text its value tree gives); merging and the cap's
// trimming work on the tree.
std::string LocalStoreFiles::miscDataText(const StoredMiscData& record) {
  if (miscUnknown_.empty()) {
    std::string json = fileWriter().toJsonText(typeOf<StoredMiscData>(), record);
    if (json.size() <= vavuzav::remote::util::CompressUtil::MAX_TEXT_BYTES) return json;
  }
  ValueTree tree = toTree(record);
  miscUnknown_.mergeInto(tree);
  // Passing a ValueTree picks the overload below, which does the trimming; this is no recursion.
  return miscDataText(std::move(tree));
}

// Every quest played adds a party choice, so a long-kept record reaches the
// cap by them alone; refusing every later save would keep nothing more.
// The oldest choices (first in the list) matter least and go first.
std::string LocalStoreFiles::miscDataText(ValueTree tree) {
  std::string json = registry::toJson(tree);
  constexpr std::size_t kCap = vavuzav::remote::util::CompressUtil::MAX_TEXT_BYTES;
  if (json.size() <= kCap) return json;
  ValueTree* party = member(tree, "selectedParty");
  ValueTree* list = party != nullptr && party->kind() == NodeKind::Object ? member(*party, "partyForEachQuest") : nullptr;
  // With no party choices to drop, the text goes back larger than the cap and the write is left to
  // refuse it.
  if (list == nullptr || list->kind() != NodeKind::Array || list->asArray().empty()) return json;
  auto& entries = list->asArray();
  // The estimate avoids writing the whole tree again for each entry. With a cap of 100, a text of
  // 120 and entries of 11, 9 and 14 bytes, gone goes from 12 to 22, which leaves 98, so two
  // entries are erased.
  const std::size_t total = entries.size();
  // Each entry's text and the comma behind it.
  std::size_t gone = 0, count = 0;
  while (count < total && json.size() - gone > kCap) gone += registry::toJson(entries[count++]).size() + 1;
  entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
  std::string shorter = registry::toJson(tree);
  // Without a last comma the estimate can come one byte short.
  while (shorter.size() > kCap && !entries.empty()) {
    entries.erase(entries.begin());
    ++count;
    shorter = registry::toJson(tree);
  }
  if (shorter.size() > kCap) return json;  // not the party choices' doing: refused whole
  note_.warning("\"misc_data\" would pass the stored-file cap: written without its " +
                lang::intToText(static_cast<std::int64_t>(count)) + " oldest of " +
                lang::intToText(static_cast<std::int64_t>(total)) + " per-quest party choices");
  return shorter;
}

void LocalStoreFiles::resetApplicationOption() {
  const std::string path = applicationOptionPath();
  // Deleting first also covers a file marked unreadable: setAsideUnreadable then finds nothing to
  // move and merely drops the mark.
  if (fs_->exists(path)) fs_->deleteFile(path);
  optionUnknown_ = {};
  saveApplicationOption(defaultApplicationOption());
}

void LocalStoreFiles::resetMiscData() {
  const std::string path = miscDataPath();
  if (fs_->exists(path)) fs_->deleteFile(path);
  // Without this, saveMiscData would merge the old file's unknown members into the fresh defaults.
  miscUnknown_ = {};
  saveMiscData(defaultMiscData());
}

}  // namespace vavuzav::context::localStore
