#pragma once
// Helpers on "/"-separated native paths shared by the file systems and the
// file references.
#include <string>
#include <string_view>

namespace platform::file {

// Collapses repeated separators, drops "." segments, resolves ".." against
// the segment before it (never above the root) and any trailing separator;
// keeps a leading "/". "" stays "".
std::string normalizePath(std::string_view path);
// The path joined with a relative path (an absolute second path replaces
// the first), normalised.
std::string joinPath(std::string_view base, std::string_view relative);
// Last segment ("" for the root); the path without it ("" when none).
std::string baseName(std::string_view path);
std::string parentPath(std::string_view path);

}  // namespace platform::file
