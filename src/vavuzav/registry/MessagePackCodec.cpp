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

#include "lang/NumberText.hpp"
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

// Builds the tree; a map key must be a text (or an integer, taken as its
// decimal text).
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

  ValueTree take() { return b_.take(); }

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

}  // namespace

ValueTree parseMessagePack(std::span<const std::uint8_t> data, const SerializerSettings& limits) {
  if (data.size() > limits.maxInputBytes)
    throw SerialError("MessagePack data of " + lang::intToText(static_cast<std::int64_t>(data.size())) +
                          " bytes is larger than the limit",
                      "");
  if (data.empty()) bad("no value");
  TreeVisitor v(data.size(), limits.maxDepth, limits.maxDecodedBytes);
  std::size_t off = 0;
  if (!msgpack::parse(reinterpret_cast<const char*>(data.data()), data.size(), off, v)) bad("the data ends inside a value");
  if (off != data.size()) bad("bytes after the value");
  return v.take();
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
  write(d, value, w);
  return out;
}

void TypedSerializer::readMessagePack(const TypeDescriptor& d, void* value, std::span<const std::uint8_t> data) const {
  const ValueTree tree = parseMessagePack(data, settings_);
  TreeIn in(tree);
  read(d, value, in);
}

}  // namespace vavuzav::registry
