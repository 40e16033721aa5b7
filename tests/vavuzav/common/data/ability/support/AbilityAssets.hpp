#pragma once
// Master tables for the ability model, packed from CSV sources as the
// master-data tool packs them (a row of column names, "#" marking key
// columns) and read back through the table classes; UI strings answered as
// "key" followed by the context's fields; lookups counted per table; voice
// files present where listed, probes counted.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/RecordingUiStrings.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterPlaceholderCells.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace vztest {

class AbilityAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  // The table of T from a CSV source.
  template <class T>
  void put(const std::string& csvSource) {
    putNode<T>(vavuzav::asset::master::packCsvSource(csvSource));
  }
  // The table of T from a node tree (for what a CSV source cannot say: a
  // key without rows).
  template <class T>
  void putNode(const vavuzav::asset::master::MasterNode& root) {
    reader.files["master" + std::string(T::kMasterPath) + ".orderedmap"] =
        vavuzav::asset::master::encodeMasterFile(root);
    std::shared_ptr<vavuzav::master::runtime::MasterTable> got;
    reader.readMasterFiles(vavuzav::master::runtime::MasterTableClass::of<T>(), {std::string(T::kMasterPath)},
                           [&](auto t) { got = std::move(t); });
    tables[std::string(T::kTypeName)] = got;
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    ++lookups[std::string(table.name)];
    const auto it = tables.find(std::string(table.name));
    if (it == tables.end()) throw vavuzav::error::ClientError(8013, std::string(table.name) + "的主表尚未加载");
    return it->second;
  }
  // Nothing for a table that was not put.
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTableMaybe(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    const auto it = tables.find(std::string(table.name));
    return it == tables.end() ? nullptr : it->second;
  }
  std::string getUiString(std::string_view key) const override { return std::string(key); }
  std::string getUiStringWithContext(std::string_view key,
                                     const vavuzav::common::tools::UiStringContext& context) const override {
    return strings.getUiStringWithContext(key, context);
  }

  // A voice file exists where its path is listed; every probe is counted.
  bool existsVoiceFileReader(const std::string& path) const override {
    ++voiceProbes;
    return voiceFiles.contains(path);
  }

  // The development switch that lifts quest and event periods, off unless set.
  bool getIgnoreQuestPeriod() const override { return ignoreQuestPeriod; }
  bool ignoreQuestPeriod = false;

  // The battle debug overrides, none unless set.
  lang::Option<vavuzav::common::data::general::ElementKind> getOverrideRecommendedElement() const override {
    return overrideRecommendedElement;
  }
  lang::Option<lang::Int> getOverrideQuestLevel() const override { return overrideQuestLevel; }
  // The loaded terrains and action programs by path; another path fails as
  // the base container does.
  std::shared_ptr<const vavuzav::registry::ValueTree> getTerrain(const std::string& path) const override {
    const auto it = terrains.find(path);
    return it == terrains.end() ? ILogicAssetContainer::getTerrain(path) : it->second;
  }
  std::shared_ptr<const vavuzav::battle::action::dsl::ActionDsl> getActionDsl(const std::string& path) const override {
    const auto it = actionDsls.find(path);
    return it == actionDsls.end() ? ILogicAssetContainer::getActionDsl(path) : it->second;
  }
  std::map<std::string, std::shared_ptr<const vavuzav::registry::ValueTree>> terrains;
  std::map<std::string, std::shared_ptr<const vavuzav::battle::action::dsl::ActionDsl>> actionDsls;

  FakeMasterFileReader reader;
  lang::Option<vavuzav::common::data::general::ElementKind> overrideRecommendedElement;
  lang::Option<lang::Int> overrideQuestLevel;
  std::set<std::string> voiceFiles;
  mutable int voiceProbes = 0;
  std::map<std::string, std::shared_ptr<vavuzav::master::runtime::MasterTable>> tables;
  mutable std::map<std::string, int> lookups;
  mutable support::RecordingUiStrings strings;
};

// A CSV source: the column names, then one row per record, each led by its
// key cells; cells are written as the master-row encoding writes them.
template <class R>
std::string csvSource(const std::vector<std::string>& names,
                      const std::vector<std::pair<std::vector<std::string>, R>>& rows) {
  vavuzav::asset::master::Table t{names};
  for (const auto& [keys, record] : rows) {
    auto cells = keys;
    for (auto& c : vavuzav::master::runtime::writeRecordRow(record)) cells.push_back(std::move(c));
    t.push_back(std::move(cells));
  }
  return vavuzav::asset::master::writeCsv(t);
}

}  // namespace vztest
