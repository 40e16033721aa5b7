#pragma once
// Master tables for the tutorial, story and home rules: rows under any key
// columns (packed from CSV sources as the master-data tool packs them),
// scenario tables by the path their story names, UI strings answered by
// their key, the ignore-period switch off.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/story/ScenarioCommandTable.hpp"
#include "vavuzav/common/data/story/ScenarioCommandValues.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"
#include "vavuzav/master/runtime/scenario/MasterScenarioPath.hpp"
#include "vavuzav/registry/ClassRef.hpp"

namespace vztest {

using Keyed = std::vector<std::string>;

class TutorialAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    return tables->getMasterTable(table);
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTableWithPath(
      const vavuzav::master::runtime::MasterAssetPath& path) const override {
    const auto it = scenarios.find(path.value.path);
    if (it == scenarios.end()) throw vavuzav::error::ClientError(8013, path.value.path + "的主表尚未加载");
    return it->second;
  }
  std::string getUiString(std::string_view key) const override { return std::string(key); }
  bool getIgnoreQuestPeriod() const override { return false; }

  // Rows of a table, each led by its key cells under the given key names.
  template <class Table, class Row>
  void put(const std::vector<std::string>& keyNames, const std::vector<std::pair<Keyed, Row>>& rows) {
    std::vector<std::string> names;
    for (const auto& k : keyNames) names.push_back("#" + k);
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    putTable<Table>(*tables, csvSource<Row>(names, rows));
  }
  // A table keyed by integers alone.
  template <class Table, class Row>
  void putById(const std::vector<std::pair<lang::Int, Row>>& rows) {
    std::vector<std::pair<Keyed, Row>> keyed;
    for (const auto& [id, row] : rows) keyed.push_back({{std::to_string(id)}, row});
    put<Table>(std::vector<std::string>{"id"}, keyed);
  }

  // A scenario file from its CSV source (columns #path, #position,
  // command); its path is a master path ("/scenario/s1").
  void putScenarioSource(const std::string& path, const std::string& csv) {
    const std::string file = "master" + path + ".orderedmap";
    tables->reader.files[file] = vavuzav::asset::master::encodeMasterFile(vavuzav::asset::master::packCsvSource(csv));
    std::shared_ptr<vavuzav::master::runtime::MasterTable> got;
    tables->reader.readMasterFiles(
        vavuzav::master::runtime::MasterTableClass::of<vavuzav::common::data::story::ScenarioCommandTable>(),
        {path}, [&](auto t) { got = std::move(t); });
    scenarios[path] = got;
  }
  // A scenario of these commands, in order.
  void putScenario(const std::string& path, const std::vector<vavuzav::common::data::story::ScenarioCommandKind>& commands) {
    std::vector<std::pair<Keyed, vavuzav::common::data::story::ScenarioCommandValues>> rows;
    for (std::size_t i = 0; i < commands.size(); ++i) rows.push_back({{path, std::to_string(i)}, {commands[i]}});
    putScenarioSource(path, csvSource<vavuzav::common::data::story::ScenarioCommandValues>(
                                {"#path", "#position", "command"}, rows));
  }

  std::shared_ptr<AbilityAssets> tables = std::make_shared<AbilityAssets>();
  std::map<std::string, std::shared_ptr<vavuzav::master::runtime::MasterTable>> scenarios;
};

inline vavuzav::master::runtime::scenario::MasterScenarioPath scenarioPath(const std::string& path) {
  return {{{vavuzav::registry::ClassRef(std::string(vavuzav::common::data::story::ScenarioCommandTable::kTypeName)),
            path}}};
}

}  // namespace vztest
