#pragma once
// Whole-file reads and writes, extension tests and zipping for the local
// stores, the downloader's information file and the unzip worker. Every
// file is opened through the counted stream. Reads give none for a missing
// file; writes never overwrite (callers that replace a file delete it
// first). Asynchronous results are delivered once the render context is
// valid.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "platform/file/File.hpp"

namespace vavuzav::asset::file {

using Bytes = std::vector<std::uint8_t>;

class FileUtil {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.file.FileUtil";

  // The path ends with "." and the extension (case-sensitive).
  static bool matchExtension(std::string_view path, std::string_view extension);
  // ClientError 8101 "扩展名不同。" when matchExtension is false.
  static std::string removeExtension(std::string_view path, std::string_view extension);
  static std::string removeImageExtension(std::string_view path) { return removeExtension(path, "png"); }

  // ClientError 8110 (native path + " file already exists.") for an
  // existing target; nothing is written.
  static void writeFile(const platform::file::File& file, std::string_view text);
  // The storage calls take a path relative to their directory and refuse
  // (ClientError 8111) one that leaves it: empty, absolute, a drive or
  // scheme, a ".." segment or a NUL byte.
  static void writeStorageFile(const platform::file::File& directory, std::string_view relativePath,
                               std::string_view text);
  static lang::Option<std::string> readFile(const platform::file::File& file);
  static lang::Option<std::string> readStorageFile(const platform::file::File& directory,
                                                   std::string_view relativePath);
  static void deleteFile(const platform::file::File& directory, std::string_view relativePath);
  static lang::Option<Bytes> readFileAsByteArray(const platform::file::File& file);
  static void writeBinaryFile(const platform::file::File& file, const Bytes& bytes);
  // Opens asynchronously, writes, closes; `callback` runs once the runtime
  // reports the file closed and the render context is valid. An
  // input/output error raises ClientError 8110 "I/O error: ..." from the
  // event. An existing target raises 8110 at the call.
  static void writeBinaryFileAsync(const platform::file::File& file, const Bytes& bytes,
                                   std::function<void()> callback);
  static lang::Option<Bytes> readBinaryFile(const platform::file::File& file);
  // A missing file calls back with none at once, before returning.
  // Otherwise the bytes come after the asynchronous read, once the render
  // context is valid; a file that cannot be read also gives none.
  static void readBinaryFileAsync(const platform::file::File& file, std::function<void(lang::Option<Bytes>)> callback);

  static void zipFiles(const std::vector<platform::file::File>& files, const platform::file::File& target);
  // A ZIP archive of the files that exist, in list order: each entry named
  // by the file's own name, deflated at level 6, dated by its modification
  // time (local time, as archive tools show it). A file of 4 GiB or more
  // does not fit an entry and is refused (std::runtime_error).
  static Bytes zipFilesToBytes(const std::vector<platform::file::File>& files);
};

}  // namespace vavuzav::asset::file
