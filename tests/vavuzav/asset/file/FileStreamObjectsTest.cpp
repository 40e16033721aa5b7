// A value written as an object reads back through the data-file codec.
#include <gtest/gtest.h>

#include <memory>

#include "platform/file/File.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/asset/file/FileStreamObjects.hpp"
#include "vavuzav/registry/Amf3.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace {

using vavuzav::registry::ValueTree;

// Two plain bytes come first, so the object starts at offset 2 and not at the start of the file.
// An encoding that relied on absolute positions would fail to read back.
TEST(FileStreamObjects, AWrittenObjectReadsBackAfterTheBytesBeforeIt) {
  auto fs = std::make_shared<platform::file::MemoryFileSystem>();
  const ValueTree value = ValueTree::object({{"id", ValueTree::integer(3)}, {"tags", ValueTree::array({ValueTree::text("a")})}});
  vavuzav::asset::file::FileStreamWithCounter stream;
  stream.open(platform::file::File(fs, "/out.amf3"), platform::file::FileMode::Write);
  stream.writeUTFBytes("ab");
  vavuzav::asset::file::FileStreamObjects::writeObject(stream, value);
  stream.close();
  const auto bytes = fs->contents("/out.amf3");
  ASSERT_GT(bytes.size(), 2u);
  std::size_t used = 0;
  // used receives the number of bytes parsed. Together with the two skipped bytes it must equal
  // the file size, so nothing was written after the object.
  EXPECT_EQ(vavuzav::registry::Amf3::parse(std::span(bytes).subspan(2), {}, &used), value);
  EXPECT_EQ(used + 2, bytes.size());
}

}  // namespace
