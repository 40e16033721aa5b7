/*
 * Checks how an archive entry's name becomes a path below a target directory, and which names give
 * no path at all. The cases cover plain joining, names that climb and come back, and names that
 * are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file/ArchiveEntryPath.hpp"

namespace {

using platform::file::archiveEntryPath;

TEST(ArchiveEntryPath, JoinsTheNameBelowTheDirectory) {
  EXPECT_EQ(archiveEntryPath("/t/a/b", "x.txt"), "/t/a/b/x.txt");
  EXPECT_EQ(archiveEntryPath("/t/a/b/", "x.txt"), "/t/a/b/x.txt");
  EXPECT_EQ(archiveEntryPath("/t/a/b\\", "x.txt"), "/t/a/b\\x.txt");
  EXPECT_EQ(archiveEntryPath("/t", "d/e/"), "/t/d/e/");
  // Without a ".." the name is kept as it is, single dots included.
  EXPECT_EQ(archiveEntryPath("/t", "./d/./f"), "/t/./d/./f");
  EXPECT_EQ(archiveEntryPath("/t", "a..b/..c"), "/t/a..b/..c");
  EXPECT_EQ(archiveEntryPath("/t", "d/e:f"), "/t/d/e:f");
  EXPECT_EQ(archiveEntryPath("/t", "资源/图.png"), "/t/资源/图.png");
}

// A ".." that stays within the directory is no escape: the name is written
// as where it ends.
TEST(ArchiveEntryPath, NamesThatClimbBackWithinTheDirectoryAreWrittenWhereTheyEnd) {
  EXPECT_EQ(archiveEntryPath("/t", "a/../b.txt"), "/t/b.txt");
  EXPECT_EQ(archiveEntryPath("/t", "a/b/../c"), "/t/a/c");
  EXPECT_EQ(archiveEntryPath("/t", "a\\..\\x"), "/t/x");
  // The two climbs undo a and b, which leaves c/d/ with its final slash kept.
  EXPECT_EQ(archiveEntryPath("/t", "./a/./b/../../c/d/"), "/t/c/d/");
  EXPECT_EQ(archiveEntryPath("/t", "a//b/.."), "/t/a");
}

// Also refused are names that end at the directory itself, such as "a/..". The explicit lengths
// keep the zero bytes in the strings.
TEST(ArchiveEntryPath, RefusesEveryNameThatLeadsAnywhereElse) {
  const std::vector<std::string> refused = {
      "",          ".",        "./",          ".//.",    "/etc/passwd", "\\x",   "C:/x",     "c:x",
      "C:\\x",     "http://x", "file:x",      "..",      "../x",        "a/../../x", "a/..", "a/b/../..",
      "..\\x",     "a/../..", "./..",  "a/b/../../../c", std::string("a\0b", 3), std::string("\0", 1),
  };
  for (const auto& name : refused) EXPECT_FALSE(archiveEntryPath("/t", name).has_value()) << name;
}

}  // namespace
