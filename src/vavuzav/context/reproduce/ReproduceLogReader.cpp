/*
 * Reads a stored log line by line without copying it: the constructor checks the header, then each
 * next() checks one line's index, checksum and payload and returns the payload as a view into the
 * text. The text must therefore outlive the reader and its entries. Every failure goes through
 * fail(), which records the defect and stops the reader for good, so a caller reads until nothing
 * comes back and then asks for the defect.
 */
#include "vavuzav/context/reproduce/ReproduceLogReader.hpp"

#include <cstdint>
#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"

namespace vavuzav::context::reproduce {

namespace {

// A short, printable quotation of damaged text for messages.
std::string quote(std::string_view text) {
  constexpr std::size_t kMax = 40;
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
    // Where char is signed, bytes from 0x80 up would be negative without this cast and would be
    // taken for control characters.
    const auto c = static_cast<unsigned char>(text[i]);
    out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
  }
  if (text.size() > kMax) out += "...";
  out += "\"";
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;  // the writer uses lowercase only: anything else is damage
}

std::string hex8(std::uint32_t v) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 0xF];
  return out;
}

// The number of digits of the largest index.
constexpr std::size_t kMaxIndexDigits = 8;
// Ties the digit limit to the entry limit: raising kMaxEntries to nine digits must fail here, or
// the reader would reject valid indexes.
static_assert(ReproduceLogFormat::kMaxEntries < 100'000'000);

}  // namespace

ReproduceLogReader::ReproduceLogReader(std::string_view text) : text_(text) { readHeader(); }

// Always returns none, so next() can return the call directly while readHeader ignores the result.
lang::Option<ReproduceLogReader::Entry> ReproduceLogReader::fail(ReproduceLogDefectKind kind, lang::Int entry,
                                                                 std::string detail) {
  stopped_ = true;
  defect_ = lang::Some(ReproduceLogDefect{kind, entry, std::move(detail)});
  return lang::None;
}

void ReproduceLogReader::readHeader() {
  const std::size_t nl = text_.find('\n');
  if (nl == std::string_view::npos) {
    if (text_.empty()) {
      fail(ReproduceLogDefectKind::BadHeader, ReproduceLogDefect::kHeader, "the text is empty");
    } else if (ReproduceLogFormat::kHeader.starts_with(text_) && text_.size() < ReproduceLogFormat::kHeader.size()) {
      // The text is a proper prefix of the header, such as "vavuzav-rep". The size test keeps the
      // complete header out of this branch, as starts_with accepts that too.
      fail(ReproduceLogDefectKind::Truncated, ReproduceLogDefect::kHeader, "");
    } else if (text_ == ReproduceLogFormat::kHeader || text_ == std::string(ReproduceLogFormat::kHeader) + "\r") {
      // A header whose line feed was cut: a log without entries, cut short.
      fail(ReproduceLogDefectKind::Truncated, ReproduceLogDefect::kHeader, "its line feed is missing");
    } else {
      fail(ReproduceLogDefectKind::BadHeader, ReproduceLogDefect::kHeader, "it begins with " + quote(text_));
    }
    return;
  }
  std::string_view line = text_.substr(0, nl);
  if (line.ends_with('\r')) line.remove_suffix(1);
  pos_ = nl + 1;
  if (line == ReproduceLogFormat::kHeader) return;
  // The blank belongs to the prefix, so "vavuzav-reproduce-log 2" is reported as version "2",
  // while a longer name without the blank is no version of this format.
  const std::string prefix = std::string(ReproduceLogFormat::kName) + " ";
  if (line.starts_with(prefix)) {
    fail(ReproduceLogDefectKind::BadHeader, ReproduceLogDefect::kHeader,
         "its format version " + quote(line.substr(prefix.size())) + " is not version " +
             lang::intToText(ReproduceLogFormat::kVersion));
  } else {
    fail(ReproduceLogDefectKind::BadHeader, ReproduceLogDefect::kHeader, "it begins with " + quote(line));
  }
}

lang::Option<ReproduceLogReader::Entry> ReproduceLogReader::next() {
  // Text that ends right after a line feed is a proper end and records no defect; a header with
  // nothing after it is thus a valid empty log.
  if (stopped_ || pos_ >= text_.size()) return lang::None;
  const lang::Int index = nextIndex_;
  // Tested after the end of the text, so a log of exactly kMaxEntries entries still reads through;
  // only further text is a defect.
  if (index >= ReproduceLogFormat::kMaxEntries) {
    return fail(ReproduceLogDefectKind::Corrupt, index,
                "a stored log holds at most " + lang::intToText(ReproduceLogFormat::kMaxEntries) + " entries");
  }
  const std::string_view rest = text_.substr(pos_);
  const std::size_t nl = rest.find('\n');
  // Without its line feed the last line is refused even if its content looks whole, since a cut
  // cannot be told from a complete entry.
  if (nl == std::string_view::npos) {
    return fail(ReproduceLogDefectKind::Truncated, index, "the log ends inside it");
  }
  std::string_view line = rest.substr(0, nl);
  pos_ += nl + 1;
  // The carriage return must go before the checksum is taken, as the stored sum does not cover it.
  if (line.ends_with('\r')) line.remove_suffix(1);

  // The index: decimal digits without a leading zero.
  std::size_t i = 0;
  while (i < line.size() && i <= kMaxIndexDigits && line[i] >= '0' && line[i] <= '9') ++i;
  // The scan above may take a ninth digit, which is how an index that is too long shows up here.
  // "0 " passes, "07 " does not.
  if (i == 0 || i > kMaxIndexDigits || i >= line.size() || line[i] != ' ' || (i > 1 && line[0] == '0')) {
    return fail(ReproduceLogDefectKind::Corrupt, index, "its line does not begin with an entry index: " + quote(line));
  }
  lang::Int found = 0;
  for (std::size_t k = 0; k < i; ++k) found = found * 10 + (line[k] - '0');
  if (found != index) {
    return fail(ReproduceLogDefectKind::Corrupt, index,
                "its line carries the index " + lang::intToText(found) + " (an entry is missing or repeated)");
  }

  // The checksum: eight hexadecimal digits and a blank.
  std::size_t c = i + 1;
  // For "0 9f3a06c1 {", i is 1 and c is 2: the checksum fills 2 to 9, the blank is at 10 and the
  // payload starts at 11, which is c + 9. A line of exactly 11 bytes passes here and is refused
  // below as having no content.
  if (line.size() < c + 9 || line[c + 8] != ' ') {
    return fail(ReproduceLogDefectKind::Corrupt, index, "its checksum is missing or malformed");
  }
  std::uint32_t stored = 0;
  for (std::size_t k = c; k < c + 8; ++k) {
    const int d = hexDigit(line[k]);
    if (d < 0) return fail(ReproduceLogDefectKind::Corrupt, index, "its checksum is missing or malformed");
    // Eight digits of four bits fill the 32 bits exactly, so no digit is shifted out.
    stored = (stored << 4) | static_cast<std::uint32_t>(d);
  }

  const std::string_view payload = line.substr(c + 9);
  if (payload.empty()) return fail(ReproduceLogDefectKind::Corrupt, index, "it has no content");
  if (payload.size() > ReproduceLogFormat::kMaxPayloadBytes) {
    return fail(ReproduceLogDefectKind::Corrupt, index,
                "it is longer than " +
                    lang::intToText(static_cast<std::int64_t>(ReproduceLogFormat::kMaxPayloadBytes)) + " bytes");
  }
  const std::uint32_t actual = ReproduceLogFormat::checksum(payload);
  if (actual != stored) {
    return fail(ReproduceLogDefectKind::Corrupt, index,
                "its checksum " + hex8(stored) + " does not match its content (" + hex8(actual) + ")");
  }
  // The expected index advances only once the line has passed every check.
  ++nextIndex_;
  return lang::Some(Entry{index, payload});
}

}  // namespace vavuzav::context::reproduce
