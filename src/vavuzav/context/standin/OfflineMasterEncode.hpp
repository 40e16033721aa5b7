#pragma once
// A table of the offline master data set as the master-data tool packs
// its source: the key column ("#id"), then the record's fields in order.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace vavuzav::context::standin {

// A table's file from its column names and its rows (key cells first).
template <class R>
std::vector<std::uint8_t> encodeOfflineTable(std::vector<std::string> names,
                                             const std::vector<std::pair<std::string, R>>& rows) {
  asset::master::Table source{std::move(names)};
  for (const auto& [key, record] : rows) {
    asset::master::Row cells{key};
    for (auto& c : master::runtime::writeRecordRow(record)) cells.push_back(std::move(c));
    source.push_back(std::move(cells));
  }
  return asset::master::encodeMasterFile(asset::master::packCsvSource(asset::master::writeCsv(source)));
}

// A table keyed by several integer columns (keyNames, e.g. "#chapter",
// "#stage", "#quest"), then every field of the record in order.
template <class R>
std::vector<std::uint8_t> encodeOfflineKeyedTable(const std::vector<std::string>& keyNames,
                                                  const std::vector<std::pair<std::vector<lang::Int>, R>>& rows) {
  std::vector<std::string> names = keyNames;
  for (const auto name : R::kFieldNames) names.emplace_back(name);
  asset::master::Table source{std::move(names)};
  for (const auto& [keys, record] : rows) {
    asset::master::Row cells;
    for (const lang::Int k : keys) cells.push_back(std::to_string(k));
    for (auto& c : master::runtime::writeRecordRow(record)) cells.push_back(std::move(c));
    source.push_back(std::move(cells));
  }
  return asset::master::encodeMasterFile(asset::master::packCsvSource(asset::master::writeCsv(source)));
}

// The columns of a record keyed by one id: "#id", then every field.
template <class R>
std::vector<std::string> offlineColumns() {
  std::vector<std::string> names{"#id"};
  for (const auto name : R::kFieldNames) names.emplace_back(name);
  return names;
}

}  // namespace vavuzav::context::standin
