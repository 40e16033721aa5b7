/*
 * Checks file streams opened with openAsync against the in-memory file system. Calls on a stream
 * only queue work, and the work and its events happen when the test pumps or drains the event
 * queue that the file system shares. The tests therefore make their calls first, check that
 * nothing has happened yet where that matters, then run the queue and look at the files and
 * events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileStream.hpp"
#include "platform/file/MemoryFileSystem.hpp"

namespace {

using platform::file::File;
using platform::file::FileIoError;
using platform::file::FileMode;
using platform::file::FileStream;
using platform::file::FileStreamEvent;

struct AsyncFixture : ::testing::Test {
  // Declared before fs, whose initialiser uses it: members are initialised in the order of their
  // declaration.
  std::shared_ptr<platform::EventQueue> events = std::make_shared<platform::EventQueue>();
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>(events);
  File file(const std::string& p) { return File(fs, p); }
  std::string text(const std::string& p) {
    auto b = fs->contents(p);
    return std::string(b.begin(), b.end());
  }
};

TEST_F(AsyncFixture, WritesBeforeTheOpenLandInOrderAndCloseIsReportedAfterThem) {
  std::vector<std::string> log;
  FileStream s;
  // The listener reads the file itself, so the log shows that both writes had landed by the time
  // the close was reported.
  s.addEventListener(FileStreamEvent::Close, [&] { log.push_back("close:" + text("/o.txt")); });
  s.openAsync(file("/o.txt"), FileMode::Write);
  s.writeUTFBytes("ab");
  s.writeUTFBytes("cd");
  s.close();
  EXPECT_FALSE(fs->exists("/o.txt"));  // nothing happens inside the calls
  events->drain();
  EXPECT_EQ(log, std::vector<std::string>{"close:abcd"});
}

TEST_F(AsyncFixture, AMovedBufferIsWrittenInItsPlaceAmongTheOtherWrites) {
  FileStream s;
  s.openAsync(file("/m.bin"), FileMode::Write);
  std::vector<std::uint8_t> first = {'a', 'b'};
  // The move picks the overload that takes the buffer over. The text write that follows must still
  // land after both buffers.
  s.writeBytes(std::move(first));
  std::vector<std::uint8_t> second = {'c'};
  s.writeBytes(std::move(second));
  s.writeUTFBytes("d");
  s.close();
  events->drain();
  EXPECT_EQ(text("/m.bin"), "abcd");
  EXPECT_TRUE(first.empty());  // taken, not copied
}

TEST_F(AsyncFixture, ReadingOpenDeliversTheWholeFileOnComplete) {
  fs->putFile("/in.bin", std::string_view("payload"));
  FileStream s;
  std::string got;
  // The bytes are read inside the event, when the whole file is held.
  s.addEventListener(FileStreamEvent::Complete, [&] { got = s.readUTFBytes(s.bytesAvailable()); });
  s.openAsync(file("/in.bin"), FileMode::Read);
  EXPECT_EQ(s.bytesAvailable(), 0u);
  EXPECT_THROW(s.readBytes(1), FileIoError);  // not held: the stream is not open yet
  events->pump();
  EXPECT_EQ(got, "payload");
}

TEST_F(AsyncFixture, AFailedOpenIsReportedAsAnEvent) {
  FileStream s;
  int errors = 0;
  bool completed = false;
  // The failure comes through this listener, and openAsync itself does not throw for a missing
  // file.
  s.addIoErrorListener([&](const FileIoError& e) {
    ++errors;
    EXPECT_EQ(e.errorId(), FileIoError::kNotFound);
  });
  s.addEventListener(FileStreamEvent::Complete, [&] { completed = true; });
  s.openAsync(file("/missing"), FileMode::Read);
  events->drain();
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(s.isOpenForIo());
}

// The stream goes out of scope without a close and before the queue has run. Its queued open and
// write must not depend on the stream object, and its listeners must not be called any more.
TEST_F(AsyncFixture, ADestroyedStreamStillWritesButReportsNothing) {
  bool closed = false;
  {
    FileStream s;
    s.addEventListener(FileStreamEvent::Close, [&] { closed = true; });
    s.openAsync(file("/late.txt"), FileMode::Write);
    s.writeUTFBytes("kept");
  }
  events->drain();
  EXPECT_EQ(text("/late.txt"), "kept");
  EXPECT_FALSE(closed);
}

// The first open is still waiting when the second is made, so its file is not even created.
TEST_F(AsyncFixture, ReopeningDropsTheWorkOfTheEarlierOpen) {
  FileStream s;
  s.openAsync(file("/first"), FileMode::Write);
  s.writeUTFBytes("dropped");
  s.openAsync(file("/second"), FileMode::Write);
  s.writeUTFBytes("kept");
  s.close();
  events->drain();
  EXPECT_FALSE(fs->exists("/first"));
  EXPECT_EQ(text("/second"), "kept");
}

TEST_F(AsyncFixture, AnOpenRefusedForWantOfAFileSystemLeavesTheStreamClosed) {
  fs->putFile("/in.bin", std::string_view("payload"));
  FileStream s;
  // Opened synchronously first, so that there is an old file to let go of when the second open
  // fails.
  s.open(file("/in.bin"), FileMode::Read);
  ASSERT_TRUE(s.isOpenForIo());
  // A File made without arguments has no file system. This is thrown from the call itself, since
  // there is no queue to report through.
  EXPECT_THROW(s.openAsync(File(), FileMode::Read), FileIoError);
  // The old file is let go of: not open, and nothing is read from it.
  EXPECT_FALSE(s.isOpenForIo());
  EXPECT_THROW(s.readBytes(1), FileIoError);
}

}  // namespace
