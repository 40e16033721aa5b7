#pragma once
// The one serializer of every registered type. It walks a typed value with
// the descriptor of its key and writes a value tree (or the same events into
// a JSON or MessagePack writer), and reads a value tree (or a JSON or
// MessagePack document) back into a typed value, following the format's
// rules for each of the twelve kinds and its four settings.
//
//   const auto* d = SerializedTypeRegistry::lookup("vavuzav.context.reproduce.LogPartStruct");
//   TypedSerializer s;                                    // default settings
//   std::string json = s.toJsonText(*d, entry);
//   auto back = s.fromJsonText<LogPartStruct>(*d, json);
//
// A typed call checks that T is the C++ type of the descriptor's key. A
// failure throws SerialError (or, with ErrorStyle::ServerReply, the server
// client's ClientError 8700-8703); nothing partial is returned.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "lang/Bytes.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/ValueStream.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::registry {

class TypedSerializer {
 public:
  explicit TypedSerializer(SerializerSettings settings = {});

  const SerializerSettings& settings() const noexcept { return settings_; }
  const Registry& registry() const noexcept { return *registry_; }

  template <class T>
  ValueTree writeValue(const TypeDescriptor& d, const T& value) const {
    checkType<T>(d);
    TreeBuilder b;
    write(d, &value, b);
    return b.take();
  }
  template <class T>
  T readValue(const TypeDescriptor& d, const ValueTree& tree) const {
    checkType<T>(d);
    T out{};
    TreeIn in(tree);
    read(d, &out, in);
    return out;
  }
  template <class T>
  std::string toJsonText(const TypeDescriptor& d, const T& value) const {
    checkType<T>(d);
    return writeJson(d, &value);
  }
  template <class T>
  T fromJsonText(const TypeDescriptor& d, std::string_view text) const {
    checkType<T>(d);
    T out{};
    readJson(d, &out, text);
    return out;
  }
  // The same read of a text that the caller holds with room after it:
  // `readable` bytes from text.data() may be read (their values beyond the
  // text do not matter). The writer's exact form is read where it is, in
  // either call; any other text is copied into the parser's buffer. The
  // result and every failure are those of the call without `readable`.
  static constexpr std::size_t kJsonPadding = 64;
  template <class T>
  T fromJsonText(const TypeDescriptor& d, std::string_view text, std::size_t readable) const {
    checkType<T>(d);
    T out{};
    readJson(d, &out, text, readable);
    return out;
  }
  template <class T>
  lang::Bytes toMessagePack(const TypeDescriptor& d, const T& value) const {
    checkType<T>(d);
    return writeMessagePack(d, &value);
  }
  template <class T>
  T fromMessagePack(const TypeDescriptor& d, std::span<const std::uint8_t> data) const {
    checkType<T>(d);
    T out{};
    readMessagePack(d, &out, data);
    return out;
  }

  // The untyped walk: `value` points to the C++ type of d's key.
  void write(const TypeDescriptor& d, const void* value, ValueSink& out) const;
  void read(const TypeDescriptor& d, void* value, ValueIn& in) const;
  std::string writeJson(const TypeDescriptor& d, const void* value) const;
  void readJson(const TypeDescriptor& d, void* value, std::string_view text) const;
  void readJson(const TypeDescriptor& d, void* value, std::string_view text, std::size_t readable) const;
  lang::Bytes writeMessagePack(const TypeDescriptor& d, const void* value) const;
  void readMessagePack(const TypeDescriptor& d, void* value, std::span<const std::uint8_t> data) const;
  // The same reads through the general walk over a value stream (MessagePack
  // through its value tree): the reference the direct readers above must
  // agree with on every input, failures included.
  void readJsonReference(const TypeDescriptor& d, void* value, std::string_view text) const;
  void readMessagePackReference(const TypeDescriptor& d, void* value, std::span<const std::uint8_t> data) const;

  template <class T>
  void checkType(const TypeDescriptor& d) const {
    if (d.cppType != typeTag<T>()) wrongCppType(d);
  }

 private:
  [[noreturn]] void wrongCppType(const TypeDescriptor& d) const;
  SerializerSettings settings_;
  const Registry* registry_;
  // The JSON parser's buffers, kept between documents (one thread at a time
  // uses a serializer).
  mutable std::shared_ptr<void> jsonScratch_;
};

// JSON text and MessagePack bytes as value trees, with the limits of the
// settings (nesting and size).
ValueTree parseJson(std::string_view text, const SerializerSettings& limits = {});
std::string toJson(const ValueTree& tree);
ValueTree parseMessagePack(std::span<const std::uint8_t> data, const SerializerSettings& limits = {});
lang::Bytes toMessagePack(const ValueTree& tree);

}  // namespace vavuzav::registry
