#include "platform/file/ArchiveEntryPath.hpp"

namespace platform::file {

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::optional<std::string> archiveEntryPath(std::string_view directory, std::string_view entryName) {
  if (entryName.empty() || entryName.find('\0') != std::string_view::npos) return std::nullopt;
  if (isSeparator(entryName.front())) return std::nullopt;
  bool firstSegment = true;
  bool namesSomething = false;
  std::size_t i = 0;
  while (i <= entryName.size()) {
    std::size_t j = i;
    while (j < entryName.size() && !isSeparator(entryName[j])) ++j;
    std::string_view segment = entryName.substr(i, j - i);
    if (firstSegment && segment.find(':') != std::string_view::npos) return std::nullopt;
    if (segment == "..") return std::nullopt;
    if (!segment.empty() && segment != ".") namesSomething = true;
    firstSegment = false;
    i = j + 1;
  }
  if (!namesSomething) return std::nullopt;
  std::string out(directory);
  if (out.empty() || !isSeparator(out.back())) out += '/';
  out += entryName;
  return out;
}

}  // namespace platform::file
