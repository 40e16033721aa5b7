#pragma once
// The runtime stream's object write: one value in AMF3, the runtime's own
// object encoding, at the stream's position (what reading the data-file
// codec gives back). Nothing the client writes uses it yet.
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"

namespace vavuzav::registry {
class ValueTree;
}

namespace vavuzav::asset::file {

struct FileStreamObjects {
  static void writeObject(FileStreamWithCounter& stream, const registry::ValueTree& value);
};

}  // namespace vavuzav::asset::file
