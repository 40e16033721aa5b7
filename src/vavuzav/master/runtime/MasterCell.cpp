/*
 * Reads and writes the scalar cells and the argument lists that the typed codecs are built from. A
 * reader moves one position forward through the text, and each read starts where the last one
 * stopped. Its nested flag decides where a value ends: at top level a value takes the rest of the
 * cell, while nested it stops at a delimiter that the caller must then consume. The write
 * functions mirror the reads, so that what they write can be read back at the same level.
 */
#include "vavuzav/master/runtime/MasterCell.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/asset/master/KeyText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::master::runtime {

namespace {
// Opening brackets are not delimiters, so a bare token can run over them; text() rejects such a
// token afterwards with isSpecial.
bool isDelimiter(char c) { return c == ',' || c == ')' || c == ']'; }
bool isSpecial(char c) { return c == ',' || c == '(' || c == ')' || c == '[' || c == ']' || c == '\''; }
// Checks the grammar before std::from_chars, which alone would also accept "inf" and "nan". Each
// digits() call advances i and needs at least one digit, so "-1.5e3" passes while ".5", "1." and
// "+1" fail.
bool isRealText(std::string_view s) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > start;
  };
  if (i < s.size() && s[i] == '-') ++i;
  if (!digits()) return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == s.size();
}
}  // namespace

bool MasterCellReader::atSlotEnd() const noexcept { return atEnd() || (nested_ && isDelimiter(text_[pos_])); }

void MasterCellReader::expect(char c) {
  // peek() gives '\0' at the end of the text, so atEnd() is tested too, or expecting a '\0' would
  // match there and move past the end.
  if (peek() != c || atEnd()) fail(std::string("\"") + c + "\" expected");
  ++pos_;
}

bool MasterCellReader::accept(char c) {
  if (atEnd() || text_[pos_] != c) return false;
  ++pos_;
  return true;
}

// May return an empty view; each caller decides whether that is an error.
std::string_view MasterCellReader::token() {
  std::size_t start = pos_;
  if (nested_) {
    while (pos_ < text_.size() && !isDelimiter(text_[pos_])) ++pos_;
  } else {
    pos_ = text_.size();
  }
  return text_.substr(start, pos_ - start);
}

std::string_view MasterCellReader::slot() {
  const std::size_t start = pos_;
  if (!nested_) {
    pos_ = text_.size();
    return text_.substr(start);
  }
  // Counts the open parentheses and brackets, so in "Buff(Attack,[1,2]),x" the inner commas are
  // passed at depth 1 and 2 and the slot ends at the comma before x.
  std::size_t depth = 0;
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '\'') {
      // A quoted text, '' standing for a quote.
      ++pos_;
      for (;;) {
        if (atEnd()) fail("quoted text not closed");
        // A quote followed by another is a literal quote and the scan goes on; a single one closes
        // the text. Delimiters inside quotes therefore never affect depth.
        if (text_[pos_++] != '\'') continue;
        if (!accept('\'')) break;
      }
      continue;
    }
    if (c == '(' || c == '[') {
      ++depth;
    } else if (c == ')' || c == ']') {
      if (depth == 0) break;
      --depth;
    } else if (c == ',' && depth == 0) {
      break;
    }
    ++pos_;
  }
  if (depth != 0) fail("parentheses or brackets not closed");
  return text_.substr(start, pos_ - start);
}

std::string MasterCellReader::text() {
  // Top-level text has no escaping, so quotes and commas there are part of the value.
  if (!nested_) return std::string(token());
  if (accept('\'')) {
    std::string out;
    for (;;) {
      if (atEnd()) fail("quoted text not closed");
      char c = text_[pos_++];
      if (c == '\'') {
        if (accept('\'')) {
          out += '\'';
          continue;
        }
        return out;
      }
      out += c;
    }
  }
  std::string_view t = token();
  // A bare empty slot is refused because an option reads it as none; the empty text has to be
  // written ''.
  if (t.empty()) fail("empty text must be quoted");
  for (char c : t)
    if (isSpecial(c)) fail("text with , ( ) [ ] or ' must be quoted");
  return std::string(t);
}

std::string_view MasterCellReader::name() {
  std::size_t start = pos_;
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) break;
    ++pos_;
  }
  if (pos_ == start) fail("constructor name expected");
  return text_.substr(start, pos_ - start);
}

void MasterCellReader::fail(std::string_view what) const {
  throw error::ClientError(kBadCellCode, "マスターのセルが読めません。" + std::string(what) + ": \"" + std::string(text_) +
                                             "\" at " + lang::intToText(static_cast<std::int64_t>(pos_)));
}

lang::Int readIntCell(MasterCellReader& r) {
  std::string_view t = r.token();
  auto v = asset::master::parseIntKey(t);
  if (!v) r.fail("not an integer");
  return *v;
}

double readRealCell(MasterCellReader& r) {
  std::string_view t = r.token();
  if (!isRealText(t)) r.fail("not a real number");
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v);
  // Well-formed text can still exceed a double, as "1e999" does, and is refused here.
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) r.fail("real number out of range");
  return v;
}

bool readBoolCell(MasterCellReader& r) {
  std::string_view t = r.token();
  if (t == "true") return true;
  if (t == "false") return false;
  r.fail("not true or false");
}

std::string writeRealCell(double v) {
  std::string s = lang::numberToText(v);
  // Refuses a number whose text readRealCell could not read back, since the real grammar has no
  // form for infinity or NaN.
  if (!isRealText(s)) throw error::ClientError(kBadCellCode, "マスターのセルが読めません。no cell for " + s);
  return s;
}

// The inverse of text(): nested, "a,b" becomes 'a,b', "it's" becomes 'it''s' and the empty text
// becomes ''.
std::string writeTextCell(const std::string& v, bool nested) {
  if (!nested) return v;
  bool bare = !v.empty();
  for (char c : v)
    if (isSpecial(c)) bare = false;
  if (bare) return v;
  std::string s = "'";
  for (char c : v) {
    if (c == '\'') s += '\'';
    s += c;
  }
  return s + "'";
}

namespace detail {

void readArguments(MasterCellReader& r, void* const* fields, const FieldRead* reads, std::size_t count) {
  r.expect('(');
  // Must precede the first field, or a text or number would swallow the rest of the cell. The flag
  // stays set after the closing parenthesis.
  r.asNested();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) r.expect(',');
    // reads[i] must match the type behind fields[i], because the addresses are untyped and nothing
    // here checks them.
    reads[i](r, fields[i]);
  }
  r.expect(')');
}

void writeArguments(std::string& out, const void* const* fields, const FieldWrite* writes, std::size_t count) {
  out += '(';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    out += writes[i](fields[i]);
  }
  out += ')';
}

void readArgumentCells(MasterCellReader& r, void* const* fields, const ArgumentCells& cells) {
  // A constructor without arguments reads no parentheses, so "Red()" leaves "()" unread and
  // parseCell rejects it.
  if (cells.count > 0) readArguments(r, fields, cells.reads, cells.count);
}

void writeArgumentCells(std::string& out, const void* const* fields, const ArgumentCells& cells) {
  // Likewise writes nothing for zero arguments, leaving the bare name that the read side expects.
  if (cells.count > 0) writeArguments(out, fields, cells.writes, cells.count);
}

}  // namespace detail

}  // namespace vavuzav::master::runtime
