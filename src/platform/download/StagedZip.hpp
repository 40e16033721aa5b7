#pragma once
// ZIP archives staged in the file storage, read with the ZIP library
// through platform::file::FileSystem (so a test can make the disk fail):
// the integrity check of a whole archive (its directory, every entry's
// name and every entry's data against its CRC) and its extraction into a
// directory. Entry names and removal paths are outside input: both go
// through platform::file::archiveEntryPath, and a name that could lead
// anywhere but below the target refuses the archive.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/FileSystem.hpp"

namespace platform::download {

struct StagedZip {
  // The archive entry listing the files an archive removes: CSV, a header
  // row, then one row per file with its path (relative to the target) in
  // the second column.
  static constexpr std::string_view kRemovedList = ".removed.csv";

  // None when the archive is whole; otherwise what is wrong with it.
  static std::optional<std::string> verify(file::FileSystem& fs, const std::string& path);
  // Writes every entry below target (directories made, files replaced),
  // then deletes the files its removal list names. `keepGoing` is asked
  // before each entry; false stops the extraction there (returns false).
  // FileIoError from the disk; std::runtime_error for a bad archive.
  static bool extract(file::FileSystem& fs, const std::string& path, const std::string& target,
                      const std::function<bool()>& keepGoing);
  // The second column of every row after the first of a CSV text (fields
  // may be quoted, "" inside quotes is one quote; rows may differ in width).
  static std::vector<std::string> removedPaths(std::string_view csv);
};

}  // namespace platform::download
