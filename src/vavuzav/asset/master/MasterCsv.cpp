#include "vavuzav/asset/master/MasterCsv.hpp"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The text [p, p + n) with the bytes up to p + readable (readable >= n)
// safe to read: the scans read whole blocks of 16 bytes where they can,
// and what lies past n is never used. Fields are short (a few bytes to a
// few dozen), so a block usually holds a field's end: one test per field
// where a byte-by-byte scan took one branch per byte and mispredicted the
// last.
struct Text {
  const char* p;
  std::size_t n;
  std::size_t readable;

#if defined(__SSE2__)
  static unsigned specialBits(__m128i v) {
    const __m128i a = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(',')), _mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
    const __m128i b = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(a, b)));
  }
  static unsigned quoteBits(__m128i v) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
  }
#endif

#if defined(__SSE2__)
  // Whole 16-byte loads from i, for the first byte Bits marks: true with i
  // at it (or at n, where it lies past n or none is before n); false with i
  // where a whole load would read past the readable bytes.
  template <unsigned (*Bits)(__m128i)>
  bool wide(std::size_t& i) const {
    while (i + 16 <= readable) {
      const unsigned bits = Bits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
      if (bits) {
        i = std::min(n, i + static_cast<std::size_t>(__builtin_ctz(bits)));
        return true;
      }
      i += 16;
      if (i >= n) {
        i = n;
        return true;
      }
    }
    return false;
  }
#endif

  // The first of ',', '"', CR and LF at or after i, or n.
  std::size_t special(std::size_t i) const {
#if defined(__SSE2__)
    if (wide<specialBits>(i)) return i;
#endif
    while (i < n && !kSpecial.at[static_cast<unsigned char>(p[i])]) ++i;
    return i;
  }
  // The first '"' at or after i, or n.
  std::size_t quote(std::size_t i) const {
#if defined(__SSE2__)
    if (wide<quoteBits>(i)) return i;
#endif
    const void* q = i < n ? std::memchr(p + i, '"', n - i) : nullptr;
    return q ? static_cast<std::size_t>(static_cast<const char*>(q) - p) : n;
  }
};

// The rows of the text into `rows`, or (kAllRows false) the first row
// alone into `first`, the later rows checked as strictly but not kept.
template <bool kAllRows>
void parse(const Text t, std::size_t maxCells, Table* rows, Row* first) {
  const char* p = t.p;
  const std::size_t n = t.n;
  std::size_t i = 0;
  std::size_t width = 0;
  std::size_t cells = 0;
  std::size_t r = 0;  // rows read
  Row skipped;        // stands for the rows not kept
  while (i < n) {
    const bool keep = kAllRows || r == 0;
    Row& row = !keep ? skipped : kAllRows ? rows->emplace_back() : *first;
    if (keep) row.reserve(r == 0 ? kFirstRowRoom : width);
    std::size_t fields = 0;
    for (;;) {
      if (++cells > maxCells) {
        csvError("more than " + lang::intToText(static_cast<std::int64_t>(maxCells)) + " fields", r);
      }
      ++fields;
      if (i < n && p[i] == '"') {
        const std::size_t start = ++i;
        bool doubled = false;
        for (;;) {
          const std::size_t at = t.quote(i);
          if (at >= n) csvError("quoted field not closed", r);
          i = at + 1;
          if (i < n && p[i] == '"') {
            doubled = true;
            ++i;
            continue;
          }
          if (i < n && p[i] != ',' && p[i] != '\r' && p[i] != '\n') csvError("double quote inside a quoted field", r);
          break;
        }
        if (keep) {
          std::string& field = row.emplace_back(p + start, i - 1 - start);
          if (doubled) {
            // Every '"' inside stands doubled: keep one of each pair.
            std::size_t w = 0;
            for (std::size_t k = 0; k < field.size(); ++k) {
              field[w++] = field[k];
              if (field[k] == '"') ++k;
            }
            field.resize(w);
          }
        }
      } else {
        const std::size_t start = i;
        i = t.special(i);
        if (i < n && p[i] == '"') csvError("double quote inside an unquoted field", r);
        if (keep) {
          if (t.readable - start >= 15 && i - start < 16) {
            // A short field (most are) is copied as one block of fixed
            // size and cut to its length: no call to copy it.
            row.emplace_back(p + start, 15).erase(i - start);
          } else {
            row.emplace_back(p + start, i - start);
          }
        }
      }
      if (i >= n) break;
      const char c = p[i];
      if (c == ',') {
        ++i;
        continue;
      }
      ++i;  // row end
      if (c == '\r' && i < n && p[i] == '\n') ++i;
      break;
    }
    if (r == 0) {
      width = fields;
      // Room for the rows the text may hold, at most what the cell limit
      // lets through.
      if (kAllRows && i < n) rows->reserve(std::min(rowBound(p + i, n - i) + 1, maxCells / width + 1));
    } else if (fields != width) {
      csvError("row has " + lang::intToText(static_cast<std::int64_t>(fields)) + " fields, the first row " +
                   lang::intToText(static_cast<std::int64_t>(width)),
               r);
    }
    ++r;
  }
}

}  // namespace

Table parseCsv(std::string_view text, std::size_t maxCells) {
  Table rows;
  parse<true>(Text{text.data(), text.size(), text.size()}, maxCells, &rows, nullptr);
  return rows;
}

Table parseCsvPadded(std::string_view text, std::size_t maxCells) {
  Table rows;
  parse<true>(Text{text.data(), text.size(), text.size() + kCsvPadding}, maxCells, &rows, nullptr);
  return rows;
}

Row parseCsvFirstRowPadded(std::string_view text, std::size_t maxCells) {
  Row first;
  parse<false>(Text{text.data(), text.size(), text.size() + kCsvPadding}, maxCells, nullptr, &first);
  return first;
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
