// This machine's native downloader against a loopback server: archives
// applied in list order with their removal lists only once all are staged
// and verified, resumption by range from its own record, and the faults
// (a cut body, a stall, a server error, a failing disk, a corrupt or
// mis-sized archive, a hostile entry name, a stop while applying), each
// leaving the target as it was.
#include "platform/download/HeadlessAssetDownload.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/download/PartialRecord.hpp"
#include "platform/download/StagedZip.hpp"
#include "platform/download/support/Archives.hpp"
#include "platform/download/support/DownloadServer.hpp"
#include "platform/file/LocalFileSystem.hpp"

namespace platform::download {
namespace {

using extension::ExtensionValue;
using vztest::download::DownloadServer;
using vztest::download::makeZip;
using vztest::download::TempDirectory;
using Strings = std::vector<std::string>;

// A storage whose writes to one file fail (the disk "fills up").
class FailingWrites final : public file::FileSystem {
 public:
  // The base is built before the members, so it reads the queue and directories from the inner
  // system before that pointer is moved away.
  FailingWrites(std::shared_ptr<file::FileSystem> inner, std::string failing)
      : FileSystem(inner->eventQueue(), inner->applicationDirectory(), inner->applicationStorageDirectory(),
                   inner->cacheDirectory()),
        inner_(std::move(inner)),
        failing_(std::move(failing)) {}
  bool exists(const std::string& p) const override { return inner_->exists(p); }
  bool isDirectory(const std::string& p) const override { return inner_->isDirectory(p); }
  std::int64_t size(const std::string& p) const override { return inner_->size(p); }
  double modificationTime(const std::string& p) const override { return inner_->modificationTime(p); }
  void deleteFile(const std::string& p) override { inner_->deleteFile(p); }
  void rename(const std::string& a, const std::string& b) override { inner_->rename(a, b); }
  void deleteDirectory(const std::string& p) override { inner_->deleteDirectory(p); }
  void createDirectory(const std::string& p) override { inner_->createDirectory(p); }
  std::vector<std::string> list(const std::string& d) const override { return inner_->list(d); }
  std::int64_t freeSpace(const std::string& p) const override { return inner_->freeSpace(p); }
  void setExcludedFromBackup(const std::string& p, bool e) override { inner_->setExcludedFromBackup(p, e); }
  bool isExcludedFromBackup(const std::string& p) const override { return inner_->isExcludedFromBackup(p); }
  std::unique_ptr<file::FileHandle> open(const std::string& p, file::FileMode mode) override {
    // Only opening this one path for anything but reading fails. Reads of it and all other files
    // go through, so the fault strikes at a single staged archive.
    if (mode != file::FileMode::Read && p == failing_) throw file::FileIoError(file::FileIoError::kIo, "disk full: " + p);
    return inner_->open(p, mode);
  }

 private:
  std::shared_ptr<file::FileSystem> inner_;
  std::string failing_;
};

// A file that cannot be opened reads as an empty string, so a test that needs the file to exist
// checks that separately.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file below the directory, as "name=content", sorted.
Strings tree(const std::string& dir) {
  Strings out;
  // The directory iterator would throw on a missing directory; here it counts as having no files.
  if (!std::filesystem::exists(dir)) return out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    // Directories are not listed themselves, so one emptied by a removal list leaves no trace in
    // the result.
    if (e.is_regular_file()) {
      std::string content = readText(e.path().string());
      // Long contents by their size and first byte, so a failure stays readable.
      if (content.size() > 64) content = std::to_string(content.size()) + " bytes of " + content.substr(0, 1);
      out.push_back(std::filesystem::relative(e.path(), dir).generic_string() + "=" + content);
    }
  }
  // The iterator gives no fixed order, and the tests compare whole lists.
  std::sort(out.begin(), out.end());
  return out;
}

const std::string kFirst = makeZip({{"a.txt", "one"}, {"dir/", ""}, {"dir/b.txt", "bee"}, {"keep.txt", "kept"}});
// Replaces a.txt and removes dir/b.txt, both brought by the first archive, so the result depends
// on the order of applying. The removal list also names a file that is not there and ends in a row
// of one column; neither may stop the run.
const std::string kSecond =
    makeZip({{"a.txt", "two"}, {"c.txt", std::string(200000, 'c')},
             {".removed.csv", "kind,path\nfile,dir/b.txt\nfile,missing.txt\nshort\n"}});
// The target after both archives: old.txt was there before and stays, dir/b.txt is gone, and the
// removal list itself is not left among the files.
const Strings kApplied{"a.txt=two", "c.txt=200000 bytes of c", "keep.txt=kept", "old.txt=old"};

// A temporary directory, an event queue, a file system and a server for one test. The directory
// comes first because the members below build their paths from it. The record lies beside the
// target, not in it, so tree(target) shows only applied content.
struct Fixture {
  TempDirectory dir;
  std::shared_ptr<EventQueue> events = std::make_shared<EventQueue>();
  std::shared_ptr<file::FileSystem> fs = std::make_shared<file::LocalFileSystem>(events, dir.path(), dir.path(),
                                                                                 dir.path());
  DownloadServer server;
  std::string target = dir.path() + "/root/download";
  std::string record = dir.path() + "/root/partial_downloaded.json";
  HeadlessAssetDownload::Hooks hooks;
  Strings statuses;

  Fixture() {
    std::filesystem::create_directories(target);
    std::ofstream(target + "/old.txt") << "old";
  }

  // The hooks are passed as they stand, so a test sets them before opening. The listener keeps a
  // pointer to the fixture, which therefore has to outlive the delivery of events.
  std::shared_ptr<HeadlessAssetDownload> open(std::shared_ptr<file::FileSystem> files = nullptr) {
    auto c = std::make_shared<HeadlessAssetDownload>("", *events, files ? files : fs, hooks);
    c->addStatusListener([this](const extension::StatusEvent& s) {
      // Progress reports are left out, as their number depends on timing. The others are kept as
      // "code", or as "code: level" when there is a level.
      if (s.code != "progress") statuses.push_back(s.level.empty() ? s.code : s.code + ": " + s.level);
    });
    return c;
  }

  // The sizes are what the list claims and need not match what the server sends; one of the fault
  // cases relies on that.
  ExtensionValue list(const std::vector<std::pair<std::string, std::int64_t>>& archives) const {
    std::vector<ExtensionValue> items;
    for (const auto& [path, size] : archives) {
      items.push_back(ExtensionValue::record(
          {{"location", ExtensionValue::text(server.url(path))}, {"size", ExtensionValue::number(static_cast<double>(size))}}));
    }
    return ExtensionValue::list(std::move(items));
  }

  // Starts the list and pumps until a final status came or the thread ended.
  void run(HeadlessAssetDownload& c, const ExtensionValue& archives, double idleMs = 5000) {
    statuses.clear();
    // The limits are set before the start so that they hold for this download.
    c.call("setTimeout", {ExtensionValue::number(idleMs), ExtensionValue::number(20000)});
    c.call("startDownload", {archives, ExtensionValue::text(target), ExtensionValue::text(record)});
    // The deadline keeps a download that never ends from hanging the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
      events->pump();
      // The thread is asked first: once it is over it posts nothing more, so a queue found empty
      // after that is final. A queue looked at first could still be filled before the thread
      // ended.
      if (!c.running() && events->empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Delivers what is still queued when the deadline ended the loop.
    events->drain();
  }

  ExtensionValue twoArchives() {
    server.serve("/1.zip", {.body = kFirst});
    server.serve("/2.zip", {.body = kSecond});
    return list({{"/1.zip", static_cast<std::int64_t>(kFirst.size())}, {"/2.zip", static_cast<std::int64_t>(kSecond.size())}});
  }
};

TEST(HeadlessAssetDownload, AppliesTheArchivesInListOrderWithTheirRemovalListsThenCompletes) {
  Fixture f;
  auto c = f.open();
  f.run(*c, f.twoArchives());
  EXPECT_EQ(f.statuses, Strings{"completed"});
  EXPECT_EQ(tree(f.target), kApplied);
  EXPECT_DOUBLE_EQ(c->call("getProgressRatio").asNumber(), 1.0);
  // The staged archives are deleted once they are applied; their indexes count from 0.
  EXPECT_FALSE(std::filesystem::exists(HeadlessAssetDownload::stagedPath(f.record, 0)));
  EXPECT_FALSE(std::filesystem::exists(HeadlessAssetDownload::stagedPath(f.record, 1)));
  EXPECT_EQ(c->functions(), (Strings{"setTimeout", "startDownload", "getProgressRatio"}));
  EXPECT_EQ(c->idleTimeoutMs(), 5000);
}

// The fault always lies in the second archive, while the first is served in good order. An
// unchanged target thus shows that nothing is applied before the whole list has been staged and
// verified.
TEST(HeadlessAssetDownload, EachFaultEndsWithItsStatusAndTheTargetUntouched) {
  struct Case {
    const char* name;
    DownloadServer::Route second;  // the first archive is served whole
    // Added to the claimed size only; the body is served as it is.
    std::int64_t sizeDelta;
    double idleMs;
    bool failingDisk;
    const char* status;
  };
  // Entry data and local headers broken, the central directory whole.
  std::string corrupt = kSecond;
  // The exclusive or changes every byte it touches but not the length, so the size check passes
  // and the damage has to be found in the content.
  for (std::size_t i = 40; i < corrupt.size() / 2; ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x55);
  // The stall of 3500 ms outlasts its idle limit of 1000 ms. The other rows allow 5000 ms, so it
  // is their own fault that ends them and not the limit.
  const std::vector<Case> cases{
      {"status 500", {.body = kSecond, .status = 500}, 0, 5000, false, "error"},
      {"stall past the idle limit", {.body = kSecond, .stallAfter = 100, .stallMs = 3500}, 0, 1000, false, "timeout"},
      {"corrupt archive", {.body = corrupt}, 0, 5000, false, "error"},
      {"length other than its size", {.body = kSecond}, 7, 5000, false, "error"},
      {"disk failing while staging", {.body = kSecond}, 0, 5000, true, "ioError"},
      {"hostile entry name", {.body = makeZip({{"../evil.txt", "x"}})}, 0, 5000, false, "error"},
      {"hostile removal path", {.body = makeZip({{".removed.csv", "h,p\nx,../old.txt\n"}})}, 0, 5000, false, "error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.server.serve("/1.zip", {.body = kFirst});
    f.server.serve("/2.zip", c.second);
    const auto size2 = static_cast<std::int64_t>(c.second.body.size()) + c.sizeDelta;
    // Index 1 is the second archive, so the first one is staged before the disk fails.
    auto context = f.open(c.failingDisk ? std::make_shared<FailingWrites>(f.fs, HeadlessAssetDownload::stagedPath(f.record, 1))
                                        : nullptr);
    f.run(*context, f.list({{"/1.zip", static_cast<std::int64_t>(kFirst.size())}, {"/2.zip", size2}}), c.idleMs);
    ASSERT_EQ(f.statuses.size(), 1u);
    // Compares the code before the colon. Without a colon find() gives npos, and substr() then
    // takes the whole status.
    EXPECT_EQ(f.statuses[0].substr(0, f.statuses[0].find(':')), c.status) << f.statuses[0];
    EXPECT_EQ(tree(f.target), Strings{"old.txt=old"});
    // From root/download, the entry "../evil.txt" would land in root, one level above the target.
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() + "/root/evil.txt"));
    // The record outlives the failure, so a later run can go on from it.
    EXPECT_TRUE(std::filesystem::exists(f.record));
  }
}

TEST(HeadlessAssetDownload, ACutBodyResumesFromTheRecordWithARangeAndStagesTheServedBytes) {
  // A server may ignore a range and send the whole body again. The staged file must come out right
  // then too, without the full body being appended to the half already there.
  for (const bool ignoreRanges : {false, true}) {
    SCOPED_TRACE(ignoreRanges);
    Fixture f;
    f.server.serve("/1.zip", {.body = kFirst});
    const std::size_t half = kSecond.size() / 2;
    // Only the first request is cut, after half the bytes, so the second run can finish.
    f.server.serve("/2.zip", {.body = kSecond, .ignoreRanges = ignoreRanges, .cutAfter = half, .cutTimes = 1});
    const auto archives =
        f.list({{"/1.zip", static_cast<std::int64_t>(kFirst.size())}, {"/2.zip", static_cast<std::int64_t>(kSecond.size())}});
    auto c = f.open();
    f.run(*c, archives);
    ASSERT_EQ(f.statuses.size(), 1u);
    EXPECT_EQ(f.statuses[0].substr(0, 7), "ioError");
    EXPECT_EQ(tree(f.target), Strings{"old.txt=old"});
    const std::string staged = readText(HeadlessAssetDownload::stagedPath(f.record, 1));
    EXPECT_EQ(staged, kSecond.substr(0, half));
    // The record gives the archive being fetched, counted from 0, and how many of its bytes are
    // staged: here archive 1 and the half.
    EXPECT_NE(readText(f.record).find("\"archive\":1,\"staged\":" + std::to_string(half) + "}"), std::string::npos)
        << readText(f.record);

    // A new context knows nothing of the first run, so all progress has to come from the record
    // and the staged files.
    auto again = f.open();
    f.run(*again, archives);
    EXPECT_EQ(f.statuses, Strings{"completed"});
    EXPECT_EQ(tree(f.target), kApplied);
    // The first archive was not fetched again; the second resumed where it was cut.
    EXPECT_EQ(f.server.ranges("/1.zip"), Strings{""});
    // The first request carries no range, shown as an empty string. The second asks for the bytes
    // from the cut onward, whether or not the server honours it.
    EXPECT_EQ(f.server.ranges("/2.zip"), (Strings{"", "bytes=" + std::to_string(half) + "-"}));
  }
}

TEST(HeadlessAssetDownload, AStopWhileApplyingLeavesNoCompletionAndARunAgainGivesTheSameContent) {
  Fixture f;
  std::atomic<int> applying{0};
  // Returning false stops the run. The counter is only touched for archive 1, so the first attempt
  // at it is refused and the next run passes. It is atomic because the hook may be called from the
  // download's own thread.
  f.hooks.beforeApply = [&](std::size_t n) { return !(n == 1 && applying++ == 0); };
  const auto archives = f.twoArchives();
  auto c = f.open();
  f.run(*c, archives);
  // A stopped run reports neither completion nor an error, and its record stays for the next one.
  EXPECT_TRUE(f.statuses.empty());
  EXPECT_TRUE(std::filesystem::exists(f.record));
  // The first archive is in place, the second not yet.
  EXPECT_EQ(readText(f.target + "/a.txt"), "one");
  // The first context is let go before another works on the same record and staged files.
  c->dispose();

  auto again = f.open();
  f.run(*again, archives);
  EXPECT_EQ(f.statuses, Strings{"completed"});
  // The first archive had already been applied, and running the list again still ends in the same
  // content.
  EXPECT_EQ(tree(f.target), kApplied);
  // Both were staged and verified before: nothing was fetched again.
  EXPECT_EQ(f.server.ranges("/1.zip").size(), 1u);
  EXPECT_EQ(f.server.ranges("/2.zip").size(), 1u);
}

TEST(HeadlessAssetDownload, ARecordOfAnotherListStartsOver) {
  Fixture f;
  std::filesystem::create_directories(f.dir.path() + "/root");
  // If this record were believed, the first archive would be skipped, as it claims to be at
  // archive 1. The stale file would also spoil that archive if new bytes were added to it.
  std::ofstream(f.record) << R"({"list":[{"location":"http://elsewhere/x.zip","size":3}],"archive":1,"staged":0})";
  std::ofstream(HeadlessAssetDownload::stagedPath(f.record, 0)) << "stale bytes";
  auto c = f.open();
  f.run(*c, f.twoArchives());
  EXPECT_EQ(f.statuses, Strings{"completed"});
  EXPECT_EQ(tree(f.target), kApplied);
}

TEST(HeadlessAssetDownload, StatusesRaisedByHandReachTheListenersBetweenFrames) {
  Fixture f;
  auto c = f.open();
  c->raiseStatus("cancel", "by hand");
  // Raising a status only queues it; the listener hears it when the queue is drained.
  EXPECT_TRUE(f.statuses.empty());
  f.events->drain();
  EXPECT_EQ(f.statuses, Strings{"cancel: by hand"});
}

TEST(PartialRecord, IsWrittenAsWorkedOutByHandAndReadOnlyForItsOwnList) {
  // The quotes in the first address check that the record escapes them.
  const std::vector<ArchiveLocation> list{{"https://h/a \"1\".zip", 10}, {"https://h/b.zip", 20}};
  const PartialRecord r{list, 1, 7};
  const std::string text = R"({"list":[{"location":"https://h/a \"1\".zip","size":10},{"location":"https://h/b.zip","size":20}],"archive":1,"staged":7})";
  EXPECT_EQ(r.toJson(), text);
  const auto back = PartialRecord::read(text, list);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->archive, 1u);
  EXPECT_EQ(back->staged, 7);
  // A list of one archive does not match a record of two, so the record is refused.
  EXPECT_FALSE(PartialRecord::read(text, {list[0]}).has_value());
  // Without its closing brace the text is no longer valid JSON, like a record whose writing was
  // cut short.
  EXPECT_FALSE(PartialRecord::read(text.substr(0, text.size() - 1), list).has_value());
  // The lists match here, but archive 3 lies past the end of an empty list.
  EXPECT_FALSE(PartialRecord::read(R"({"list":[],"archive":3,"staged":0})", {}).has_value());
}

TEST(StagedZip, TheRemovalListsSecondColumnAfterItsHeader) {
  // The header h1,h2 is skipped, and a line may end in CRLF. In the quoted field the comma is
  // content and a doubled quote stands for one. The row with a single column and the row with an
  // empty second column give no path.
  EXPECT_EQ(StagedZip::removedPaths("h1,h2\nx,a.txt\r\n\"y\",\"b,\"\"q\"\".txt\"\nonly\n,\n"),
            (Strings{"a.txt", "b,\"q\".txt"}));
  EXPECT_TRUE(StagedZip::removedPaths("").empty());
}

}  // namespace
}  // namespace platform::download
