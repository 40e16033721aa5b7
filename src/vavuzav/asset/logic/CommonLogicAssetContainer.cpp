/*
 * Answers table and terrain lookups by asking the file reader on the spot, then looking in a map
 * that the reader's callback fills. The callbacks share ownership of the map and do not hold the
 * container, so a delivery that comes after the container is gone still has a place to land. A
 * lookup by class reads only while its path has no entry; lookups by record and of terrains look
 * in the map after any read, so an entry left by an earlier call can still answer.
 */
#include "vavuzav/asset/logic/CommonLogicAssetContainer.hpp"

#include <vector>

#include "vavuzav/asset/logic/LogicAssetRows.hpp"
#include "vavuzav/asset/logic/MasterTableClasses.hpp"
#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"

namespace vavuzav::asset::logic {

namespace {
using vavuzav::master::generated::MasterSummary;
using vavuzav::master::runtime::MasterTableClass;

// Null when the map lacks the key; otherwise points into the map's own element, so nothing is
// copied.
const std::string* partOf(const MasterSummary::PathMap& map, const std::string& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second.value.path;
}
}  // namespace

CommonLogicAssetContainer::Table CommonLogicAssetContainer::getMasterTable(const MasterTableClass& clazz) const {
  const auto* entry = LogicAssetRows::catalogueEntry(clazz.name);
  if (entry == nullptr) LogicAssetRows::noMasterPath(clazz.name);
  const std::string& path = entry->value.path;
  if (auto it = master_->find(path); it != master_->end()) return it->second;
  // The part maps are keyed by the raw class name, the catalogue by the full one.
  const std::string key = common::tools::TypeTools::rawClassName(clazz.name);
  // The main path stays first. A class listed in both part maps gives three paths, one listed in
  // neither gives just the main path.
  std::vector<std::string> parts{path};
  for (const auto* map : {&MasterSummary::bundledPaths(), &MasterSummary::iosBundledPaths()}) {
    if (const std::string* part = partOf(*map, key)) parts.push_back(*part);
  }
  // Whatever the number of parts, the table is stored under the main path, the key searched above
  // and below.
  fileReader_->readMasterFiles(clazz, parts, [store = master_, path](Table table) { (*store)[path] = std::move(table); });
  if (auto it = master_->find(path); it != master_->end()) return it->second;
  LogicAssetRows::notLoaded(*entry);
}

CommonLogicAssetContainer::Table CommonLogicAssetContainer::getMasterTableMaybe(const MasterTableClass& clazz) const {
  return getMasterTable(clazz);
}

CommonLogicAssetContainer::Table CommonLogicAssetContainer::getMasterTableWithPath(
    const vavuzav::master::runtime::MasterAssetPath& record) const {
  const std::string& path = record.value.path;
  // A class missing from the list skips the read, so only an entry stored earlier can answer.
  if (const auto clazz = MasterTableClasses::find(record.value.clazz.name())) {
    fileReader_->readMasterFiles(*clazz, {path}, [store = master_, path](Table table) { (*store)[path] = std::move(table); });
  }
  if (auto it = master_->find(path); it != master_->end()) return it->second;
  LogicAssetRows::notLoaded(record);
}

std::string CommonLogicAssetContainer::getUiString(std::string_view key) const {
  return LogicAssetRows::uiString(*this, key);
}
std::string CommonLogicAssetContainer::getUiStringWithContext(std::string_view key,
                                                              const common::tools::UiStringContext& context) const {
  return LogicAssetRows::uiStringWithContext(*this, key, context);
}
std::shared_ptr<const vavuzav::master::generated::IconTagValues> CommonLogicAssetContainer::getIconTag(
    const std::string& key) const {
  return LogicAssetRows::iconTag(*this, key);
}
lang::Int CommonLogicAssetContainer::getRoomConfig(const std::string& key) const {
  return LogicAssetRows::roomConfig(*this, key);
}

CommonLogicAssetContainer::Data CommonLogicAssetContainer::getTerrain(const std::string& path) const {
  // A delivery replaces the kept terrain; 8012 is raised only when the path has no entry at all.
  fileReader_->readDataFile(path, "", [store = terrains_, path](Data data) { (*store)[path] = std::move(data); });
  if (auto it = terrains_->find(path); it != terrains_->end()) return it->second;
  throw error::ClientError(8012, path + "的地形素材尚未加载");
}

std::shared_ptr<const battle::action::dsl::ActionDsl> CommonLogicAssetContainer::getActionDsl(const std::string&) const {
  notImplemented("getActionDsl");
}
bool CommonLogicAssetContainer::existsVoiceFileReader(const std::string&) const {
  notImplemented("existsVoiceFileReader");
}

bool CommonLogicAssetContainer::existsVoiceFile(const std::string& path) const {
  return LogicAssetRows::hasVoiceRow(*this, path);
}

}  // namespace vavuzav::asset::logic
