/*
 * Encodes one value to AMF3 bytes and hands them to the stream's deferred byte write.
 */
#include "vavuzav/asset/file/FileStreamObjects.hpp"

#include "vavuzav/registry/Amf3.hpp"

namespace vavuzav::asset::file {

void FileStreamObjects::writeObject(FileStreamWithCounter& stream, const registry::ValueTree& value) {
  stream.writeBytes(registry::Amf3::write(value));
}

}  // namespace vavuzav::asset::file
