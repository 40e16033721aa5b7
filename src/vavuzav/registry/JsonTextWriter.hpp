#pragma once
// The serializer's JSON text, written event by event: the writer the type
// registry's walk drives, and that a codec may drive itself for a value it
// writes without the walk, so that both give the same bytes (numbers in the
// shortest text that reads back to the same double, laid out as the client
// prints numbers; texts escaped as JSON asks).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "lang/NumberText.hpp"

namespace vavuzav::registry {

// A copy of a few bytes in registers, without a call: a record's names and
// most of its texts and numbers are under 17 bytes, and a call to memcpy
// for each of them cost more than the copy itself. Two overlapping loads
// and stores cover every length from the smaller width to twice it.
[[gnu::always_inline]] inline void copyFewBytes(char* to, const char* from, std::size_t n) noexcept {
  if (n >= 8) {
    if (n > 16) {
      std::memcpy(to, from, n);
      return;
    }
    std::uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n != 0) {
    // One to three bytes: the first, the middle and the last cover them.
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

// The text a writer builds. An append is a bounds test and a copy: the
// string's own appends, called once for every comma, colon and quote, were a
// third of the cost of writing a record. The text is written into a string
// sized ahead (its length set to the capacity, the end kept here) so that
// the finished text is handed over rather than copied: a recorded input is
// a few hundred bytes, and the copy and its allocation were a fifth of
// writing one.
class JsonTextOut {
 public:
  JsonTextOut() { grow(kFirstCapacity); }
  // Writes after the text already in `target`, in its room and in place (a
  // caller that keeps one string for every recorded input allocates
  // nothing); until finish() the target's length is that of its room.
  explicit JsonTextOut(std::string& target) : buffer_(target) {
    end_ = buffer_.data() + buffer_.size();
    cap_ = end_;
    grow(kFirstCapacity);
  }
  // Writes at `at` of `room` over the bytes after it, which are room whose
  // values are never read: a writer that keeps one string as its room, its
  // length never cut back, clears nothing for a text that fits it (a
  // string's resize fills every byte it adds, which was 512 bytes for each
  // recorded input). The room is grown as the text needs, at least this
  // writer's first capacity after `at` (once: a kept room keeps it); the
  // text ends at size(), and the room keeps its length.
  struct InRoom {};
  JsonTextOut(std::string& room, std::size_t at, InRoom) : buffer_(room) {
    resumeAt(at);
    if (buffer_.size() - at < kFirstCapacity) grow(kFirstCapacity);
  }
  // The ends point into the string written.
  JsonTextOut(const JsonTextOut&) = delete;
  JsonTextOut& operator=(const JsonTextOut&) = delete;

  JsonTextOut& operator+=(char c) {
    if (end_ == cap_) [[unlikely]]
      grow(1);
    *end_++ = c;
    return *this;
  }
  JsonTextOut& operator+=(std::string_view s) { return append(s.data(), s.size()); }
  JsonTextOut& append(std::string_view s) { return append(s.data(), s.size()); }
  JsonTextOut& append(const char* from, const char* to) { return append(from, static_cast<std::size_t>(to - from)); }
  JsonTextOut& append(const char* data, std::size_t n) {
    if (static_cast<std::size_t>(cap_ - end_) < n) [[unlikely]]
      grow(n);
    copyFewBytes(end_, data, n);
    end_ += n;
    return *this;
  }

  // Room for `n` more bytes at the end of the text: the caller writes them
  // and hands the new end to commit().
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(cap_ - end_) < n) [[unlikely]]
      grow(n);
    return end_;
  }
  void commit(char* end) noexcept { end_ = end; }
  // Goes on writing at `at` of the string, after another writer has written
  // up to there in the same room (and may have grown it).
  void resumeAt(std::size_t at) noexcept {
    end_ = buffer_.data() + at;
    cap_ = buffer_.data() + buffer_.size();
  }

  std::size_t size() const noexcept { return static_cast<std::size_t>(end_ - buffer_.data()); }
  // The last byte written; the text is not empty.
  char& back() noexcept { return end_[-1]; }
  void dropBack() noexcept { --end_; }

  // The target's length made that of the text written.
  void finish() { buffer_.resize(size()); }

  // The text written; the writer is left empty.
  std::string take() {
    buffer_.resize(static_cast<std::size_t>(end_ - buffer_.data()));
    std::string out = std::move(buffer_);
    buffer_.clear();
    end_ = cap_ = buffer_.data();
    return out;
  }

 private:
  // Room for a recorded input in one allocation.
  static constexpr std::size_t kFirstCapacity = 512;

  void grow(std::size_t more) {
    const std::size_t size = static_cast<std::size_t>(end_ - buffer_.data());
    // Twice the room, or what is asked; within the string's capacity this
    // allocates nothing. Not the whole capacity at once: resizing fills
    // every byte it adds, and a kept string's capacity can be far more than
    // one text (the recorder keeps up to 64 KB after a snapshot, which made
    // each recorded input clear all of it).
    const std::size_t length = std::max(size + more, 2 * buffer_.size());
    // Only the first `size` bytes are text; the rest is overwritten before
    // it is read.
    buffer_.resize(length);
    end_ = buffer_.data() + size;
    cap_ = buffer_.data() + buffer_.size();
  }

  // The writer's own string, or the caller's it writes into.
  std::string own_;
  std::string& buffer_ = own_;
  char* end_ = buffer_.data();
  char* cap_ = buffer_.data();
};

// A writer's parts written at a cursor into room made for them ahead: a
// codec that knows the longest text of a value (its texts plain, see
// JsonTextWriter::isPlain) makes the room once (JsonTextWriter::room) and
// writes every part through a local cursor, without a test of the room and
// a load of the writer's end for each. Each part writes what the writer's
// event of the same name writes, and returns the cursor after it.
namespace jsonRun {
// The most bytes integer() writes: "-9223372036854775808,".
inline constexpr std::size_t kMaxIntegerBytes = 21;
inline char* fragment(char* at, std::string_view text) noexcept {
  copyFewBytes(at, text.data(), text.size());
  return at + text.size();
}
// A text with nothing to escape (JsonTextWriter::isPlain) or a name,
// quoted, and the byte after it: `text.size() + 3` bytes.
inline char* plain(char* at, std::string_view text, char after = ',') noexcept {
  *at++ = '"';
  copyFewBytes(at, text.data(), text.size());
  at += text.size();
  *at++ = '"';
  *at++ = after;
  return at;
}
// The decimal digits and the comma after them.
inline char* integer(char* at, std::int64_t i) noexcept {
  // One digit (most numbers of a recorded input are a state, an id or an
  // index of 0) without the general conversion's length count and loop.
  if (static_cast<std::uint64_t>(i) < 10) {
    at[0] = static_cast<char>('0' + i);
    at[1] = ',';
    return at + 2;
  }
  at = std::to_chars(at, at + kMaxIntegerBytes - 1, i).ptr;
  *at++ = ',';
  return at;
}
// The end of a container written after at least one of its elements (in
// place of the comma after the last one), and the comma after it: two
// bytes at most.
inline char* closeAfterElement(char* at, char end) noexcept {
  at[-1] = end;
  *at++ = ',';
  return at;
}
// Whether number() writes `d` as integer(): a whole number that a double
// holds exactly.
inline bool numberIsInteger(double d) noexcept {
  return std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0;
}
}  // namespace jsonRun

// Every value is followed by a comma as it is written, and a container's
// end takes the place of the comma after its last element: a separator
// costs one byte written, not a test of what came before, which for the
// short values of a recorded input was as much work as the values. The
// comma after the whole value is dropped when the text is taken.
//
// A writer that drives it itself writes what the walk would: a record as
// beginObject, then memberKey and the value of each field in the order of
// the registry's fields, then endObject; an enumeration's value as
// beginArray, plainText of the constructor's name, its parameters, then
// endArray.
class JsonTextWriter {
 public:
  JsonTextWriter() = default;
  explicit JsonTextWriter(std::string& target) : out_(target), start_(out_.size()) {}
  // Writes at `at` of a room (JsonTextOut::InRoom); the text ends with
  // finishInRoom().
  JsonTextWriter(std::string& room, std::size_t at, JsonTextOut::InRoom) : out_(room, at, {}), start_(at) {}
  std::string take() {
    dropLastComma();
    return out_.take();
  }
  // The text written after the target's own, in the target.
  void finish() {
    dropLastComma();
    out_.finish();
  }
  // In a room: where the text ends (from the room's start), the comma after
  // its last value dropped; the room keeps its length.
  std::size_t finishInRoom() noexcept {
    dropLastComma();
    return out_.size();
  }
  // Where the text written so far ends, the comma after the last value
  // included: where another writer of the same string may go on
  // (resumeAt).
  std::size_t end() const noexcept { return out_.size(); }
  void resumeAt(std::size_t at) noexcept { out_.resumeAt(at); }

  void null() { out_ += "null,"; }
  void boolean(bool b) { out_ += b ? "true," : "false,"; }
  void integer(std::int64_t i) { digits(i); }
  void number(double d) {
    if (!std::isfinite(d)) {
      // JSON has no NaN or infinities; the client's JSON writer puts null.
      out_ += "null,";
    } else if (jsonRun::numberIsInteger(d)) {
      digits(static_cast<std::int64_t>(d));
    } else {
      out_ += lang::numberToText(d);
      out_ += ',';
    }
  }
  // Fails (SerialError) for a text that is not UTF-8.
  void text(std::string_view s) { quote(s, ','); }
  void beginArray() { out_ += '['; }
  void endArray() { close(']'); }
  void beginObject() { out_ += '{'; }
  void key(std::string_view name) { quote(name, ':'); }
  // A record's field name and an enumeration's constructor name: plain
  // ASCII with nothing to escape (schema identifiers), written without the
  // scan a text needs.
  void memberKey(std::string_view name) { plain(name, ':'); }
  void plainText(std::string_view name) { plain(name, ','); }
  void endObject() { close('}'); }
  // A fixed run of this writer's own text, written as is: what a writer
  // that drives it itself would write event by event for a record's fixed
  // parts (brackets, names, the comma after each value), as one copy. It
  // ends where the next event goes on: after a key's colon, an opening
  // bracket or a value's comma.
  void fragment(std::string_view text) { out_.append(text); }

  // Room for `n` more bytes after the text, for the parts of jsonRun; the
  // text then goes on at the cursor handed to commit().
  char* room(std::size_t n) { return out_.room(n); }
  void commit(char* end) noexcept { out_.commit(end); }
  // Whether text() writes `s` as it is, quoted (jsonRun::plain).
  static bool isPlain(std::string_view s) noexcept { return plainAscii(s); }

 private:
  void dropLastComma() noexcept {
    if (out_.size() > start_ && out_.back() == ',') out_.dropBack();
  }
  // The decimal digits written where they go, not through a buffer.
  void digits(std::int64_t i) { out_.commit(jsonRun::integer(out_.room(jsonRun::kMaxIntegerBytes), i)); }
  // The end of a container: in place of the comma after its last element,
  // or after its beginning when it is empty; then the comma after it.
  void close(char end) {
    if (out_.back() == ',')
      out_.back() = end;
    else
      out_ += end;
    out_ += ',';
  }
  // A name with nothing to escape, quoted, and the byte after it.
  void plain(std::string_view name, char after) {
    out_.commit(jsonRun::plain(out_.room(name.size() + 3), name, after));
  }
  void quote(std::string_view s, char after) {
    // Keys and most texts are plain ASCII with nothing to escape: one scan
    // and one append.
    if (plainAscii(s)) {
      plain(s, after);
      return;
    }
    quoteEscaped(s, after);
  }
  // A text with bytes to escape or beyond ASCII, checked to be UTF-8; out
  // of line, as it is rare.
  void quoteEscaped(std::string_view s, char after);

  // Whether every byte is printable ASCII other than '"' and '\\': eight
  // bytes at a time (a byte-wise test was most of the cost of writing the
  // keys and short texts of a recorded input).
  static bool plainAscii(std::string_view s) noexcept {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    // High bit of each byte that is zero.
    const auto zeroBytes = [](std::uint64_t w) { return (w - kOnes) & ~w & kHigh; };
    const auto plainBits = [&](std::uint64_t w) {
      // Below 0x20: subtracting 0x20 borrows into the high bit of a byte
      // that had it clear; the bytes at or above 0x80 are caught by w itself.
      const std::uint64_t control = (w - 0x20 * kOnes) & ~w & kHigh;
      const std::uint64_t special = zeroBytes(w ^ ('"' * kOnes)) | zeroBytes(w ^ ('\\' * kOnes));
      return ((w & kHigh) | control | special) == 0;
    };
    const auto plainWord = [&](const char* at) {
      std::uint64_t w;
      std::memcpy(&w, at, 8);
      return plainBits(w);
    };
    const char* p = s.data();
    std::size_t n = s.size();
    if (n < 8) {
      // A short text is made into one word, without a byte-wise loop: four
      // to seven bytes as two overlapping halves, one to three bytes as
      // their first, middle and last over a filling that is plain.
      if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return plainBits(head | std::uint64_t{tail} << 32);
      }
      if (n == 0) return true;
      const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
      return plainBits(('a' * kOnes) << 24 | byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
    }
    for (; n > 8; p += 8, n -= 8) {
      if (!plainWord(p)) return false;
    }
    // The last eight bytes, overlapping those already seen: no byte-wise
    // tail.
    return plainWord(s.data() + s.size() - 8);
  }

  JsonTextOut out_;
  // Where this writer's text begins (after the text it was handed).
  std::size_t start_ = 0;
};

}  // namespace vavuzav::registry
