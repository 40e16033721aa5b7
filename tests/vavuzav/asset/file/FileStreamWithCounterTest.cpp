/*
 * Exercises the process-wide count of open files and the holding back of asynchronous opens once
 * it reaches 100. Synchronous opens go ahead whatever the count, while a held open queues its
 * writes and its close and tries again on a later Delay step. The tests therefore drive two things
 * by hand: Delay::step() for the retries, then the event queue for the file work of asynchronous
 * opens. The count outlives a test, so the fixture requires zero before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileIoError.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using jp::tenu::util::Delay;
using platform::file::File;
using platform::file::FileMode;
using vavuzav::asset::file::FileStreamWithCounter;

struct CountedStreams : ::testing::Test {
  void SetUp() override {
    Delay::resetForTesting();
    ASSERT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 0);
  }
  void TearDown() override {
    // The held streams are destroyed first and must give their slots back by that alone, as the
    // tests close few of them. The count is checked last, after the remaining events have run.
    streams.clear();
    events->drain();
    Delay::resetForTesting();
    EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 0);
  }
  File file(const std::string& p) { return File(fs, p); }
  std::string text(const std::string& p) {
    auto b = fs->contents(p);
    return std::string(b.begin(), b.end());
  }
  // Opens n counted streams synchronously and keeps them.
  void holdOpen(int n) {
    // File names restart at 0 on each call, so a second call opens "/held/0" again for writing;
    // the tests do not look at these contents.
    for (int i = 0; i < n; ++i) {
      streams.push_back(std::make_unique<FileStreamWithCounter>());
      streams.back()->open(file("/held/" + std::to_string(i)), FileMode::Write);
    }
  }
  // Returns the code of a ClientError, or 0 when f does not throw. A FileIoError passes through.
  static int codeOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const vavuzav::error::ClientError& e) {
      return e.code();
    }
    return 0;
  }

  // Declared before fs, whose initialiser uses it.
  std::shared_ptr<platform::EventQueue> events = std::make_shared<platform::EventQueue>();
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>(events);
  std::vector<std::unique_ptr<FileStreamWithCounter>> streams;
};

// Everything asked of the waiting stream, including its close, must be replayed in order once a
// slot is free.
TEST_F(CountedStreams, AnAsyncOpenAtTheLimitWaitsAndKeepsItsWritesInOrder) {
  holdOpen(100);
  FileStreamWithCounter waiting;
  waiting.openAsync(file("/out.txt"), FileMode::Write);
  waiting.writeUTFBytes("first ");
  waiting.writeBytes({'s', 'e', 'c', 'o', 'n', 'd'});
  waiting.close();
  Delay::step();
  events->drain();
  EXPECT_FALSE(fs->exists("/out.txt"));  // still waiting for a slot
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 100);

  streams.front()->close();
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 99);
  Delay::step();  // the retry finds the slot: open, both writes, then the close
  // Still 99 because the stream took a slot and gave it back within the one step: 99, 100, 99.
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 99);
  events->drain();
  EXPECT_EQ(text("/out.txt"), "first second");
}

TEST_F(CountedStreams, SynchronousOpensIgnoreTheLimitButAreCounted) {
  holdOpen(100);
  FileStreamWithCounter sync;
  sync.open(file("/sync.txt"), FileMode::Write);
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 101);
  sync.writeUTFBytes("now");  // performed at once
  EXPECT_EQ(text("/sync.txt"), "now");

  // With 101 open, an asynchronous open waits until two have been closed.
  FileStreamWithCounter a;
  a.openAsync(file("/a"), FileMode::Write);
  // From 101 this leaves 100, which is still full. The second close brings it to 99 and lets the
  // open through.
  streams[0]->close();
  Delay::step();
  events->drain();
  EXPECT_FALSE(fs->exists("/a"));
  streams[1]->close();
  Delay::step();
  events->drain();
  EXPECT_TRUE(fs->exists("/a"));
  a.close();
  sync.close();
}

// One freed slot goes to the longer waiting stream and the other stays held. Closing the first
// then lets the second in on the next step.
TEST_F(CountedStreams, StreamsWaitingInOneFrameOpenInThatOrder) {
  holdOpen(100);
  FileStreamWithCounter first, second;
  first.openAsync(file("/1"), FileMode::Write);
  second.openAsync(file("/2"), FileMode::Write);
  streams[0]->close();
  Delay::step();  // one slot: the stream that waited first takes it
  events->drain();
  EXPECT_TRUE(first.stream().isOpenForIo());
  EXPECT_FALSE(second.stream().isOpenForIo());
  first.close();
  Delay::step();
  events->drain();
  EXPECT_TRUE(second.stream().isOpenForIo());
  second.close();
}

// Outside an open means never opened or already closed. Both a write and a close raise the error
// there, a second close included.
TEST_F(CountedStreams, WritesAndClosesOutsideAnOpenRaise8500) {
  FileStreamWithCounter never;
  EXPECT_EQ(codeOf([&] { never.writeUTFBytes("x"); }), 8500);
  EXPECT_EQ(codeOf([&] { never.close(); }), 8500);
  FileStreamWithCounter s;
  s.open(file("/c"), FileMode::Write);
  s.close();
  EXPECT_EQ(codeOf([&] { s.writeUTFBytes("late"); }), 8500);
  EXPECT_EQ(codeOf([&] { s.close(); }), 8500);
  // The refused write left nothing in the file, which is why the append below yields exactly
  // "again".
  EXPECT_EQ(text("/c"), "");
  // Closed streams open again.
  s.open(file("/c"), FileMode::Append);
  s.writeUTFBytes("again");
  s.close();
  EXPECT_EQ(text("/c"), "again");
}

TEST_F(CountedStreams, FailedOpensGiveTheirSlotBack) {
  FileStreamWithCounter s;
  EXPECT_THROW(s.open(file("/missing"), FileMode::Read), platform::file::FileIoError);
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 0);
  EXPECT_EQ(codeOf([&] { s.writeUTFBytes("x"); }), 8500);  // not held for ever

  fs->setOpenFailure("/broken", true);
  FileStreamWithCounter a;
  int errors = 0;
  a.stream().addIoErrorListener([&](const platform::file::FileIoError&) { ++errors; });
  a.openAsync(file("/broken"), FileMode::Write);
  // The slot is taken by the call itself, before the event that tries the file. The failing event
  // then has to return it.
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 1);
  events->drain();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 0);
  a.close();  // closing afterwards does not give back a second slot
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 0);
}

// Opening a stream again drops its earlier waiting open together with the queued write, so the old
// file must not appear even though slots are free later.
TEST_F(CountedStreams, ReopeningCancelsTheWaitingOpenAndItsQueue) {
  holdOpen(100);
  FileStreamWithCounter s;
  s.openAsync(file("/old"), FileMode::Write);
  s.writeUTFBytes("dropped");
  streams[0]->close();
  s.open(file("/new"), FileMode::Write);  // takes the free slot at once
  s.writeUTFBytes("kept");
  s.close();
  Delay::step();
  events->drain();
  EXPECT_FALSE(fs->exists("/old"));
  EXPECT_EQ(text("/new"), "kept");
  EXPECT_EQ(FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 99);
  // Brings the count from 99 back to 100, so that the next asynchronous open has to wait.
  holdOpen(1);
  {
    FileStreamWithCounter gone;  // destroyed while waiting: nothing is opened later
    gone.openAsync(file("/gone"), FileMode::Write);
  }
  streams[1]->close();
  Delay::step();
  events->drain();
  EXPECT_FALSE(fs->exists("/gone"));
}

// Writes on a waiting stream are queued, but a read needs its bytes now, so it goes to the
// unopened stream and throws at once.
TEST_F(CountedStreams, ReadsAreNotHeld) {
  fs->putFile("/r", std::string_view("abc"));
  holdOpen(100);
  FileStreamWithCounter s;
  s.openAsync(file("/r"), FileMode::Read);
  EXPECT_THROW(s.stream().readBytes(1), platform::file::FileIoError);  // the runtime stream is not open
}

}  // namespace
