#pragma once
// The native downloader's own record of a partly finished download, kept
// in the partial-download file it is given: the list it was asked for, the
// archive in progress and the bytes staged of it, as one JSON object:
//   {"list":[{"location":"https://...","size":123}],"archive":0,"staged":64}
// A record that does not read, or whose list differs from the one asked
// for now, counts as no record: the download starts over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::download {

struct ArchiveLocation {
  std::string location;
  std::int64_t size = 0;
  bool operator==(const ArchiveLocation&) const = default;
};

struct PartialRecord {
  std::vector<ArchiveLocation> list;
  std::size_t archive = 0;
  std::int64_t staged = 0;

  std::string toJson() const;
  // The record of this list in the text, if the text holds one.
  static std::optional<PartialRecord> read(const std::string& text, const std::vector<ArchiveLocation>& list);
};

}  // namespace platform::download
