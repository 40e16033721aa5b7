#pragma once
// AMF3, the packaged data files' format, read into and written from the
// same value tree as JSON, so that a consumer cannot tell the two apart.
//
// Reading (one value from the start of the bytes; bytes after it are left):
//   undefined, null      -> null          true, false -> boolean
//   integer (U29)        -> integer       double      -> number, but an
//     integral double that 64 bits hold is an integer (as JSON text written
//     from the same value reads back)
//   string, XML          -> text (UTF-8 checked)
//   date                 -> number (milliseconds since the epoch)
//   byte array           -> bytes
//   array                -> array; with named members, an object of those
//                           members followed by the dense ones under "0", "1", ...
//   object (sealed and dynamic traits; the class name is dropped) -> object
//   vector of int, uint, double or objects -> array
// String, trait and object references are followed; a reference to an
// object still being read (a cycle), to an entry not yet in its table,
// externalizable traits and dictionaries are refused. Every length and count
// is checked against the bytes left before anything is allocated for it;
// nesting is capped by limits.maxDepth, the input by limits.maxInputBytes,
// and the tree built (counted as the tree builder counts it, copies made by
// references included) by limits.maxDecodedBytes and kMaxExpansion times the
// input's size.
// Failures are SerialError "invalid AMF3: <reason>" at "@<byte offset>".
//
// Writing: integers in the 29-bit range and integral numbers there as
// integers, other numbers as doubles, integers a double cannot hold exactly refused; texts by
// reference once written; objects as anonymous sealed traits, referenced
// again for every object with the same member names; bytes as byte arrays.
#include <cstddef>
#include <cstdint>
#include <span>

#include "lang/Bytes.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::registry {

struct Amf3 {
  static constexpr std::size_t kMaxExpansion = 256;
  // The markers of the format.
  enum Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUint = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
  };
  static constexpr std::int32_t kIntMin = -(1 << 28);
  static constexpr std::int32_t kIntMax = (1 << 28) - 1;

  // `consumed`, when given, receives the length of the value read.
  static ValueTree parse(std::span<const std::uint8_t> data, const SerializerSettings& limits = {},
                         std::size_t* consumed = nullptr);
  static lang::Bytes write(const ValueTree& tree);
  // Appends one unsigned 29-bit integer (values up to 2^29 - 1).
  static void writeU29(lang::Bytes& out, std::uint32_t v);
};

}  // namespace vavuzav::registry
