#include "vavuzav/context/localStore/LocalStoreFiles.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "lang/Int.hpp"
#include "platform/file/Path.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/context/localStore/StoredRecordFile.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::localStore {

namespace {

using common::data::localStore::StoredApplicationOptionData;
using common::data::localStore::StoredMiscData;
using registry::NodeKind;
using registry::ValueTree;

template <class R>
const registry::TypeDescriptor& typeOf() {
  const registry::TypeDescriptor* d = registry::SerializedTypeRegistry::lookup(R::kTypeName);
  if (d == nullptr) throw std::logic_error("stored record type not registered: " + std::string(R::kTypeName));
  return *d;
}

template <class R>
ValueTree toTree(const R& record) {
  return registry::TypedSerializer().writeValue(typeOf<R>(), record);
}

template <class R>
R fromTree(const ValueTree& tree) {
  return registry::TypedSerializer().readValue<R>(typeOf<R>(), tree);
}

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

StoredApplicationOptionData withVolumesClamped(StoredApplicationOptionData record) {
  auto& s = record.sound;
  s.bgmVolume = clampVolume(s.bgmVolume);
  s.soundEffectVolume = clampVolume(s.soundEffectVolume);
  s.voiceVolume = clampVolume(s.voiceVolume);
  return record;
}

// The registry writes the device token empty (it keeps device identifiers
// out of logs and snapshots); the file is the one place that keeps it.
ValueTree miscDataFileTree(const StoredMiscData& record) {
  ValueTree tree = toTree(record);
  if (ValueTree* token = member(tree, "deviceTokenId"); token != nullptr && token->kind() == NodeKind::Object)
    put(*token, "deviceTokenId", ValueTree::text(record.deviceTokenId.deviceTokenId));
  return tree;
}

// Every member the file lacks (at any depth of objects) takes the default's.
void fillMissing(ValueTree& file, const ValueTree& defaults) {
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

void migrateApplicationOption(ValueTree& tree) {
  if (versionOf(tree) == LocalStoreFiles::kApplicationOptionVersion) return;
  if (unset(tree, "notification"))
    put(tree, "notification",
        ValueTree::object({{"stamina", ValueTree::boolean(true)}, {"serverPush", ValueTree::boolean(true)}}));
  if (unset(tree, "autoSkillMode")) put(tree, "autoSkillMode", ValueTree::object({{"enable", ValueTree::boolean(true)}}));
  if (unset(tree, "weightSavingMode")) put(tree, "weightSavingMode", ValueTree());
  put(tree, "version", ValueTree::integer(LocalStoreFiles::kApplicationOptionVersion));
}

// Returns whether the record was of another version.
bool migrateMiscData(ValueTree& tree) {
  if (versionOf(tree) == LocalStoreFiles::kMiscDataVersion) return false;
  ValueTree d = miscDataFileTree(LocalStoreFiles::defaultMiscData());
  put(tree, "version", ValueTree::integer(LocalStoreFiles::kMiscDataVersion));
  auto fromDefault = [&](std::string_view name) {
    if (unset(tree, name)) put(tree, name, *member(d, name));
  };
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

std::string LocalStoreFiles::pathOf(std::string_view name) const {
  const std::string path = platform::file::joinPath(directory_, name);
  // Stored records are the device's own: never part of a device backup.
  fs_->setExcludedFromBackup(path, true);
  return path;
}

std::string LocalStoreFiles::applicationOptionPath() const { return pathOf(kApplicationOptionFile); }
std::string LocalStoreFiles::miscDataPath() const { return pathOf(kMiscDataFile); }

StoredApplicationOptionData LocalStoreFiles::defaultApplicationOption() const {
  return common::data::localStore::LocalStoreDefaults::applicationOption(initialBgmVolume_);
}

StoredMiscData LocalStoreFiles::defaultMiscData() { return common::data::localStore::LocalStoreDefaults::miscData(); }

LocalStoreFiles::Loaded<StoredApplicationOptionData> LocalStoreFiles::loadApplicationOption() {
  const std::string path = applicationOptionPath();
  auto bytes = StoredRecordFile::read(*fs_, path);
  if (!bytes) return {defaultApplicationOption(), false};
  if (auto tree = StoredRecordFile::decode(bytes.get())) {
    try {
      migrateApplicationOption(tree.get());
      fillMissing(tree.get(), toTree(defaultApplicationOption()));
      // A migrated record reaches the file with the next change of an option.
      return {withVolumesClamped(fromTree<StoredApplicationOptionData>(tree.get())), false};
    } catch (const std::exception&) {
    }
  }
  Loaded<StoredApplicationOptionData> broken{defaultApplicationOption(), true};
  saveApplicationOption(broken.record);
  return broken;
}

LocalStoreFiles::Loaded<StoredMiscData> LocalStoreFiles::loadMiscData() {
  const std::string path = miscDataPath();
  auto bytes = StoredRecordFile::read(*fs_, path);
  if (!bytes) return {defaultMiscData(), false};
  if (auto tree = StoredRecordFile::decode(bytes.get())) {
    try {
      const bool migrated = migrateMiscData(tree.get());
      fillMissing(tree.get(), miscDataFileTree(defaultMiscData()));
      Loaded<StoredMiscData> loaded{fromTree<StoredMiscData>(tree.get()), false};
      if (migrated) saveMiscData(loaded.record);
      return loaded;
    } catch (const std::exception&) {
    }
  }
  Loaded<StoredMiscData> broken{defaultMiscData(), true};
  saveMiscData(broken.record);
  return broken;
}

void LocalStoreFiles::saveApplicationOption(const StoredApplicationOptionData& record) {
  StoredRecordFile::write(*fs_, applicationOptionPath(), registry::toJson(toTree(withVolumesClamped(record))));
}

void LocalStoreFiles::saveMiscData(const StoredMiscData& record) {
  StoredRecordFile::write(*fs_, miscDataPath(), registry::toJson(miscDataFileTree(record)));
}

void LocalStoreFiles::resetApplicationOption() {
  const std::string path = applicationOptionPath();
  if (fs_->exists(path)) fs_->deleteFile(path);
  saveApplicationOption(defaultApplicationOption());
}

void LocalStoreFiles::resetMiscData() {
  const std::string path = miscDataPath();
  if (fs_->exists(path)) fs_->deleteFile(path);
  saveMiscData(defaultMiscData());
}

}  // namespace vavuzav::context::localStore
