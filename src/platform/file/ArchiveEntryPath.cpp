#include "platform/file/ArchiveEntryPath.hpp"

#include <vector>

namespace platform::file {

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::optional<std::string> archiveEntryPath(std::string_view directory, std::string_view entryName) {
  if (entryName.empty() || entryName.find('\0') != std::string_view::npos) return std::nullopt;
  if (isSeparator(entryName.front())) return std::nullopt;
  bool firstSegment = true;
  bool climbs = false;
  // The segments that remain once "." and empty ones are dropped and each
  // ".." has taken back the segment before it.
  std::vector<std::string_view> kept;
  std::size_t i = 0;
  while (i <= entryName.size()) {
    std::size_t j = i;
    while (j < entryName.size() && !isSeparator(entryName[j])) ++j;
    std::string_view segment = entryName.substr(i, j - i);
    if (firstSegment && segment.find(':') != std::string_view::npos) return std::nullopt;
    if (segment == "..") {
      // Above the directory itself.
      if (kept.empty()) return std::nullopt;
      kept.pop_back();
      climbs = true;
    } else if (!segment.empty() && segment != ".") {
      kept.push_back(segment);
    }
    firstSegment = false;
    i = j + 1;
  }
  if (kept.empty()) return std::nullopt;
  std::string out(directory);
  if (out.empty() || !isSeparator(out.back())) out += '/';
  if (!climbs) return out += entryName;
  // A name that climbs back is written as where it ends, so that no segment
  // it climbs out of is looked up on the way.
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (k > 0) out += '/';
    out += kept[k];
  }
  if (isSeparator(entryName.back())) out += '/';
  return out;
}

}  // namespace platform::file
