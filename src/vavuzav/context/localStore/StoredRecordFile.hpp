#pragma once
// One stored record file of the local store: a zlib stream (RFC 1950) of
// the record's JSON text behind its byte count.
//
//   inflated: [count hi][count lo][count bytes of UTF-8 JSON][ignored rest]
//
// The 16-bit count caps the text at 65,535 bytes: a larger record is
// refused with LocalStoreError naming the file, and the file on disk keeps
// its old content. A write goes to "<file>.tmp" first and is then renamed
// over the file, so a crash leaves the old file or the new one, never a
// part of either; a write the file system refuses is a LocalStoreError
// naming the file, the file keeping its content.
#include <span>
#include <string>
#include <string_view>

#include "lang/Bytes.hpp"
#include "lang/Option.hpp"
#include "platform/file/FileSystem.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/util/TextCompressor.hpp"

namespace vavuzav::context::localStore {

struct StoredRecordFile {
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.StoredRecordFile";
  static constexpr std::string_view kTemporarySuffix = ".tmp";

  // The file's bytes for a JSON text, made by `compressor` (valid until its
  // next use); LocalStoreError beyond the cap.
  static std::span<const std::uint8_t> encode(vavuzav::remote::util::TextCompressor& compressor,
                                              std::string_view fileName, std::string_view json);
  // The JSON object a file holds; none when it is not a zlib stream, is
  // shorter than its count, is not JSON or not a JSON object.
  static lang::Option<registry::ValueTree> decode(std::span<const std::uint8_t> bytes);

  // None when the file does not exist; FileIoError when it cannot be read.
  static lang::Option<lang::Bytes> read(platform::file::FileSystem& fs, const std::string& path);
  // Encodes the text and replaces the file through the temporary file;
  // LocalStoreError beyond the cap or when the file system fails.
  static void write(platform::file::FileSystem& fs, const std::string& path, std::string_view json,
                    vavuzav::remote::util::TextCompressor& compressor);
};

}  // namespace vavuzav::context::localStore
