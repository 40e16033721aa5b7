// The data directory: made for its owner when missing (its parents too),
// checked by writing through a temporary file; a directory that cannot be
// made or a file system without room is refused with the reason.
#include "vavuzav/mainrun/DeviceStorage.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/EventQueue.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileStream.hpp"
#include "support/FullFileSystem.hpp"

namespace {

using vavuzav::mainrun::DeviceStorage;
using vavuzav::mainrun::DeviceStorageError;
namespace fs = std::filesystem;

std::string refusal(const std::string& directory, std::shared_ptr<platform::file::FileSystem> files = nullptr) {
  try {
    DeviceStorage::onDisk(directory, std::move(files));
  } catch (const DeviceStorageError& e) {
    return e.what();
  }
  return "(taken)";
}

// The files' streams complete on the queue the storage is given (the
// runtime's, which its frame driver pumps): on a queue of their own nothing
// would pump them and no asynchronous read would ever complete.
TEST(DeviceStorage, TheMachinesFilesCompleteTheirStreamsOnTheGivenQueue) {
  const auto dir = fs::temp_directory_path() / ("vz-device-queue-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto events = std::make_shared<platform::EventQueue>();
  const DeviceStorage storage = DeviceStorage::onDisk(dir.string(), nullptr, events);
  ASSERT_EQ(storage.files->eventQueue(), events);
  std::ofstream(dir / "record") << "stored";
  platform::file::FileStream stream;
  bool complete = false;
  stream.addEventListener(platform::file::FileStreamEvent::Complete, [&] { complete = true; });
  stream.openAsync(platform::file::File(storage.files, (dir / "record").string()), platform::file::FileMode::Read);
  EXPECT_FALSE(complete);
  events->drain();
  EXPECT_TRUE(complete);
  stream.close();
  fs::remove_all(dir);
}

TEST(DeviceStorage, OnTheMachinesFilesTheDirectoryIsMadeForItsOwnerAndLeftEmpty) {
  const auto dir = fs::temp_directory_path() / ("vz-device-storage-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const auto data = dir / "share" / "vavuzav";
  const DeviceStorage storage = DeviceStorage::onDisk(data.string());
  ASSERT_TRUE(storage.onDisk());
  EXPECT_EQ(storage.directory, data.string());
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(data));
  EXPECT_EQ(storage.files->applicationStorageDirectory(), data.string());
  EXPECT_EQ(storage.files->cacheDirectory(), DeviceStorage::cacheDirectoryOf(data.string()));
  // An existing directory is taken as it is.
  EXPECT_TRUE(DeviceStorage::onDisk(data.string()).onDisk());

  std::ofstream(dir / "plain");
  const std::string through = (dir / "plain" / "vavuzav").string();
  EXPECT_EQ(refusal(through).rfind("the data directory " + through + " cannot be made: ", 0), 0u) << refusal(through);
  EXPECT_NE(refusal("").find("not set"), std::string::npos);
  fs::remove_all(dir);
}

TEST(DeviceStorage, AFileSystemWithoutRoomIsRefusedAndKeepsNoPartOfTheCheck) {
  for (const std::int64_t room : {0, 5}) {
    SCOPED_TRACE(room);
    auto full = std::make_shared<vztest::FullFileSystem>(room);
    const std::string why = refusal("/storage/vavuzav", full);
    EXPECT_EQ(why.rfind("the data directory /storage/vavuzav cannot be written: ", 0), 0u) << why;
    EXPECT_NE(why.find("No space left on device"), std::string::npos) << why;
    EXPECT_TRUE(full->memory().list("/storage/vavuzav").empty());
  }
  auto roomy = std::make_shared<vztest::FullFileSystem>(1000);
  const DeviceStorage storage = DeviceStorage::onDisk("/storage/vavuzav", roomy);
  EXPECT_EQ(storage.files, roomy);
  EXPECT_TRUE(roomy->memory().list("/storage/vavuzav").empty());
}

}  // namespace
