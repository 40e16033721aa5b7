// The serializer's JSON read path over arbitrary text (see SerialTargets.hpp);
// the value-tree parser reads the same text too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "SerialTargets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  fuzzing::forChosenType(mode, [&]<class T>(const fuzzing::SerializerSettings& settings, std::string_view key) {
    const fuzzing::TypedSerializer s(settings);
    fuzzing::roundTrip<T>(
        s, key, text,
        [](const fuzzing::TypedSerializer& ser, const auto& d, const std::string& t) { return ser.fromJsonText<T>(d, t); },
        [](const fuzzing::TypedSerializer& ser, const auto& d, const T& v) { return ser.toJsonText(d, v); });
    fuzzing::agree<T>(
        s, key, text,
        [](const fuzzing::TypedSerializer& ser, const auto& d, void* v, const std::string& t) { ser.readJson(d, v, t); },
        [](const fuzzing::TypedSerializer& ser, const auto& d, void* v, const std::string& t) {
          ser.readJsonReference(d, v, t);
        });
    // The same text read where it lies, followed by bytes that would close
    // a cut document or lengthen its last number: they must not count.
    const std::string held = text + std::string(fuzzing::TypedSerializer::kJsonPadding, (mode & 1) ? '}' : '7');
    fuzzing::agree<T>(
        s, key, text,
        [&held](const fuzzing::TypedSerializer& ser, const auto& d, void* v, const std::string& t) {
          ser.readJson(d, v, std::string_view(held.data(), t.size()), held.size());
        },
        [](const fuzzing::TypedSerializer& ser, const auto& d, void* v, const std::string& t) {
          ser.readJsonReference(d, v, t);
        });
  });
  try {
    // A tree written as JSON reads back to a tree written the same way.
    const std::string written = vavuzav::registry::toJson(vavuzav::registry::parseJson(text, fuzzing::settingsFor(mode, false)));
    if (vavuzav::registry::toJson(vavuzav::registry::parseJson(written)) != written) __builtin_trap();
  } catch (const vavuzav::registry::SerialError&) {
  }
  return 0;
}
