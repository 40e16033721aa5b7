/*
 * Runs the resource loader against a real worker thread, a local archive server and a temporary
 * directory, and checks reports, files and the busy flag. The fixture's callbacks turn each
 * outcome into one line, "ok:..." or "error:...", in the order in which poll delivers them. Tests
 * get a loader that is already running, send requests, wait for a number of reports and then
 * compare. To show that no further report comes, they pause, poll once more and check the count
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/NoteCapture.hpp"
#include "update/support/ArchiveServer.hpp"
#include "update/support/ZipFixture.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "worker/WorkerResourceLoader.hpp"
#include "worker/Workers.hpp"
#include "worker/support/WorkerHarness.hpp"

namespace {

using vztest::worker::WorkerHarness;
using vztest::zip::Item;
using vztest::zip::makeZip;
using worker::WorkerBuild;
using worker::WorkerResourceLoader;
using worker::Workers;

// Gives the regular files as paths relative to dir. A directory that does not exist gives an empty
// list, so this can be asked before anything is unpacked. The sort is needed because directory
// iteration has no fixed order.
std::vector<std::string> filesBelow(const std::string& dir) {
  std::vector<std::string> out;
  if (!std::filesystem::exists(dir)) return out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), dir).string());
  std::sort(out.begin(), out.end());
  return out;
}

// A file that cannot be opened gives an empty text, not an error.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// manyFiles(3) holds many/f0.txt to many/f2.txt with the texts "file 0" to "file 2".
lang::Bytes manyFiles(int n) {
  std::vector<Item> items;
  for (int i = 0; i < n; ++i) items.push_back({"many/f" + std::to_string(i) + ".txt", "file " + std::to_string(i)});
  return makeZip(items);
}

// The callbacks capture the fixture, so a loader must not outlive it; the tests keep theirs as
// locals of the test body. The hook onEachReport runs inside poll, just after the report was
// added, and may be left empty.
struct LoaderFixture : ::testing::Test {
  vztest::NoteCapture notes;
  WorkerHarness harness;
  vztest::zip::ArchiveServer server;
  std::vector<std::string> reports;
  std::vector<int> ready;
  std::function<void()> onEachReport;

  // Gives a loader without a worker; it has to be started with createWorker before it can become
  // ready.
  std::unique_ptr<WorkerResourceLoader> loader(bool strict = false) {
    auto l = std::make_unique<WorkerResourceLoader>(
        7, [this](lang::Int id) { ready.push_back(id); },
        [this](const std::string& url) {
          reports.push_back("ok:" + url);
          if (onEachReport) onEachReport();
        },
        [this](const std::string& url, const std::string& m) {
          reports.push_back("error:" + url + ":" + m);
          if (onEachReport) onEachReport();
        },
        WorkerResourceLoader::Wiring{harness.environment(), strict});
    return l;
  }
  std::unique_ptr<WorkerResourceLoader> readyLoader(bool strict = false) {
    auto l = loader(strict);
    // Build one is asked for by name, since build two gives no result for "load" or "testwrite".
    l->createWorker(Workers::image(WorkerBuild::One));
    EXPECT_TRUE(WorkerHarness::pollUntil([&] { l->poll(); }, [&] { return l->isReady(); }));
    return l;
  }
  // Waits for at least n reports, as one poll may bring several; a test that needs an exact number
  // checks it afterwards.
  void waitReports(WorkerResourceLoader& l, std::size_t n) {
    EXPECT_TRUE(WorkerHarness::pollUntil([&] { l.poll(); }, [&] { return reports.size() >= n; })) << reports.size();
  }
  std::string res() const { return harness.storage() + "/res"; }
  bool traced(const std::string& line) const {
    // One copy is searched, because each call of trace returns a new vector and iterators of two
    // copies must not be mixed.
    auto t = harness.trace();
    return std::find(t.begin(), t.end(), line) != t.end();
  }
};

TEST_F(LoaderFixture, LoadDownloadsAndUnpacksOnTheWorkersThread) {
  const lang::Bytes archive = makeZip({{"a/x.txt", "x"}, {"a/", "", 0}, {"y.txt", "why", 0}});
  server.serve("/a.zip", std::string(archive.begin(), archive.end()));
  auto l = readyLoader();
  EXPECT_EQ(ready, std::vector<int>{7});
  EXPECT_FALSE(l->isBusy());
  const std::string url = server.url("/a.zip");
  l->sendLoad(url, res());
  EXPECT_TRUE(l->isBusy());
  waitReports(*l, 1);
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:" + url}));
  EXPECT_FALSE(l->isBusy());
  // The archive's entry "a/" is a directory, so it does not show up among the files.
  EXPECT_EQ(filesBelow(res()), (std::vector<std::string>{"a/x.txt", "y.txt"}));
  EXPECT_EQ(fileText(res() + "/y.txt"), "why");
  EXPECT_TRUE(traced("-- load url: " + url + " localpath: " + res()));
  bool logged = false;
  // Looks for a part of the text only, so the note may hold more around it.
  for (const auto& t : notes.texts()) logged = logged || t.find("-------- rec 1 url= " + url) != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(LoaderFixture, LoadFailuresArriveAsOneResultEach) {
  std::string notZip(100, 'n');
  const lang::Bytes archive = makeZip({{"big.txt", std::string(200000, 'b'), 0}});
  server.serve("/empty", "", 204);
  server.serveCut("/cut.zip", std::string(archive.begin(), archive.end()), 50000);
  server.serve("/not.zip", notZip);
  auto l = readyLoader();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/empty", "load: " + server.url("/empty") + " complete error, httpStatus: 204"},
      {"/cut.zip", "load: " + server.url("/cut.zip") + " io error: 18"},
      {"/not.zip", "extrat: end of central directory record not found\n"
                   "    at update.ZipExtrator.startExtra (listing the archive)"},
  };
  // Each load is answered before the next one is sent, so report i belongs to case i.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    l->sendLoad(server.url(cases[i].first), res());
    waitReports(*l, i + 1);
    EXPECT_EQ(reports.at(i), "error:" + server.url(cases[i].first) + ":" + cases[i].second);
  }
  // Gives a second report for one of the failures time to arrive; the count must still be three.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  l->poll();
  EXPECT_EQ(reports.size(), cases.size());
  EXPECT_TRUE(filesBelow(res()).empty());
}

TEST_F(LoaderFixture, UnzipAnswersOnceEveryFileIsWrittenAndTakesTheCallersBytes) {
  auto l = readyLoader();
  lang::Bytes archive = manyFiles(25);
  std::size_t writtenAtReport = 0;
  // Counts inside the callback, at the moment of the report. A count taken after the wait could
  // include files written later and hide an answer that came too early.
  onEachReport = [&] { writtenAtReport = filesBelow(res()).size(); };
  l->sendUnZip(archive, "unzip-request", res());
  // The call leaves the caller's vector empty, so bytes needed twice must be copied first.
  EXPECT_TRUE(archive.empty());
  EXPECT_TRUE(l->isBusy());
  waitReports(*l, 1);
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:unzip-request"}));
  EXPECT_EQ(writtenAtReport, 25u);
  EXPECT_EQ(fileText(res() + "/many/f24.txt"), "file 24");
  EXPECT_TRUE(traced("-- unzip"));
}

TEST_F(LoaderFixture, TheTestWriteAnswersWhenItsFileIsClosedOrHasFailed) {
  auto l = readyLoader();
  // Neither argument shows up in the report, which reads "ok:test" whatever is passed, and the
  // call does not raise the busy flag.
  l->sendTest("ignored", "ignored");
  EXPECT_FALSE(l->isBusy());
  waitReports(*l, 1);
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:test"}));
  // The length 16 is given because the text starts with a zero byte and would otherwise end there.
  EXPECT_EQ(fileText(harness.storage() + "/dummy/testwrite.txt"),
            std::string("\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\1", 16));
  EXPECT_TRUE(traced("-- test write"));

  // With none left, the next open for writing fails, and that failure must bring one report, not
  // two.
  harness.failWritesAfter(0);
  l->sendTest("", "");
  waitReports(*l, 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  l->poll();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1], "error:test:disk full: " + harness.storage() + "/dummy/testwrite.txt");
}

TEST_F(LoaderFixture, BusyIsOneFlagThatTheNextResultOfAnyKindClears) {
  auto l = readyLoader();
  l->sendTest("", "");
  EXPECT_FALSE(l->isBusy());
  // Thirty times the letter g is no archive, so this request ends in an error report.
  lang::Bytes garbage(30, 'g');
  l->sendUnZip(garbage, "bad", res());
  lang::Bytes good = manyFiles(3);
  l->sendUnZip(good, "good", res());
  EXPECT_TRUE(l->isBusy());
  // Three requests are out, and the first report to arrive lowers the flag even if the other two
  // are still open. A lowered flag therefore does not mean that all work is done.
  waitReports(*l, 1);
  EXPECT_FALSE(l->isBusy());
  waitReports(*l, 3);
  EXPECT_EQ(reports.size(), 3u);
}

TEST_F(LoaderFixture, UnderAStrictConfigurationOnlyHttpsIsLoaded) {
  auto l = readyLoader(true);
  try {
    l->sendLoad("http://127.0.0.1/a.zip", res());
    // Reached only when the call does not throw; FAIL then returns from the test.
    FAIL() << "accepted";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 5120);
    EXPECT_EQ(e.messageText(), "URL不是HTTPS协议。http://127.0.0.1/a.zip");
  }
  // The refusal is thrown by the call itself and leaves the flag down.
  EXPECT_FALSE(l->isBusy());
  l->sendLoad("https://127.0.0.1:1/a.zip", res());
  EXPECT_TRUE(l->isBusy());
  waitReports(*l, 1);
  // Only the start is compared, as the error number after it may depend on the machine. A find
  // from the end limited to position 0 gives 0 exactly when the text starts with the prefix.
  EXPECT_EQ(reports.at(0).rfind("error:https://127.0.0.1:1/a.zip:load: https://127.0.0.1:1/a.zip io error: ", 0), 0u);
}

TEST_F(LoaderFixture, ARunningReportAfterDisposeCallsNoReadyCallback) {
  auto l = loader();
  l->createWorker(Workers::image(WorkerBuild::One));
  // Gives the worker time to start and queue its report without a poll, so that the report is
  // still waiting when dispose is called.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  l->dispose();
  l->poll();
  EXPECT_TRUE(ready.empty());
  EXPECT_FALSE(l->isReady());
}

TEST_F(LoaderFixture, ADiskFailingMidwayReportsEachFailedWriteAndTheWorkerGoesOn) {
  auto l = readyLoader();
  harness.failWritesAfter(5);
  lang::Bytes archive = manyFiles(25);
  l->sendUnZip(archive, "full", res());
  // Ten writes start; each of the five that succeed starts one more before
  // the first failure drops the rest: fifteen writes, ten of them failed.
  waitReports(*l, 10);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  l->poll();
  // The pause and this exact count show that the writes that were dropped are not reported.
  ASSERT_EQ(reports.size(), 10u);
  for (const auto& r : reports) EXPECT_EQ(r.rfind("error:full:disk full: ", 0), 0u) << r;
  EXPECT_EQ(filesBelow(res()).size(), 5u);
  // Raises the allowance again, so the eleventh report shows that the same worker still takes
  // commands after the failures.
  harness.failWritesAfter(1000);
  l->sendTest("", "");
  waitReports(*l, 11);
  EXPECT_EQ(reports.back(), "ok:test");
}

}  // namespace
