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
// scheme prefix (a ":" in the first segment), a ".." segment that climbs
// above the directory (each ".." takes back the segment before it), or a
// name that ends at the directory itself ("." and separators, "a/.."). "\"
// separates segments as "/" does for the test. A name without ".." is kept
// as it is written; one with ".." is written as where it ends ("a/../b.txt"
// as "b.txt"), its segments joined by "/". The file system is not asked:
// whether a segment is a link is the unpacker's test.
std::optional<std::string> archiveEntryPath(std::string_view directory, std::string_view entryName);

}  // namespace platform::file
