/*
 * Splits CSV text into rows in one pass over its characters, with one flag for being inside quotes
 * and one for a row having begun. Widths are checked only after the whole text has been read.
 */
#include "vavuzav/format/csv/Reader.hpp"

#include <cstdint>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::format::csv {

Reader::Rows Reader::parse(std::string_view text, const config::core::CsvReaderOptions& options) {
  Rows rows;
  std::vector<std::string> row;
  std::string field;
  bool inRow = false;
  bool quoted = false;
  auto endRow = [&] {
    row.push_back(std::move(field));
    // A moved-from string has no specified content, so it is cleared before reuse.
    field.clear();
    rows.push_back(std::move(row));
    row.clear();
    inRow = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        // Two quotes inside a quoted field stand for one: "b,""c""" is read as b,"c".
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        quoted = true;
        // Marks the row as begun even if the field stays empty, so a last line of just "" still
        // gives a row.
        inRow = true;
        break;
      case ',':
        row.push_back(std::move(field));
        field.clear();
        inRow = true;
        break;
      case '\r':
        // Takes the pair as one break; otherwise the line feed would add a row with one empty
        // field.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        endRow();
        break;
      case '\n':
        endRow();
        break;
      default:
        field += c;
        inRow = true;
    }
  }
  if (quoted) throw lang::TextError("CSV: unterminated quoted field in row " + lang::intToText(static_cast<std::int64_t>(rows.size() + 1)));
  if (inRow) endRow();
  if (options.validateRowWidths && !rows.empty()) {
    for (std::size_t r = 1; r < rows.size(); ++r) {
      if (rows[r].size() != rows[0].size()) {
        throw lang::TextError("CSV: row " + lang::intToText(static_cast<std::int64_t>(r + 1)) + " has " +
                              lang::intToText(static_cast<std::int64_t>(rows[r].size())) + " fields, the first " +
                              lang::intToText(static_cast<std::int64_t>(rows[0].size())));
      }
    }
  }
  return rows;
}

}  // namespace vavuzav::format::csv
