// The contract both file storages keep, run against each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/File.hpp"
#include "platform/file/FileIoError.hpp"
#include "platform/file/FileStream.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/file/Path.hpp"

namespace {

using platform::file::File;
using platform::file::FileIoError;
using platform::file::FileMode;
using platform::file::FileStream;

struct Storage {
  std::shared_ptr<platform::file::FileSystem> fs;
  std::string root;
};

// Runs each test once for each storage. The parameter picks the storage in SetUp, and the tests
// reach it only through fs_ and paths below root_, so the same expectations hold for both.
class FileSystemContract : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "memory") {
      fs_ = std::make_shared<platform::file::MemoryFileSystem>();
      root_ = "/storage";
    } else {
      // A parameterised test's name holds a '/', which would nest the directory
      // and leave its parent behind after the tear-down.
      std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      std::replace(name.begin(), name.end(), '/', '-');
      // The test's name is part of the directory's name, so different tests do not share one.
      dir_ = std::filesystem::temp_directory_path() /
             ("vz-fs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
      // Clears what an interrupted run may have left under the same name, so the test starts with
      // an empty directory.
      std::filesystem::remove_all(dir_);
      std::filesystem::create_directories(dir_);
      root_ = dir_.string();
      fs_ = std::make_shared<platform::file::LocalFileSystem>(nullptr, root_, root_, root_);
    }
  }
  void TearDown() override {
    // dir_ is set only for the local storage, so the memory storage has nothing to remove.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  File at(const std::string& rel) const { return File(fs_, root_).resolvePath(rel); }
  std::string readAll(const File& f) {
    FileStream s;
    s.open(f, FileMode::Read);
    return s.readUTFBytes(s.bytesAvailable());
  }

  std::shared_ptr<platform::file::FileSystem> fs_;
  std::string root_;
  std::filesystem::path dir_;
};

// Takes one file through the writing modes and checks size and contents after each. The streams
// sit in blocks of their own so that each is gone before the file is read again.
TEST_P(FileSystemContract, WriteAppendUpdateAndReadBack) {
  File f = at("a/b/c.txt");
  {
    FileStream s;
    s.open(f, FileMode::Write);  // creates the missing directories
    s.writeUTFBytes("hello");
    s.writeInt(0x01020304);  // big-endian
    s.close();
  }
  // Five bytes of text and four of the integer.
  EXPECT_EQ(f.size(), 9);
  // The length is given because the text holds raw bytes and is compared in full.
  EXPECT_EQ(readAll(f), std::string("hello\x01\x02\x03\x04", 9));
  {
    FileStream s;
    s.open(f, FileMode::Append);
    s.writeUTFBytes("!");
    s.close();
  }
  {
    FileStream s;
    // Update keeps the contents and starts at the beginning, so the one byte written replaces the
    // "h" and the size stays at 10.
    s.open(f, FileMode::Update);
    s.writeUTFBytes("J");
    s.close();
  }
  EXPECT_EQ(readAll(f).substr(0, 5), "Jello");
  EXPECT_EQ(f.size(), 10);
  {
    FileStream s;
    s.open(f, FileMode::Write);  // truncates
    s.close();
  }
  EXPECT_EQ(f.size(), 0);
  EXPECT_EQ(f.name(), "c.txt");
  EXPECT_TRUE(f.parent().isDirectory());
}

TEST_P(FileSystemContract, ListingDeletionAndMissingFiles) {
  for (const char* n : {"d/x", "d/y", "d/sub/z"}) {
    FileStream s;
    s.open(at(n), FileMode::Write);
    s.close();
  }
  std::vector<std::string> names;
  for (const auto& f : at("d").getDirectoryListing()) names.push_back(f.name());
  // Only direct children are listed, so z is absent. The names are compared unsorted, so both
  // storages have to list them in this order.
  EXPECT_EQ(names, (std::vector<std::string>{"sub", "x", "y"}));
  at("d/x").deleteFile();
  EXPECT_FALSE(at("d/x").exists());
  EXPECT_THROW(at("d/x").deleteFile(), FileIoError);
  EXPECT_THROW(at("d/x").size(), FileIoError);
  FileStream s;
  EXPECT_THROW(s.open(at("d/x"), FileMode::Read), FileIoError);
  // The directory still holds y and sub/z: the deletion takes the contents with it.
  at("d").deleteDirectory();
  EXPECT_FALSE(at("d/sub/z").exists());
  EXPECT_FALSE(at("d").exists());
}

TEST_P(FileSystemContract, ReadsPastTheEndFail) {
  File f = at("short");
  {
    FileStream s;
    s.open(f, FileMode::Write);
    s.writeUTFBytes("abc");
  }  // destroying a synchronous stream closes it
  FileStream s;
  s.open(f, FileMode::Read);
  s.setPosition(1);
  // Three bytes less the one skipped.
  EXPECT_EQ(s.bytesAvailable(), 2u);
  EXPECT_THROW(s.readBytes(3), FileIoError);
  // The failed read must not have moved the position, or fewer than these two bytes would be left.
  EXPECT_EQ(s.readUTFBytes(2), "bc");
  EXPECT_THROW(s.writeUTFBytes("x"), FileIoError);
}

// The asynchronous deletion ends from the queue, never inside the call: a
// directory with its contents is gone, a missing one completes as well.
TEST_P(FileSystemContract, AsynchronousDirectoryDeletionEndsFromTheQueue) {
  {
    FileStream s;
    s.open(at("gone/sub/f"), FileMode::Write);
    s.close();
  }
  std::vector<std::string> ends;
  // The callbacks run after this helper has returned, so they hold their own copy of the name.
  // They refer to ends, which lives until the test is over.
  const auto start = [&](const std::string& name) {
    fs_->deleteDirectoryAsync(
        at(name).nativePath(), [&ends, name] { ends.push_back(name); },
        [&ends, name](const FileIoError& e) { ends.push_back(name + " failed: " + e.text()); });
  };
  start("gone");
  start("never-there");
  EXPECT_TRUE(ends.empty());
  // The local storage deletes on a thread of its own: the queue is pumped
  // until it has delivered both (a bounded wait).
  for (int i = 0; i < 5000 && ends.size() < 2; ++i) {
    fs_->events().pump();
    if (ends.size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Two deletions on other threads may end in either order, so only the set of results is
  // compared.
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(ends, (std::vector<std::string>{"gone", "never-there"}));
  EXPECT_FALSE(at("gone").exists());
  // Each deletion reports once, so nothing may be left in the queue.
  EXPECT_TRUE(fs_->events().empty());
}

// SetUp compares against "memory" and treats every other value as the local storage.
INSTANTIATE_TEST_SUITE_P(Both, FileSystemContract, ::testing::Values("memory", "local"));

// Normalising works on the text alone. An absolute path cannot climb above the root, so "/../a"
// becomes "/a", while a relative one keeps its leading "..". A path that cancels itself out
// becomes "." and not an empty string.
TEST(Path, Normalisation) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"/a//b/./c/", "/a/b/c"}, {"a/../b", "b"}, {"/../a", "/a"}, {"../a", "../a"}, {"/", "/"}, {"a/..", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::file::normalizePath(c.in), c.out) << c.in;
  // An absolute second path replaces the first.
  EXPECT_EQ(platform::file::joinPath("/a", "/b"), "/b");
  EXPECT_EQ(platform::file::baseName("/a/b"), "b");
  EXPECT_EQ(platform::file::parentPath("/a"), "/");
}

// The memory storage's deletions can be told to fail once, or held and
// finished in the order a test chooses.
TEST(MemoryFileSystem, HeldAndFailingDirectoryDeletions) {
  platform::file::MemoryFileSystem fs;
  fs.putFile("/storage/a/x", std::string_view("1"));
  fs.putFile("/storage/b/y", std::string_view("2"));
  std::vector<std::string> ends;
  const auto start = [&](const std::string& dir) {
    fs.deleteDirectoryAsync(
        dir, [&ends, dir] { ends.push_back(dir); },
        [&ends, dir](const FileIoError& e) { ends.push_back(dir + " " + std::to_string(e.errorId())); });
  };
  fs.failNextDirectoryDeletion("/storage/a");
  start("/storage/a");
  fs.events().drain();
  // The directory followed by the error id, as the failure callback puts them together.
  EXPECT_EQ(ends, (std::vector<std::string>{"/storage/a 3013"}));
  EXPECT_TRUE(fs.exists("/storage/a/x"));  // a failed deletion deletes nothing

  ends.clear();
  // From here a deletion waits until the test finishes it by name, so draining the queue reports
  // nothing.
  fs.holdDirectoryDeletions(true);
  start("/storage/a");
  start("/storage/b");
  fs.events().drain();
  EXPECT_TRUE(ends.empty());
  // Finished in the opposite order to the one they were started in, to show that the reports
  // follow the finishing.
  EXPECT_TRUE(fs.finishDirectoryDeletion("/storage/b"));
  // False, as no deletion of this directory is being held.
  EXPECT_FALSE(fs.finishDirectoryDeletion("/storage/c"));
  fs.events().drain();
  EXPECT_EQ(ends, (std::vector<std::string>{"/storage/b"}));
  // This deletion succeeds, so the failure asked for earlier was used up by the first attempt.
  EXPECT_TRUE(fs.finishDirectoryDeletion("/storage/a"));
  fs.events().drain();
  EXPECT_EQ(ends, (std::vector<std::string>{"/storage/b", "/storage/a"}));
  EXPECT_FALSE(fs.exists("/storage/a/x"));
  EXPECT_FALSE(fs.exists("/storage/b/y"));
}

}  // namespace
