#pragma once
// Where an entry of a downloaded archive goes below the directory it is
// unpacked into. Entry names come from outside, so every unpacking of
// archives asks this one function and writes only where it answers.
#include <optional>
#include <string>
#include <string_view>

namespace platform::file {

// The directory (given a "/" unless it already ends in "/" or "\") followed
// by the entry's name; none when the name could lead anywhere but below
// that directory: an empty name, a NUL byte, an absolute name, a drive or
// scheme prefix (a ":" in the first segment), a ".." segment, or a name of
// nothing but "." and separators (the directory itself). "\" separates
// segments as "/" does for the test; the name is kept as it is written.
std::optional<std::string> archiveEntryPath(std::string_view directory, std::string_view entryName);

}  // namespace platform::file
