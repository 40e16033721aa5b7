/*
 * Walks a record's fields through parallel tables of addresses and functions, so the loops need
 * not know the field types. Nested records are cut after the last needed field, by requiredFields
 * in both directions; whole rows have no such cut and take one cell per field.
 */
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

#include <cstdint>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::master::runtime::detail {

namespace {
// One past the last field that is not optional: {false, true, false, true} gives 3, as the
// optional member at 1 still needs its slot.
std::size_t requiredFields(const bool* optional, std::size_t count) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (!optional[i]) n = i + 1;
  return n;
}
}  // namespace

void readRecordFields(MasterCellReader& r, void* const* fields, const FieldRead* reads, const bool* optional,
                      std::size_t count) {
  const std::size_t required = requiredFields(optional, count);
  r.expect('(');
  r.asNested();
  for (std::size_t i = 0; i < count; ++i) {
    // The ')' is only peeked at, so later passes skip as well and the expect after the loop
    // consumes it.
    if (i >= required && r.peek() == ')') continue;  // absent trailing optional members
    if (i > 0) r.expect(',');
    reads[i](r, fields[i]);
  }
  r.expect(')');
}

std::string writeRecordFields(const void* const* fields, const FieldWrite* writes, const bool* optional,
                              const bool* present, std::size_t count) {
  // The fields written: every required one, and optional members up to the
  // last one present.
  std::size_t written = requiredFields(optional, count);
  // An absent member before a present one is still written, to keep positions: if only the first
  // of three is required and the third is present, written goes from 1 to 3.
  for (std::size_t i = 0; i < count; ++i)
    if (optional[i] && present[i] && i + 1 > written) written = i + 1;
  std::string s = "(";
  for (std::size_t i = 0; i < written; ++i) {
    if (i > 0) s += ',';
    s += writes[i](fields[i]);
  }
  return s + ")";
}

void readRowCells(const asset::master::Row& cells, std::string_view table, void* const* fields,
                  const CellParse* parses, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // A short row throws after its earlier fields were assigned; surplus cells are ignored.
    if (i >= cells.size()) {
      throw lang::TextError(std::string(table) + ": row has " +
                            lang::intToText(static_cast<std::int64_t>(cells.size())) + " cells");
    }
    parses[i](fields[i], cells[i]);
  }
}

asset::master::Row writeRowCells(const void* const* fields, const CellWrite* writes, std::size_t count) {
  asset::master::Row cells;
  cells.reserve(count);
  for (std::size_t i = 0; i < count; ++i) cells.push_back(writes[i](fields[i]));
  return cells;
}

}  // namespace vavuzav::master::runtime::detail
