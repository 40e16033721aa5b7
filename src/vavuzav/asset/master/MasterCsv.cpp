#include "vavuzav/asset/master/MasterCsv.hpp"

#include <algorithm>
#include <cstring>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::asset::master {

namespace {

[[noreturn]] void csvError(const std::string& what, std::size_t row) {
  throw lang::TextError("CSV error at row " + lang::intToText(static_cast<std::int64_t>(row + 1)) + ": " + what);
}

// An upper bound of the rows (line feeds): room made up front, where rows
// grown one at a time moved their cells again and again. A hint only: a
// malformed text fails in the parse as before.
std::size_t rowBound(const char* p, std::size_t n) {
  std::size_t rows = 1;
  for (const char* at = p; (at = static_cast<const char*>(std::memchr(at, '\n', n - static_cast<std::size_t>(at - p))));
       ++at) {
    ++rows;
    if (static_cast<std::size_t>(at - p) + 1 == n) break;
  }
  return rows;
}

// The characters that end an unquoted field or break it.
struct Special {
  bool at[256] = {};
  constexpr Special() {
    at[static_cast<unsigned char>(',')] = true;
    at[static_cast<unsigned char>('\r')] = true;
    at[static_cast<unsigned char>('\n')] = true;
    at[static_cast<unsigned char>('"')] = true;
  }
};
constexpr Special kSpecial;

// Room for the first row's fields before its width is known.
constexpr std::size_t kFirstRowRoom = 16;

}  // namespace

Table parseCsv(std::string_view text, std::size_t maxCells) {
  Table rows;
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  std::size_t width = 0;
  std::size_t cells = 0;
  if (n == 0) return rows;
  while (i < n) {
    Row row;
    row.reserve(rows.empty() ? kFirstRowRoom : width);
    for (;;) {
      if (++cells > maxCells) {
        csvError("more than " + lang::intToText(static_cast<std::int64_t>(maxCells)) + " fields", rows.size());
      }
      if (i < n && p[i] == '"') {
        std::string& field = row.emplace_back();
        ++i;
        for (;;) {
          if (i >= n) csvError("quoted field not closed", rows.size());
          const void* q = std::memchr(p + i, '"', n - i);
          if (!q) csvError("quoted field not closed", rows.size());
          std::size_t at = static_cast<std::size_t>(static_cast<const char*>(q) - p);
          field.append(p + i, at - i);
          i = at + 1;
          if (i < n && p[i] == '"') {
            field += '"';
            ++i;
            continue;
          }
          if (i < n && p[i] != ',' && p[i] != '\r' && p[i] != '\n')
            csvError("double quote inside a quoted field", rows.size());
          break;
        }
      } else {
        std::size_t start = i;
        while (i < n && !kSpecial.at[static_cast<unsigned char>(p[i])]) ++i;
        if (i < n && p[i] == '"') csvError("double quote inside an unquoted field", rows.size());
        row.emplace_back(p + start, i - start);
      }
      if (i >= n) break;
      char c = p[i];
      if (c == ',') {
        ++i;
        continue;
      }
      ++i;  // row end
      if (c == '\r' && i < n && p[i] == '\n') ++i;
      break;
    }
    if (rows.empty()) {
      width = row.size();
      // Room for the rows the text may hold, at most what the cell limit
      // lets through.
      if (i < n) rows.reserve(std::min(rowBound(p + i, n - i) + 1, maxCells / width + 1));
    } else if (row.size() != width) {
      csvError("row has " + lang::intToText(static_cast<std::int64_t>(row.size())) + " fields, the first row " +
                   lang::intToText(static_cast<std::int64_t>(width)),
               rows.size());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string writeCsv(const Table& rows, std::string_view rowEnd) {
  std::string out;
  for (const auto& row : rows) {
    if (row.empty()) throw lang::TextError("CSV rows need at least one field");
    for (std::size_t f = 0; f < row.size(); ++f) {
      if (f) out += ',';
      const std::string& v = row[f];
      if (v.find_first_of("\",\r\n") == std::string::npos) {
        out += v;
        continue;
      }
      out += '"';
      for (char c : v) {
        if (c == '"') out += '"';
        out += c;
      }
      out += '"';
    }
    out += rowEnd;
  }
  return out;
}

}  // namespace vavuzav::asset::master
