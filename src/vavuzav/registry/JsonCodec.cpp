// JSON text for the serializer. Reading uses simdjson's on-demand parser,
// which streams the document into the typed reader without building a tree
// of its own and parses numbers to the exactly rounded double. Writing is a small writer over the sink events: numbers
// in the shortest text that reads back to the same double, laid out as the
// client prints numbers.
#include <algorithm>
#include <charconv>
#include <memory>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/registry/DirectReader.hpp"
#include "vavuzav/registry/DirectWriter.hpp"
#include "vavuzav/registry/JsonAppend.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueStream.hpp"
#include "vavuzav/registry/ValueTree.hpp"

#include <simdjson.h>

namespace vavuzav::registry {

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void invalid(simdjson::error_code e) {
  throw SerialError(std::string("invalid JSON: ") + simdjson::error_message(e), "");
}

// Called on every step of the walk: the test inline, the failure out of line.
inline void check(simdjson::error_code e) {
  if (e != simdjson::SUCCESS) [[unlikely]]
    invalid(e);
}

}  // namespace

namespace json_read {
namespace od = simdjson::ondemand;
#include "vavuzav/registry/JsonReadImpl.inc"
}  // namespace json_read

namespace {

void checkJsonSize(std::string_view text, const SerializerSettings& s) {
  if (text.size() > s.maxInputBytes)
    throw SerialError("JSON text of " + lang::intToText(static_cast<std::int64_t>(text.size())) +
                          " bytes is larger than the limit",
                      "");
}

void readJsonDocument(json_read::Scratch& scratch, std::string_view text, const SerializerSettings& s,
                      FnRef<void(ValueIn&)> use) {
  checkJsonSize(text, s);
  json_read::readDocument(scratch, text, s.maxDepth, use);
}

// A copy of a few bytes in registers, without a call: a record's names and
// most of its texts and numbers are under 17 bytes, and a call to memcpy
// for each of them cost more than the copy itself. Two overlapping loads
// and stores cover every length from the smaller width to twice it.
[[gnu::always_inline]] inline void copyBytes(char* to, const char* from, std::size_t n) noexcept {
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
class TextOut {
 public:
  TextOut() { grow(kFirstCapacity); }
  // Writes after the text already in `target`, in its room and in place (a
  // caller that keeps one string for every recorded input allocates
  // nothing); until finish() the target's length is that of its room.
  explicit TextOut(std::string& target) : buffer_(target) {
    end_ = buffer_.data() + buffer_.size();
    cap_ = end_;
    grow(kFirstCapacity);
  }
  // The ends point into the string written.
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  TextOut& operator+=(char c) {
    if (end_ == cap_) [[unlikely]]
      grow(1);
    *end_++ = c;
    return *this;
  }
  TextOut& operator+=(std::string_view s) { return append(s.data(), s.size()); }
  TextOut& append(std::string_view s) { return append(s.data(), s.size()); }
  TextOut& append(const char* from, const char* to) { return append(from, static_cast<std::size_t>(to - from)); }
  TextOut& append(const char* data, std::size_t n) {
    if (static_cast<std::size_t>(cap_ - end_) < n) [[unlikely]]
      grow(n);
    copyBytes(end_, data, n);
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

// Every value is followed by a comma as it is written, and a container's
// end takes the place of the comma after its last element: a separator
// costs one byte written, not a test of what came before, which for the
// short values of a recorded input was as much work as the values. The
// comma after the whole value is dropped when the text is taken.
class JsonWriter final : public ValueSink {
 public:
  JsonWriter() = default;
  explicit JsonWriter(std::string& target) : out_(target), start_(out_.size()) {}
  std::string take() {
    dropLastComma();
    return out_.take();
  }
  // The text written after the target's own, in the target.
  void finish() {
    dropLastComma();
    out_.finish();
  }

  void null() override { out_ += "null,"; }
  void boolean(bool b) override { out_ += b ? "true," : "false,"; }
  void integer(std::int64_t i) override { digits(i); }
  void number(double d) override {
    if (!std::isfinite(d)) {
      // JSON has no NaN or infinities; the client's JSON writer puts null.
      out_ += "null,";
    } else if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) {
      digits(static_cast<std::int64_t>(d));
    } else {
      out_ += lang::numberToText(d);
      out_ += ',';
    }
  }
  void text(std::string_view s) override { quote(s, ','); }
  void bytes(std::span<const std::uint8_t>) override {
    throw SerialError("JSON cannot carry a byte string (write bytes as Base64)", "");
  }
  void beginArray(std::size_t) override { out_ += '['; }
  void endArray() override { close(']'); }
  void beginObject(std::size_t) override { out_ += '{'; }
  void key(std::string_view name) override { quote(name, ':'); }
  // A record's field name and an enumeration's constructor name: plain
  // ASCII with nothing to escape (schema identifiers), written without the
  // scan a text needs.
  void memberKey(std::string_view name) { plain(name, ':'); }
  void plainText(std::string_view name) { plain(name, ','); }
  void endObject() override { close('}'); }

 private:
  void dropLastComma() noexcept {
    if (out_.size() > start_ && out_.back() == ',') out_.dropBack();
  }
  // The decimal digits written where they go, not through a buffer.
  void digits(std::int64_t i) {
    constexpr std::size_t kMaxDigits = 20;  // "-9223372036854775808"
    char* at = out_.room(kMaxDigits + 1);
    // One digit (most numbers of a recorded input are a state, an id or an
    // index of 0) without the general conversion's length count and loop.
    if (static_cast<std::uint64_t>(i) < 10) {
      at[0] = static_cast<char>('0' + i);
      at[1] = ',';
      out_.commit(at + 2);
      return;
    }
    at = std::to_chars(at, at + kMaxDigits, i).ptr;
    *at++ = ',';
    out_.commit(at);
  }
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
    char* at = out_.room(name.size() + 3);
    *at++ = '"';
    copyBytes(at, name.data(), name.size());
    at += name.size();
    *at++ = '"';
    *at++ = after;
    out_.commit(at);
  }
  void quote(std::string_view s, char after) {
    // Keys and most texts are plain ASCII with nothing to escape: one scan
    // and one append.
    if (plainAscii(s)) {
      plain(s, after);
      return;
    }
    bool ascii = true;
    for (char ch : s) ascii &= static_cast<unsigned char>(ch) < 0x80;
    if (!ascii && !simdjson::validate_utf8(s.data(), s.size())) throw SerialError("text is not valid UTF-8", "");
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      out_.append(s.data() + run, i - run);
      run = i + 1;
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        default:
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 15];
      }
    }
    out_.append(s.data() + run, s.size() - run);
    out_ += '"';
    out_ += after;
  }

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

  TextOut out_;
  // Where this writer's text begins (after the text it was handed).
  std::size_t start_ = 0;
};

}  // namespace

std::string TypedSerializer::writeJson(const TypeDescriptor& d, const void* value) const {
  JsonWriter w;
  DirectWriter<JsonWriter>(*registry_, settings_, w).value(d, value, nullptr, 0);
  return w.take();
}

void appendJson(const TypedSerializer& serializer, const TypeDescriptor& d, const void* value, std::string& out) {
  const std::size_t kept = out.size();
  JsonWriter w(out);
  try {
    DirectWriter<JsonWriter>(serializer.registry(), serializer.settings(), w).value(d, value, nullptr, 0);
  } catch (...) {
    // Nothing partial: the text is as it was.
    out.resize(kept);
    throw;
  }
  w.finish();
}

void TypedSerializer::readJson(const TypeDescriptor& d, void* value, std::string_view text) const {
  if (!jsonScratch_) jsonScratch_ = std::make_shared<json_read::Scratch>();
  checkJsonSize(text, settings_);
  auto& scratch = *static_cast<json_read::Scratch*>(jsonScratch_.get());
  const auto readAll = [&](bool sized) {
    json_read::readDocumentAs<json_read::JsonValue>(scratch, text, settings_.maxDepth, [&](json_read::JsonValue& in) {
      DirectReader<json_read::JsonValue>(*registry_, settings_, sized).value(d, value, in, nullptr, 0);
    });
  };
  try {
    readAll(true);
  } catch (const json_read::Uncounted&) {
    // Every kind overwrites the whole value it reads, so nothing of the
    // first attempt remains.
    readAll(false);
  }
}

void TypedSerializer::readJsonReference(const TypeDescriptor& d, void* value, std::string_view text) const {
  if (!jsonScratch_) jsonScratch_ = std::make_shared<json_read::Scratch>();
  readJsonDocument(*static_cast<json_read::Scratch*>(jsonScratch_.get()), text, settings_,
                   [&](ValueIn& in) { read(d, value, in); });
}

ValueTree parseJson(std::string_view text, const SerializerSettings& limits) {
  json_read::Scratch scratch;
  ValueTree out;
  readJsonDocument(scratch, text, limits, [&](ValueIn& in) { out = readTree(in, limits.maxDepth, limits.maxDecodedBytes); });
  return out;
}

std::string toJson(const ValueTree& tree) {
  JsonWriter w;
  writeTree(tree, w);
  return w.take();
}

}  // namespace vavuzav::registry
