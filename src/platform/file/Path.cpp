/*
 * Works on path text alone and never touches a disk: normalizePath does the work, and the other
 * functions pass their input or result through it, so they needn't handle doubled or trailing
 * separators themselves.
 */
#include "platform/file/Path.hpp"

#include <vector>

namespace platform::file {

std::string normalizePath(std::string_view path) {
  if (path.empty()) return {};
  bool absolute = path.front() == '/';
  std::vector<std::string_view> segs;
  std::size_t i = 0;
  while (i <= path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    std::string_view s = path.substr(i, j - i);
    if (s.empty() || s == ".") {
    } else if (s == "..") {
      // With nothing left to remove, an absolute path drops the ".." and a relative one keeps it:
      // "/../a" gives "/a", but "a/../../b" gives "../b".
      if (!segs.empty() && segs.back() != "..") {
        segs.pop_back();
      } else if (!absolute) {
        segs.push_back(s);
      }
    } else {
      segs.push_back(s);
    }
    i = j + 1;
  }
  // Segments can cancel out entirely: "a/.." gives "." and "/.." gives "/".
  if (segs.empty()) return std::string(absolute ? "/" : ".");
  std::string out;
  for (std::size_t k = 0; k < segs.size(); ++k) {
    if (k || absolute) out += '/';
    out += segs[k];
  }
  return out;
}

std::string joinPath(std::string_view base, std::string_view relative) {
  if (!relative.empty() && relative.front() == '/') return normalizePath(relative);
  std::string joined(base);
  joined += '/';
  joined += relative;
  return normalizePath(joined);
}

std::string baseName(std::string_view path) {
  std::string n = normalizePath(path);
  if (n == "/") return {};
  auto k = n.rfind('/');
  return k == std::string::npos ? n : n.substr(k + 1);
}

std::string parentPath(std::string_view path) {
  std::string n = normalizePath(path);
  auto k = n.rfind('/');
  if (k == std::string::npos || n == "/") return {};
  // For "/a" the cut below would give "" instead of the root.
  if (k == 0) return "/";
  return n.substr(0, k);
}

}  // namespace platform::file
