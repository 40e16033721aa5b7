// MessagePack for the serializer, with msgpack-cxx: its packer writes the
// sink events (integers in their shortest form, every other number a 64-bit
// float), and its parser's visitor builds a value tree, refusing element
// counts that the input cannot hold and nesting beyond the limit before
// anything is allocated for them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/registry/DirectReader.hpp"
#include "vavuzav/registry/DirectWriter.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

#ifndef MSGPACK_NO_BOOST
#define MSGPACK_NO_BOOST
#endif
#include <msgpack.hpp>

namespace vavuzav::registry {

namespace {

struct ByteBuffer {
  lang::Bytes& out;
  void write(const char* p, std::size_t n) { out.insert(out.end(), p, p + n); }
};

class MessagePackWriter final : public ValueSink {
 public:
  explicit MessagePackWriter(lang::Bytes& out) : buf_{out}, pk_(buf_) {}
  void null() override { pk_.pack_nil(); }
  void boolean(bool b) override { b ? pk_.pack_true() : pk_.pack_false(); }
  void integer(std::int64_t i) override { pk_.pack_int64(i); }
  // Always a 64-bit float (the library's packer would write integral values
  // as integers, and misconverts some of them).
  void number(double d) override {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    char b[9] = {static_cast<char>(0xcb)};
    for (int i = 0; i < 8; ++i) b[1 + i] = static_cast<char>(bits >> (56 - 8 * i));
    buf_.write(b, sizeof b);
  }
  void text(std::string_view s) override {
    pk_.pack_str(static_cast<std::uint32_t>(s.size()));
    pk_.pack_str_body(s.data(), static_cast<std::uint32_t>(s.size()));
  }
  void bytes(std::span<const std::uint8_t> b) override {
    pk_.pack_bin(static_cast<std::uint32_t>(b.size()));
    pk_.pack_bin_body(reinterpret_cast<const char*>(b.data()), static_cast<std::uint32_t>(b.size()));
  }
  void beginArray(std::size_t n) override { pk_.pack_array(static_cast<std::uint32_t>(n)); }
  void endArray() override {}
  void beginObject(std::size_t n) override { pk_.pack_map(static_cast<std::uint32_t>(n)); }
  void key(std::string_view name) override { text(name); }
  void endObject() override {}

 private:
  ByteBuffer buf_;
  msgpack::packer<ByteBuffer> pk_;
};

[[noreturn]] void bad(const std::string& why) { throw SerialError("invalid MessagePack: " + why, ""); }

// The check of a document before the direct reader walks it, written for
// the format: it refuses what the value tree's parse (TreeVisitor below, over
// msgpack-cxx's parser) refuses, with the same text and in the same order,
// and charges the decoded-size budget as TreeBuilder does, so that the same
// documents fail the same way. The parser's order: a value is seen only once
// all of its bytes are there (else "the data ends inside a value"); a
// container is held against the key rule, the data's size, the nesting limit
// and then the budget before its first element; an integer map key is
// charged as its decimal text. Nothing is kept, and nothing is allocated up
// to kInlineLevels of nesting.
class PackCheck {
 public:
  PackCheck(std::span<const std::uint8_t> data, std::size_t maxDepth, std::size_t maxBytes)
      : at_(data.data()), begin_(data.data()), end_(data.data() + data.size()), maxDepth_(maxDepth), left_(maxBytes) {}

  void run() {
    for (;;) {
      if (at_ == end_) ends();
      const std::uint8_t t = *at_;
      if (t <= 0x7f) {
        integer(t, 1);  // the most common shape, without the dispatch
      } else {
        value(t);
        if (opened_) {  // its elements come next
          opened_ = false;
          continue;
        }
      }
      // Close every container this value was the last of.
      for (;;) {
        if (depth_ == 0) {
          if (at_ != end_) bad("bytes after the value");
          return;
        }
        if (--rest_ != 0) break;
        pop();
      }
    }
  }

 private:
  struct Open {
    std::uint64_t rest;  // elements, or keys and values, still to come
    bool map;
  };

  [[noreturn]] static void ends() { bad("the data ends inside a value"); }
  [[noreturn]] static void notText() { bad("a map key that is not a text"); }

  static std::uint64_t be(const std::uint8_t* p, std::size_t n) noexcept {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
  }
  // The n bytes after the type byte, there or the data ends.
  const std::uint8_t* trail(std::size_t n) const {
    if (static_cast<std::size_t>(end_ - at_) - 1 < n) ends();
    return at_ + 1;
  }
  void charge(std::size_t bytes) {
    if (bytes > left_) throw SerialError("the decoded value is larger than the limit", "");
    left_ -= bytes;
  }
  // A value (not a key) in place: a member of the innermost open object,
  // else an element or the root.
  void put() {
    if (map_) {
      charge(sizeof(ValueTree::Member) + key_);
      key_ = 0;
    } else {
      charge(sizeof(ValueTree));
    }
  }
  // Keys come first in a map's pairs: an even count of halves still to come.
  bool inKey() const noexcept { return map_ && rest_ % 2 == 0; }

  void integer(std::int64_t asKey, std::size_t length) {
    if (inKey())
      key_ = lang::intToText(asKey).size();
    else
      put();
    at_ += length;
  }
  void scalar(std::size_t length) {
    if (static_cast<std::size_t>(end_ - at_) < length) ends();
    if (inKey()) notText();
    put();
    at_ += length;
  }
  // A text or byte string whose length takes n bytes after the type byte.
  void string(std::size_t n, bool text) {
    const std::size_t size = n == 0 ? (*at_ & 0x1fu) : static_cast<std::size_t>(be(trail(n), n));
    if (static_cast<std::size_t>(end_ - at_) - 1 - n < size) ends();
    if (inKey()) {
      if (!text) notText();
      key_ = size;
    } else {
      charge(size);
      put();
    }
    at_ += 1 + n + size;
  }
  // An extension of n length bytes (none: `fixed` data bytes), refused once whole.
  void extension(std::size_t n, std::size_t fixed) {
    const std::size_t size = n == 0 ? fixed + 1 : static_cast<std::size_t>(be(trail(n), n)) + 1;
    if (static_cast<std::size_t>(end_ - at_) - 1 - n < size) ends();
    bad("extension types are not values of the client");
  }
  void container(std::size_t n, bool map) {
    const std::uint32_t count =
        n == 0 ? (*at_ & 0x0fu) : static_cast<std::uint32_t>(be(trail(n), n));
    if (inKey()) notText();
    const auto size = static_cast<std::size_t>(end_ - begin_);
    if (count > size)
      bad("a count of " + lang::intToText(count) + " elements in " + lang::intToText(static_cast<std::int64_t>(size)) +
          " bytes");
    if (depth_ + 1 > maxDepth_)
      throw SerialError("nesting deeper than " + lang::intToText(static_cast<std::int64_t>(maxDepth_)), "");
    put();
    at_ += 1 + n;
    if (count == 0) return;
    push({map ? 2 * std::uint64_t{count} : count, map});
    opened_ = true;
  }

  void value(std::uint8_t t) {
    if (t >= 0xe0) return integer(static_cast<std::int8_t>(t), 1);
    if (t <= 0x8f) return container(0, true);
    if (t <= 0x9f) return container(0, false);
    if (t <= 0xbf) return string(0, true);
    switch (t) {
      case 0xc0:
      case 0xc2:
      case 0xc3: return scalar(1);
      case 0xc1: bad("unreadable byte at " + lang::intToText(static_cast<std::int64_t>(at_ - begin_)));
      case 0xc4: return string(1, false);
      case 0xc5: return string(2, false);
      case 0xc6: return string(4, false);
      case 0xc7: return extension(1, 0);
      case 0xc8: return extension(2, 0);
      case 0xc9: return extension(4, 0);
      case 0xca: return scalar(5);
      case 0xcb: return scalar(9);
      case 0xcc: return integer(static_cast<std::int64_t>(be(trail(1), 1)), 2);
      case 0xcd: return integer(static_cast<std::int64_t>(be(trail(2), 2)), 3);
      case 0xce: return integer(static_cast<std::int64_t>(be(trail(4), 4)), 5);
      case 0xcf: return integer(static_cast<std::int64_t>(be(trail(8), 8)), 9);  // keys beyond 2^63 as the tree keeps them
      case 0xd0: return integer(static_cast<std::int8_t>(be(trail(1), 1)), 2);
      case 0xd1: return integer(static_cast<std::int16_t>(be(trail(2), 2)), 3);
      case 0xd2: return integer(static_cast<std::int32_t>(be(trail(4), 4)), 5);
      case 0xd3: return integer(static_cast<std::int64_t>(be(trail(8), 8)), 9);
      case 0xd4: return extension(0, 1);
      case 0xd5: return extension(0, 2);
      case 0xd6: return extension(0, 4);
      case 0xd7: return extension(0, 8);
      case 0xd8: return extension(0, 16);
      case 0xd9: return string(1, true);
      case 0xda: return string(2, true);
      case 0xdb: return string(4, true);
      case 0xdc: return container(2, false);
      case 0xdd: return container(4, false);
      case 0xde: return container(2, true);
      default: return container(4, true);  // 0xdf
    }
  }

  // The innermost open container is rest_ and map_ (none: 0 and false);
  // the ones around it are saved, the first kInlineLevels without an
  // allocation.
  static constexpr std::size_t kInlineLevels = 64;
  void push(Open o) {
    const Open outer{rest_, map_};
    if (depth_ < kInlineLevels)
      inline_[depth_] = outer;
    else if (depth_ - kInlineLevels < deeper_.size())
      deeper_[depth_ - kInlineLevels] = outer;
    else
      deeper_.push_back(outer);
    ++depth_;
    rest_ = o.rest;
    map_ = o.map;
  }
  void pop() noexcept {
    --depth_;
    const Open& outer = depth_ < kInlineLevels ? inline_[depth_] : deeper_[depth_ - kInlineLevels];
    rest_ = outer.rest;
    map_ = outer.map;
  }

  const std::uint8_t* at_;
  const std::uint8_t* const begin_;
  const std::uint8_t* const end_;
  const std::size_t maxDepth_;
  std::size_t left_;
  std::size_t key_ = 0;  // the length of the last key, charged with its value
  std::size_t depth_ = 0;
  std::uint64_t rest_ = 0;
  bool map_ = false;
  bool opened_ = false;  // the last value was a container with elements to come
  Open inline_[kInlineLevels];
  std::vector<Open> deeper_;
};

// Builds the value tree; a map key must be a text (or an integer, taken as
// its decimal text).
class TreeVisitor : public msgpack::null_visitor {
 public:
  TreeVisitor(std::size_t inputSize, std::size_t maxDepth, std::size_t maxBytes)
      : size_(inputSize), maxDepth_(maxDepth), b_(maxBytes) {}

  bool visit_nil() {
    if (inKey_) bad("a map key that is not a text");
    b_.null();
    return true;
  }
  bool visit_boolean(bool v) {
    if (inKey_) bad("a map key that is not a text");
    b_.boolean(v);
    return true;
  }
  bool visit_positive_integer(std::uint64_t v) {
    if (inKey_) {
      b_.key(lang::intToText(static_cast<std::int64_t>(v)));  // keys beyond 2^63 are not integers of ours
      return true;
    }
    if (v > static_cast<std::uint64_t>(INT64_MAX))
      b_.number(static_cast<double>(v));
    else
      b_.integer(static_cast<std::int64_t>(v));
    return true;
  }
  bool visit_negative_integer(std::int64_t v) {
    if (inKey_) {
      b_.key(lang::intToText(v));
      return true;
    }
    b_.integer(v);
    return true;
  }
  bool visit_float32(float v) { return visit_float64(static_cast<double>(v)); }
  bool visit_float64(double v) {
    if (inKey_) bad("a map key that is not a text");
    b_.number(v);
    return true;
  }
  bool visit_str(const char* v, std::uint32_t size) {
    if (inKey_)
      b_.key(std::string_view(v, size));
    else
      b_.text(std::string_view(v, size));
    return true;
  }
  bool visit_bin(const char* v, std::uint32_t size) {
    if (inKey_) bad("a map key that is not a text");
    b_.bytes(std::span(reinterpret_cast<const std::uint8_t*>(v), size));
    return true;
  }
  bool visit_ext(const char*, std::uint32_t) { bad("extension types are not values of the client"); }
  bool start_array(std::uint32_t n) {
    enter(n);
    b_.beginArray(std::min<std::uint32_t>(n, kReserveAtMost));
    return true;
  }
  bool end_array() {
    --depth_;
    b_.endArray();
    return true;
  }
  bool start_map(std::uint32_t n) {
    enter(n);
    b_.beginObject(std::min<std::uint32_t>(n, kReserveAtMost));
    return true;
  }
  bool start_map_key() {
    inKey_ = true;
    return true;
  }
  bool end_map_key() {
    inKey_ = false;
    return true;
  }
  bool end_map() {
    --depth_;
    b_.endObject();
    return true;
  }
  void parse_error(std::size_t, std::size_t at) { bad("unreadable byte at " + lang::intToText(static_cast<std::int64_t>(at))); }
  void insufficient_bytes(std::size_t, std::size_t) { bad("the data ends inside a value"); }

  TreeBuilder& out() { return b_; }

 private:
  void enter(std::uint32_t n) {
    if (inKey_) bad("a map key that is not a text");
    if (n > size_) bad("a count of " + lang::intToText(n) + " elements in " + lang::intToText(static_cast<std::int64_t>(size_)) + " bytes");
    if (++depth_ > maxDepth_) throw SerialError("nesting deeper than " + lang::intToText(static_cast<std::int64_t>(maxDepth_)), "");
  }

  // Room made up front for a container; a count the data does not back
  // cannot make more than this.
  static constexpr std::uint32_t kReserveAtMost = 1024;
  std::size_t size_, maxDepth_, depth_ = 0;
  bool inKey_ = false;
  TreeBuilder b_;
};

void parseWith(std::span<const std::uint8_t> data, TreeVisitor& v) {
  std::size_t off = 0;
  if (!msgpack::parse(reinterpret_cast<const char*>(data.data()), data.size(), off, v)) bad("the data ends inside a value");
  if (off != data.size()) bad("bytes after the value");
}

void checkSize(std::span<const std::uint8_t> data, const SerializerSettings& limits) {
  if (data.size() > limits.maxInputBytes)
    throw SerialError("MessagePack data of " + lang::intToText(static_cast<std::int64_t>(data.size())) +
                          " bytes is larger than the limit",
                      "");
  if (data.empty()) bad("no value");
}

// One value of a checked document, read in place: its kind and scalar from
// its first bytes, its elements and members found by walking over the ones
// before (a walked container remembers where it ends).
class PackValue {
 public:
  explicit PackValue(const std::uint8_t* at) noexcept : at_(at) {}

  NodeKind kind() const noexcept {
    const std::uint8_t t = *at_;
    if (t <= 0x7f || t >= 0xe0) return NodeKind::Int;
    if (t <= 0x8f) return NodeKind::Object;
    if (t <= 0x9f) return NodeKind::Array;
    if (t <= 0xbf) return NodeKind::Text;
    switch (t) {
      case 0xc0: return NodeKind::Null;
      case 0xc2:
      case 0xc3: return NodeKind::Bool;
      case 0xc4:
      case 0xc5:
      case 0xc6: return NodeKind::Bytes;
      case 0xca:
      case 0xcb: return NodeKind::Float;
      case 0xcf: return be(at_ + 1, 8) > static_cast<std::uint64_t>(INT64_MAX) ? NodeKind::Float : NodeKind::Int;
      case 0xcc:
      case 0xcd:
      case 0xce:
      case 0xd0:
      case 0xd1:
      case 0xd2:
      case 0xd3: return NodeKind::Int;
      case 0xd9:
      case 0xda:
      case 0xdb: return NodeKind::Text;
      case 0xdc:
      case 0xdd: return NodeKind::Array;
      default: return NodeKind::Object;  // 0xde, 0xdf: the check lets nothing else through
    }
  }
  bool boolean() const noexcept { return *at_ == 0xc3; }
  std::int64_t integer() const noexcept {
    const std::uint8_t t = *at_;
    if (t <= 0x7f) return t;
    if (t >= 0xe0) return static_cast<std::int8_t>(t);
    switch (t) {
      case 0xcc: return at_[1];
      case 0xcd: return static_cast<std::int64_t>(be(at_ + 1, 2));
      case 0xce: return static_cast<std::int64_t>(be(at_ + 1, 4));
      case 0xcf: return static_cast<std::int64_t>(be(at_ + 1, 8));
      case 0xd0: return static_cast<std::int8_t>(at_[1]);
      case 0xd1: return static_cast<std::int16_t>(be(at_ + 1, 2));
      case 0xd2: return static_cast<std::int32_t>(be(at_ + 1, 4));
      default: return static_cast<std::int64_t>(be(at_ + 1, 8));  // 0xd3
    }
  }
  double number() const noexcept {
    switch (*at_) {
      case 0xca: {
        const auto bits = static_cast<std::uint32_t>(be(at_ + 1, 4));
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return static_cast<double>(f);
      }
      case 0xcb: {
        const std::uint64_t bits = be(at_ + 1, 8);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
      }
      case 0xcf: {
        const std::uint64_t u = be(at_ + 1, 8);
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return static_cast<double>(u);
        return static_cast<double>(static_cast<std::int64_t>(u));
      }
      default: return static_cast<double>(integer());
    }
  }
  std::string_view text() const noexcept {
    const auto [off, n] = payload();
    return std::string_view(reinterpret_cast<const char*>(at_ + off), n);
  }
  std::span<const std::uint8_t> bytes() const noexcept {
    const auto [off, n] = payload();
    return std::span(at_ + off, n);
  }
  void skip() noexcept {}  // nothing to check again: the walk passes over unread values

  template <class F>
  void elements(F&& each) {
    const auto [off, n] = payload();
    const std::uint8_t* p = at_ + off;
    for (std::size_t i = 0; i < n; ++i) {
      PackValue e(p);
      each(e);
      p = e.end();
    }
    end_ = p;
  }
  template <class S, class F>
  void elementsSized(S&& sized, F&& each) {
    sized(payload().second);  // the check has held it against the data's size
    elements(each);
  }
  template <class F>
  void members(F&& each) {
    const auto [off, n] = payload();
    const std::uint8_t* p = at_ + off;
    std::string number;
    for (std::size_t i = 0; i < n; ++i) {
      PackValue k(p);
      std::string_view name;
      if (k.kind() == NodeKind::Text) {
        name = k.text();
      } else {
        // An integer key reads as its decimal text, as the value tree keeps it.
        const std::uint8_t t = *p;
        number = t == 0xcf ? lang::intToText(static_cast<std::int64_t>(be(p + 1, 8))) : lang::intToText(k.integer());
        name = number;
      }
      PackValue m(k.end());
      each(name, m);
      p = m.end();
    }
    end_ = p;
  }

  // Where the value ends.
  const std::uint8_t* end() {
    if (!end_) end_ = pastValue(at_);
    return end_;
  }

 private:
  static std::uint64_t be(const std::uint8_t* p, int n) noexcept {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
  }
  // (offset of the payload or first element, byte length or element count)
  std::pair<std::size_t, std::size_t> payload() const noexcept {
    const std::uint8_t t = *at_;
    if (t >= 0x80 && t <= 0x8f) return {1, t & 0x0fu};
    if (t >= 0x90 && t <= 0x9f) return {1, t & 0x0fu};
    if (t >= 0xa0 && t <= 0xbf) return {1, t & 0x1fu};
    switch (t) {
      case 0xc4:
      case 0xd9: return {2, at_[1]};
      case 0xc5:
      case 0xda:
      case 0xdc:
      case 0xde: return {3, static_cast<std::size_t>(be(at_ + 1, 2))};
      default: return {5, static_cast<std::size_t>(be(at_ + 1, 4))};  // 0xc6, 0xdb, 0xdd, 0xdf
    }
  }
  static const std::uint8_t* pastValue(const std::uint8_t* p) noexcept {
    // Iterative: values still to pass over, counted down.
    std::size_t pending = 1;
    while (pending) {
      --pending;
      const std::uint8_t t = *p;
      PackValue v(p);
      if (t <= 0x7f || t >= 0xe0 || t == 0xc0 || t == 0xc2 || t == 0xc3) {
        p += 1;
      } else if ((t >= 0xa0 && t <= 0xbf) || (t >= 0xc4 && t <= 0xc6) || (t >= 0xd9 && t <= 0xdb)) {
        const auto [off, n] = v.payload();
        p += off + n;
      } else if ((t >= 0x80 && t <= 0x9f) || (t >= 0xdc && t <= 0xdf)) {
        const auto [off, n] = v.payload();
        const bool map = (t >= 0x80 && t <= 0x8f) || t >= 0xde;
        pending += map ? 2 * n : n;
        p += off;
      } else {
        static constexpr std::uint8_t kFixed[] = {5, 9, 2, 3, 5, 9, 2, 3, 5, 9};  // 0xca .. 0xd3
        p += kFixed[t - 0xca];
      }
    }
    return p;
  }

  const std::uint8_t* at_;
  const std::uint8_t* end_ = nullptr;
};

}  // namespace

ValueTree parseMessagePack(std::span<const std::uint8_t> data, const SerializerSettings& limits) {
  checkSize(data, limits);
  TreeVisitor v(data.size(), limits.maxDepth, limits.maxDecodedBytes);
  parseWith(data, v);
  return v.out().take();
}

lang::Bytes toMessagePack(const ValueTree& tree) {
  lang::Bytes out;
  MessagePackWriter w(out);
  writeTree(tree, w);
  return out;
}

lang::Bytes TypedSerializer::writeMessagePack(const TypeDescriptor& d, const void* value) const {
  lang::Bytes out;
  MessagePackWriter w(out);
  DirectWriter<MessagePackWriter>(*registry_, settings_, w).value(d, value, nullptr, 0);
  return out;
}

void TypedSerializer::readMessagePackReference(const TypeDescriptor& d, void* value,
                                               std::span<const std::uint8_t> data) const {
  const ValueTree tree = parseMessagePack(data, settings_);
  TreeIn in(tree);
  read(d, value, in);
}

void TypedSerializer::readMessagePack(const TypeDescriptor& d, void* value, std::span<const std::uint8_t> data) const {
  // The whole document is checked first, as the value tree would be built,
  // so that a fault anywhere in it is reported before any typed one.
  checkSize(data, settings_);
  PackCheck(data, settings_.maxDepth, settings_.maxDecodedBytes).run();
  PackValue root(data.data());
  DirectReader<PackValue>(*registry_, settings_).value(d, value, root, nullptr, 0);
}

}  // namespace vavuzav::registry
