/*
 * Fills a configuration row from its positional cells, one parse per listed column.
 */
#include "vavuzav/master/config/ConfigRow.hpp"

#include "lang/TextError.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"

namespace vavuzav::master::config {

ConfigRow ConfigRow::fromCells(const asset::master::Row& cells) {
  if (cells.size() < kColumns.size()) {
    throw lang::TextError(std::string(kTypeName) + ": row has " + std::to_string(cells.size()) + " cells");
  }
  ConfigRow row;
  std::size_t i = 0;
// Each column expands to its own statement, so `i++` steps through the cells in list order. Cells
// beyond the last column are ignored.
#define VZ_CONFIG_READ(type, column, accessor) row.column = runtime::parseCell<type>(cells[i++]);
  VZ_CONFIG_COLUMNS(VZ_CONFIG_READ)
#undef VZ_CONFIG_READ
  return row;
}

}  // namespace vavuzav::master::config
