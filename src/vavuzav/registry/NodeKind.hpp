#pragma once
// The kinds of value-tree nodes: what JSON and MessagePack carry (raw byte
// strings only where the codec has them).
#include <cstdint>
#include <string_view>

namespace vavuzav::registry {

enum class NodeKind : std::uint8_t { Null, Bool, Int, Float, Text, Bytes, Array, Object };

constexpr std::string_view nodeKindName(NodeKind k) noexcept {
  switch (k) {
    case NodeKind::Null: return "null";
    case NodeKind::Bool: return "boolean";
    case NodeKind::Int: return "integer";
    case NodeKind::Float: return "number";
    case NodeKind::Text: return "text";
    case NodeKind::Bytes: return "byte string";
    case NodeKind::Array: return "array";
    case NodeKind::Object: return "object";
  }
  return "?";
}

}  // namespace vavuzav::registry
