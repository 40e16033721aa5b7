#pragma once
// The CSV dialect of master leaves.
// - Fields are separated by ","; a row ends at LF, CR, or CR LF.
// - A field that begins with '"' is quoted: it ends at the '"' followed by
//   ",", a row end or the end of the text; inside, '""' is one '"', and ","
//   and row ends are plain characters.
// - No header row; values are neither trimmed nor converted.
// - Every row has as many fields as the first.
// - A text that ends with a row end has no empty last row; an empty text has
//   no rows; any other empty line is a row of one empty field.
// Breaking the dialect, or a text of more than `maxCells` fields in all,
// raises lang::TextError (the CSV reader's error).
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::asset::master {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

Table parseCsv(std::string_view text, std::size_t maxCells = std::numeric_limits<std::size_t>::max());

// The bytes past a padded text's end that its reader may read (never use):
// a text inflated into a larger room is scanned in whole blocks to its end.
inline constexpr std::size_t kCsvPadding = 16;
// parseCsv over a text whose storage goes on for kCsvPadding bytes or more.
Table parseCsvPadded(std::string_view text, std::size_t maxCells);
// The first row alone of the same (no row for an empty text): the later
// rows are read and refused as parseCsv refuses them, but not kept.
Row parseCsvFirstRowPadded(std::string_view text, std::size_t maxCells);
// Writes rows that parseCsv reads back: a field is quoted when it holds
// '"', ",", CR or LF; every row ends with `rowEnd` ("\n", "\r\n" or "\r").
std::string writeCsv(const Table& rows, std::string_view rowEnd = "\n");

}  // namespace vavuzav::asset::master
