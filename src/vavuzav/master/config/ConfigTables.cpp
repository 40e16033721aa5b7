// Row readers of the configuration tables and the news settings table.
#include "lang/TextError.hpp"
#include "vavuzav/master/config/AccessCountModeTable.hpp"
#include "vavuzav/master/config/ConfigTable.hpp"
#include "vavuzav/master/config/TipsLoadingTransitionTable.hpp"
#include "vavuzav/master/news/NewsSettingTable.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"

namespace vavuzav::master {
namespace {

// Bounds-checked access, so a short row becomes an error naming the table instead of a read past
// the end. The reference points into `row` and is valid only as long as it.
const std::string& cellAt(const asset::master::Row& row, std::size_t i, std::string_view table) {
  if (i >= row.size()) throw lang::TextError(std::string(table) + ": row has " + std::to_string(row.size()) + " cells");
  return row[i];
}

}  // namespace

namespace config {

ConfigTable::Data ConfigTable::buildData(asset::master::IMasterBinary& root) {
  auto map = root.getIntMap();
  auto data = Data::createWithExtraInfo(std::string(kTypeName));
  for (lang::Int i = 0; i < map->length(); ++i) {
    // Key and row are paired by the same index. No cellAt() is needed, as fromCells() checks the
    // row's length before reading.
    data.set(map->keys()[i], std::make_shared<const ConfigRow>(ConfigRow::fromCells(map->getByIndex(i)->getRow())));
  }
  return data;
}

AccessCountModeTable::Data AccessCountModeTable::buildData(asset::master::IMasterBinary& root) {
  // Keyed by text, unlike the integer-keyed tables here, because a row is found by its endpoint.
  auto map = root.getStringMap();
  auto data = Data::createWithExtraInfo(std::string(kTypeName));
  for (lang::Int i = 0; i < map->length(); ++i) {
    const auto row = map->getByIndex(i)->getRow();
    // Only cell 0 is read; an empty row throws, and further cells are ignored.
    data.set(map->keys()[i],
             std::make_shared<const AccessCountModeRow>(AccessCountModeRow{runtime::parseCell<lang::Int>(cellAt(row, 0, kTypeName))}));
  }
  return data;
}

TipsLoadingTransitionTable::Data TipsLoadingTransitionTable::buildData(asset::master::IMasterBinary& root) {
  auto map = root.getEnumValueMap<common::data::scene::SceneReference>();
  auto data = Data::createWithExtraInfo(std::string(kTypeName));
  // Only the keys are taken from the binary: every scene listed gets a default-made row, so what
  // the table tells is whether a scene is present.
  for (const auto& key : map->keys()) data.set(key, std::make_shared<const TipsLoadingTransitionRow>());
  return data;
}

}  // namespace config

namespace news {

NewsSettingTable::Data NewsSettingTable::buildData(asset::master::IMasterBinary& root) {
  auto map = root.getIntMap();
  auto data = Data::createWithExtraInfo(std::string(kTypeName));
  for (lang::Int i = 0; i < map->length(); ++i) {
    const auto row = map->getByIndex(i)->getRow();
    // The cells fill the row's members by position, so their order must match the declaration of
    // NewsSettingRow. A row with a single cell fails at index 1 with "row has 1 cells".
    data.set(map->keys()[i], std::make_shared<const NewsSettingRow>(
                                 NewsSettingRow{runtime::parseCell<lang::Int>(cellAt(row, 0, kTypeName)),
                                                runtime::parseCell<lang::Int>(cellAt(row, 1, kTypeName))}));
  }
  return data;
}

}  // namespace news
}  // namespace vavuzav::master

// The tables' construction and destruction, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::master::config, ConfigTable);
// Each table declared with VZ_MASTER_TABLE_MEMBERS needs one such line, in one source file only.
VZ_MASTER_TABLE_DEFINE(vavuzav::master::config, AccessCountModeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::master::config, TipsLoadingTransitionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::master::news, NewsSettingTable);
