/*
 * Converts between UTF-8 and UTF-16, and measures, orders and splits UTF-8 text by its UTF-16 code
 * units. The functions that take UTF-8 all step through it with decode, which moves the caller's
 * index forward by at least one byte, so their loops end on malformed input too. No state is kept
 * between calls.
 */
#include "lang/Utf16.hpp"

namespace lang {
namespace {

// Decodes one code point starting at s[i]; advances i. Invalid sequences
// yield U+FFFD and consume one byte.
char32_t decode(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // Gives the low six bits of the byte k places on, or -1 if it is past the end or not a
  // continuation byte.
  auto cont = [&](std::size_t k) -> int {
    if (i + k >= s.size()) return -1;
    const auto b = static_cast<unsigned char>(s[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0) {
    int c1 = cont(1);
    char32_t cp = (char32_t(b0 & 0x1F) << 6) | char32_t(c1);
    // The lower bound rejects overlong forms: C3 A9 gives E9 and passes, while C0 80 gives 0 and
    // falls through to U+FFFD.
    if (c1 >= 0 && cp >= 0x80) {
      i += 2;
      return cp;
    }
  } else if ((b0 & 0xF0) == 0xE0) {
    int c1 = cont(1), c2 = c1 >= 0 ? cont(2) : -1;
    char32_t cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(c1) << 6) | char32_t(c2);
    // Surrogates are refused here, so decode never returns one; compareUtf16 relies on that.
    if (c2 >= 0 && cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
      i += 3;
      return cp;
    }
  } else if ((b0 & 0xF8) == 0xF0) {
    int c1 = cont(1), c2 = c1 >= 0 ? cont(2) : -1, c3 = c2 >= 0 ? cont(3) : -1;
    char32_t cp = (char32_t(b0 & 0x07) << 18) | (char32_t(c1) << 12) | (char32_t(c2) << 6) | char32_t(c3);
    if (c3 >= 0 && cp >= 0x10000 && cp <= 0x10FFFF) {
      i += 4;
      return cp;
    }
  }
  ++i;
  return 0xFFFD;
}

void encodeUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::size_t utf16Length(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) n += decode(utf8, i) >= 0x10000 ? 2 : 1;
  return n;
}

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, since no sequence yields more units than it has bytes.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = decode(utf8, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string fromUtf16(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t u = s[i];
    // A valid pair is joined: D83D DE00 gives 10000 + F400 + 200 = 1F600. A surrogate without its
    // partner becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      encodeUtf8(0x10000 + ((u - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00), out);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      encodeUtf8(0xFFFD, out);
    } else {
      encodeUtf8(u, out);
    }
  }
  return out;
}

// Malformed bytes compare as U+FFFD, so strings with different bytes can give 0.
int compareUtf16(std::string_view a, std::string_view b) {
  // Code points below U+10000 compare the same in both encodings; a
  // supplementary code point's lead surrogate (D800-DBFF) sorts below
  // E000-FFFF, which plain code point order does not.
  auto key = [](char32_t cp) -> char32_t {
    if (cp >= 0x10000) return 0xD800 + ((cp - 0x10000) >> 10);
    return cp;
  };
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const std::size_t si = i, sj = j;
    char32_t ca = decode(a, i), cb = decode(b, j);
    if (ca == cb) continue;
    char32_t ka = key(ca), kb = key(cb);
    if (ka != kb) return ka < kb ? -1 : 1;
    // Same lead surrogate: compare trail surrogates.
    (void)si;
    (void)sj;
    // Equal keys from different code points mean both are supplementary, so code point order is
    // trail order.
    return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// Pieces are cut between code points, so a pair is never split and may exceed a limit of 1. Empty
// input gives one empty piece.
std::vector<std::string> splitUtf16(std::string_view utf8, std::size_t maxUnits) {
  std::vector<std::string> pieces;
  if (maxUnits == 0) maxUnits = 1;
  std::string cur;
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const char32_t cp = decode(utf8, i);
    const std::size_t w = cp >= 0x10000 ? 2 : 1;
    if (units + w > maxUnits && units > 0) {
      pieces.push_back(std::move(cur));
      cur.clear();
      units = 0;
    }
    // Copies the source bytes, so malformed ones stay unchanged and the pieces join back into the
    // input.
    cur.append(utf8.substr(start, i - start));
    units += w;
  }
  if (!cur.empty() || pieces.empty()) pieces.push_back(std::move(cur));
  return pieces;
}

}  // namespace lang
