// The serializer's MessagePack read path over arbitrary bytes (see
// fuzz/serial_json/SerialTargets.hpp): cut data, counts larger than the data,
// keys of every kind, nesting.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "SerialTargets.hpp"

// Splits the input into a mode byte and a document, then runs three checks on the document: a
// typed round trip, a comparison of the direct and reference readers, and an untyped value-tree
// round trip. A broken check traps, while a SerialError from the tree step is an accepted outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const lang::Bytes bytes(data + 1, data + size);
  // For example, mode 0x25 sets enumByIndex, turns validate off, and picks Reply since 2 % 7 is 2.
  fuzzing::forChosenType(mode, [&]<class T>(const fuzzing::SerializerSettings& settings, std::string_view key) {
    const fuzzing::TypedSerializer s(settings);
    fuzzing::roundTrip<T>(
        s, key, bytes,
        [](const fuzzing::TypedSerializer& ser, const auto& d, const lang::Bytes& b) { return ser.fromMessagePack<T>(d, b); },
        [](const fuzzing::TypedSerializer& ser, const auto& d, const T& v) { return ser.toMessagePack(d, v); });
    fuzzing::agree<T>(
        s, key, bytes,
        [](const fuzzing::TypedSerializer& ser, const auto& d, void* v, const lang::Bytes& b) {
          ser.readMessagePack(d, v, b);
        },
        [](const fuzzing::TypedSerializer& ser, const auto& d, void* v, const lang::Bytes& b) {
          ser.readMessagePackReference(d, v, b);
        });
  });
  try {
    const auto tree = vavuzav::registry::parseMessagePack(bytes, fuzzing::settingsFor(mode, false));
    const auto packed = vavuzav::registry::toMessagePack(tree);
    // Packed bytes are reread under default settings, not the mode's.
    if (vavuzav::registry::toMessagePack(vavuzav::registry::parseMessagePack(packed)) != packed) __builtin_trap();
  } catch (const vavuzav::registry::SerialError&) {
  }
  return 0;
}
