#pragma once
// What the serializer's walks share: where a walk is (a chain of frames on
// the stack, made into text only for an error), the error of an entry
// nobody has described, and the number rules of integers and map keys.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"

namespace vavuzav::registry {

// Parameters a constructor may have; the generator refuses more.
inline constexpr std::size_t kMaxParameters = 64;

struct PathFrame {
  enum class Kind : std::uint8_t { Member, Index, Key };
  const PathFrame* up;
  Kind kind;
  std::string_view name;
  std::size_t index;
};

// "$.k[1].c" (server replies: "data.list[i].id", keys as "[k]").
std::string pathText(const SerializerSettings& s, const PathFrame* p);

// A finite integral double within the 32-bit range.
bool integral32(double d) noexcept;

// A map key as an integer: an optional minus and decimal digits, within the
// 32-bit range.
std::optional<lang::Int> parseIntKey(std::string_view s);

class Walk {
 public:
  Walk(const Registry& r, const SerializerSettings& s) : reg_(r), s_(s) {}

  // On every value of every walk: inlined, its failure out of line.
  [[gnu::always_inline]] const TypeDescriptor& resolve(const TypeRef& ref, const PathFrame* p) const {
    const TypeDescriptor* d = reg_.resolve(ref);
    if (!d) [[unlikely]]
      unregistered(ref, p);
    return *d;
  }
  [[noreturn]] void unregistered(const TypeRef& ref, const PathFrame* p) const {
    fail("type not registered: " + std::string(ref.key), p);
  }
  [[noreturn]] void fail(const std::string& reason, const PathFrame* p) const {
    throw SerialError(reason, pathText(s_, p));
  }
  void checkDepth(std::size_t depth, const PathFrame* p) const {
    if (depth > s_.maxDepth) [[unlikely]]
      tooDeep(p);
  }
  [[noreturn]] void tooDeep(const PathFrame* p) const;
  // A value of the wrong kind where a primitive or text was expected:
  // SerialError, or the server reply's ClientError 8700-8703. `found` is the
  // input as text.
  [[noreturn]] void wrongKind(std::string_view expected, const std::string& found, const PathFrame* p) const;
  // An integer map key that does not read as one.
  [[noreturn]] void badIntKey(std::string_view name, const PathFrame* p) const;

 protected:
  const Registry& reg_;
  const SerializerSettings& s_;
};

}  // namespace vavuzav::registry
