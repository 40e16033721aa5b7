/*
 * Checks the path from a URL to an unpacked directory: the preloader downloads an archive,
 * extracts it through the given file system and reports success or the step that failed. The
 * fixture tests use a scripted transport, a virtual clock and files in memory. The last test uses
 * real HTTP against a local archive server and writes to a temporary directory. In both settings
 * progress is made only while the test turns the worker loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/http/CurlTransport.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "platform/worker/WorkerLoop.hpp"
#include "update/ResourcePreloader.hpp"
#include "update/support/ArchiveServer.hpp"
#include "update/support/TempDirectory.hpp"
#include "update/support/ZipFixture.hpp"

namespace {

using platform::http::ScriptedReply;
using update::ResourcePreloader;

// Members are declared in order of need: the loop is built from the clock, and the file system
// from the loop's events.
struct PreloadFixture : ::testing::Test {
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  platform::worker::WorkerLoop loop{clock};
  platform::http::ScriptedTransport net;
  std::shared_ptr<platform::file::MemoryFileSystem> fs =
      std::make_shared<platform::file::MemoryFileSystem>(loop.events());
  std::vector<std::string> reports;

  PreloadFixture() {
    loop.addPoller([this] {
      net.poll();
      return false;
    });
  }
  std::unique_ptr<ResourcePreloader> load(ScriptedReply reply, const std::string& url = "u") {
    auto p = std::make_unique<ResourcePreloader>(
        update::UpdaterServices{&net, &loop, fs}, [this](const std::string& u) { reports.push_back("ok:" + u); },
        [this](const std::string& u, const std::string& m) { reports.push_back("error:" + u + ":" + m); });
    p->loadRes(url, "/storage/res");
    // The newest request is the one loadRes has just made, so load can be called several times in
    // one test. It relies on loadRes issuing the request before it returns; with no request at all
    // the index would wrap around.
    net.answer(net.requests().size() - 1, std::move(reply));
    // Ten turns leave room for unpacking after the download. The virtual clock stands still
    // meanwhile, so no time limit can expire.
    for (int i = 0; i < 10; ++i) loop.runOnce();
    return p;
  }
};

TEST_F(PreloadFixture, ADownloadedArchiveIsUnpackedIntoTheDirectory) {
  lang::Bytes archive = vztest::zip::makeZip({{"a/x.txt", "x"}, {"y.txt", "y", 0}});
  ScriptedReply reply = ScriptedReply::ok("");
  const std::string body(archive.begin(), archive.end());
  // The archive is cut at bytes 7 and 57, without regard to its entries, so the pieces must be
  // joined in order before it can be read. The third piece is the body, sent after the chunks.
  reply.chunks = {body.substr(0, 7), body.substr(7, 50)};
  reply.body = body.substr(57);
  auto p = load(reply);
  EXPECT_EQ(reports, (std::vector<std::string>{"ok:u"}));
  // The entry a/x.txt also shows that a subdirectory named in the archive is kept below the
  // target.
  EXPECT_EQ(vztest::zip::textOf(fs->contents("/storage/res/a/x.txt")), "x");
  EXPECT_EQ(vztest::zip::textOf(fs->contents("/storage/res/y.txt")), "y");
  EXPECT_TRUE(p->settled());
}

TEST_F(PreloadFixture, FailuresCarryTheStepThatFailed) {
  auto a = load(ScriptedReply::withStatus(204), "https://cdn.example/a.zip");
  // Forty letters download without error but are no zip archive, so this failure comes from the
  // unpacking step and not from the load.
  auto b = load(ScriptedReply::ok(std::string(40, 'n')), "https://cdn.example/b.zip");
  ASSERT_EQ(reports.size(), 2u);
  // The URL appears twice: first as the callback's own argument, then at the head of the
  // downloader's message, after the load prefix.
  EXPECT_EQ(reports[0], "error:https://cdn.example/a.zip:load: https://cdn.example/a.zip complete error, httpStatus: 204");
  EXPECT_EQ(reports[1],
            "error:https://cdn.example/b.zip:extrat: end of central directory record not found\n"
            "    at update.ZipExtrator.startExtra (listing the archive)");
  // A preloader counts as settled after a failure too, not just after success.
  EXPECT_TRUE(a->settled());
  EXPECT_TRUE(b->settled());
}

TEST(ResourcePreloader, DownloadsOverTheNetworkOnTheCallersOwnLoop) {
  vztest::zip::ArchiveServer server;
  const lang::Bytes archive = vztest::zip::makeZip({{"d/one.txt", std::string(100000, '1')}, {"two.txt", "2", 0}});
  const std::string body(archive.begin(), archive.end());
  server.serve("/ok.zip", body);
  // The server breaks off after half of the body, so the client sees a transfer that ends too
  // early.
  server.serveCut("/cut.zip", body, body.size() / 2);
  vztest::zip::TempDirectory dir;
  platform::worker::WorkerLoop loop;
  platform::http::CurlTransport curl;
  // Unlike the scripted poller, this one tells the loop whether transfers are still active.
  loop.addPoller([&] {
    curl.poll();
    return curl.activeCount() > 0;
  });
  auto fs = std::make_shared<platform::file::LocalFileSystem>(loop.events(), dir.path(), dir.path(), dir.path());
  std::vector<std::string> reports;
  // Both preloaders share one loop, one transport and one report list, so their downloads overlap.
  ResourcePreloader ok(
      update::UpdaterServices{&curl, &loop, fs}, [&](const std::string& u) { reports.push_back("ok:" + u); },
      [&](const std::string& u, const std::string& m) { reports.push_back("error:" + u + ":" + m); });
  ResourcePreloader cut(
      update::UpdaterServices{&curl, &loop, fs}, [&](const std::string& u) { reports.push_back("ok:" + u); },
      [&](const std::string& u, const std::string& m) { reports.push_back("error:" + u + ":" + m); });
  ok.loadRes(server.url("/ok.zip"), dir.path() + "/ok");
  cut.loadRes(server.url("/cut.zip"), dir.path() + "/cut");
  // Waits for both reports and for both preloaders to settle, because the files are examined right
  // afterwards.
  ASSERT_TRUE(loop.runUntil([&] { return reports.size() == 2 && ok.settled() && cut.settled(); }, 10000));
  // Either download may finish first; sorting puts the error line before the ok line whatever the
  // order.
  std::sort(reports.begin(), reports.end());
  // Error 18 is libcurl's code for a partial file, passed on unchanged in the text.
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "error:" + server.url("/cut.zip") + ":load: " + server.url("/cut.zip") + " io error: 18",
                         "ok:" + server.url("/ok.zip")}));
  EXPECT_EQ(fs->size(dir.path() + "/ok/d/one.txt"), 100000);
  // A broken download must not reach unpacking, so its target directory is never created.
  EXPECT_FALSE(fs->exists(dir.path() + "/cut"));
}

}  // namespace
