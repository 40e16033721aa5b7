#pragma once
// How a TypedSerializer writes and reads. The first five flags are the
// format's own; the rest say which registry resolves keys, in which form
// options travel, how failures are reported and how far hostile input may go.
#include <cstddef>
#include <string>

namespace vavuzav::registry {

class Registry;

enum class OptionForm : unsigned char {
  Enumeration,  // ["Some", x] / ["None"] (or [0, x] / [1]), as every other enumeration
  Plain,        // x / null, and an absent member is None: the form of server replies
};

enum class ErrorStyle : unsigned char {
  Serializer,   // SerialError with the reason and the path ("$.k[1].c")
  ServerReply,  // ClientError 8700 (Int), 8701 (Float), 8702 (String), 8703 (Bool): "data.list[i].id:5.5..."
};

struct SerializerSettings {
  bool validate = true;            // test every value against the kind its descriptor expects
  bool enumByIndex = false;        // enumerations carry constructor indexes instead of names
  bool nullAlwaysAllowed = false;  // every primitive accepts null (read as 0 / false)
  bool bytesAsBase64 = true;       // bytes are written as Base64 text, and text is accepted for them
  // Secret members (@secret) are written empty, which keeps them out of logs
  // and snapshots; the stored files, the one place that keeps them, write
  // their values.
  bool secretsInClear = false;

  const Registry* lookup = nullptr;  // the registry that resolves keys; null: SerializedTypeRegistry
  OptionForm options = OptionForm::Enumeration;
  ErrorStyle errors = ErrorStyle::Serializer;
  std::string rootPath = "$";  // the first element of every error path

  // Limits for input from outside: nesting of arrays and objects, the
  // size of an encoded document, and the size of the value tree decoded
  // from one (its nodes, names, texts and bytes; TreeBuilder).
  std::size_t maxDepth = 512;
  std::size_t maxInputBytes = std::size_t{256} << 20;
  std::size_t maxDecodedBytes = std::size_t{512} << 20;

  // The reader of game-server reply bodies: options in plain form, nulls
  // only where the type allows them, wrong types as coded errors under "data".
  static SerializerSettings serverReply() {
    SerializerSettings s;
    s.options = OptionForm::Plain;
    s.errors = ErrorStyle::ServerReply;
    s.rootPath = "data";
    return s;
  }
};

}  // namespace vavuzav::registry
