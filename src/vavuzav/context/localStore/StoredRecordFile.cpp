/*
 * Turns a record's JSON into compressed file bytes and back, and moves those bytes to and from
 * disk. Saving runs encode, a temporary file, then a rename over the real one. Loading takes two
 * calls, read for the raw bytes and decode for the tree, so a missing file and an undecodable one
 * stay distinguishable.
 */
#include "vavuzav/context/localStore/StoredRecordFile.hpp"

#include <exception>
#include <memory>
#include <vector>

#include "lang/NumberText.hpp"
#include "platform/file/FileIoError.hpp"
#include "platform/file/Path.hpp"
#include "vavuzav/context/localStore/LocalStoreError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/util/CompressUtil.hpp"

namespace vavuzav::context::localStore {

using vavuzav::remote::util::CompressUtil;

std::span<const std::uint8_t> StoredRecordFile::encode(vavuzav::remote::util::TextCompressor& compressor,
                                                      std::string_view fileName, std::string_view json) {
  // The limit itself still fits: 65,535 bytes are compressed, 65,536 are refused.
  if (json.size() > CompressUtil::MAX_TEXT_BYTES) {
    throw LocalStoreError("the record of \"" + std::string(fileName) + "\" is " +
                          lang::intToText(static_cast<std::int64_t>(json.size())) +
                          " bytes of JSON, more than the 65,535 a stored file holds; the file was not written");
  }
  return compressor.compress(json);
}

lang::Option<registry::ValueTree> StoredRecordFile::decode(std::span<const std::uint8_t> bytes) {
  try {
    const lang::Bytes inflated = CompressUtil::uncompress(bytes);
    registry::ValueTree tree = registry::parseJson(CompressUtil::readUtf(inflated));
    // Valid JSON with another top, such as [1], counts as undecodable too.
    if (tree.kind() != registry::NodeKind::Object) return lang::None;
    return lang::Some(std::move(tree));
  } catch (const std::exception&) {
    return lang::None;
  }
}

lang::Option<lang::Bytes> StoredRecordFile::read(platform::file::FileSystem& fs, const std::string& path) {
  if (!fs.exists(path)) return lang::None;
  auto handle = fs.open(path, platform::file::FileMode::Read);
  lang::Bytes bytes(static_cast<std::size_t>(handle->size()));
  std::size_t got = 0;
  // A read may return less than asked, so each continues at got: of 100 bytes, 60 and then 40. If
  // 0 comes after the 60, the resize below trims the result to 60.
  while (got < bytes.size()) {
    const std::size_t n = handle->read(static_cast<std::int64_t>(got), bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    got += n;
  }
  handle->close();
  bytes.resize(got);
  return lang::Some(std::move(bytes));
}

void StoredRecordFile::write(platform::file::FileSystem& fs, const std::string& path, std::string_view json,
                             vavuzav::remote::util::TextCompressor& compressor) {
  const std::string fileName = platform::file::baseName(path);
  // Encoded outside the try, so an oversized record throws before any temporary file exists.
  const std::span<const std::uint8_t> bytes = encode(compressor, fileName, json);
  const std::string temporary = path + std::string(kTemporarySuffix);
  try {
    {
      auto handle = fs.open(temporary, platform::file::FileMode::Write);
      handle->write(0, bytes.data(), bytes.size());
      // Synced before the rename, so that the real name does not come to stand for data still
      // unwritten.
      handle->sync();
      handle->close();
    }
    fs.rename(temporary, path);
  } catch (const platform::file::FileIoError& e) {
    // The file itself is untouched; a half-written temporary file goes.
    try {
      // A failed cleanup is swallowed so that the caller still gets the error of the write itself.
      if (fs.exists(temporary)) fs.deleteFile(temporary);
    } catch (const platform::file::FileIoError&) {
    }
    throw LocalStoreError("\"" + fileName + "\" could not be written (" + e.text() + "); the file keeps its content");
  }
}

}  // namespace vavuzav::context::localStore
