// The developer download and unzip loops over a scripted HTTP client and
// the memory storage: stopping with a download in flight, slices bounded
// by the millisecond timer, at most ten writes in flight, the removal list,
// size mismatches, hostile names, and directories-only passes. The archives
// are written by hand from the format's rules (stored entries).
#include "vavuzav/context/assetDownloader/AssetBackgroundDownloadWorker.hpp"
#include "vavuzav/context/assetDownloader/AssetBackgroundUnzipWorker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"

namespace vavuzav::context::assetDownloader {
namespace {

using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;
using vztest::downloader::DownloaderTree;
using Strings = std::vector<std::string>;

constexpr const char* kTmp = "/storage/asset/asset_download/dummy/temp/backgroundUnzip";

std::uint32_t crc32(const std::string& s) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (const unsigned char b : s) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

void le(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Entry {
  std::string name;
  std::string data;
  // The size the directory declares, when it lies.
  std::int64_t declared = -1;
};

// Stored entries: local headers with their data, the central directory,
// the end record.
std::string handZip(const std::vector<Entry>& entries) {
  std::string out;
  std::string central;
  for (const auto& e : entries) {
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = crc32(e.data);
    const auto size = static_cast<std::uint32_t>(e.data.size());
    const auto declared = e.declared >= 0 ? static_cast<std::uint32_t>(e.declared) : size;
    le(out, 0x04034b50, 4);
    le(out, 20, 2);
    le(out, 0, 2);
    le(out, 0, 2);  // stored
    le(out, 0, 4);  // time, date
    le(out, crc, 4);
    le(out, size, 4);
    le(out, declared, 4);
    le(out, static_cast<std::uint32_t>(e.name.size()), 2);
    le(out, 0, 2);
    out += e.name;
    out += e.data;
    le(central, 0x02014b50, 4);
    le(central, 20, 2);
    le(central, 20, 2);
    le(central, 0, 2);
    le(central, 0, 2);
    le(central, 0, 4);
    le(central, crc, 4);
    le(central, size, 4);
    le(central, declared, 4);
    le(central, static_cast<std::uint32_t>(e.name.size()), 2);
    le(central, 0, 2);
    le(central, 0, 2);
    le(central, 0, 2);
    le(central, 0, 2);
    le(central, 0, 4);
    le(central, offset, 4);
    central += e.name;
  }
  const auto cdOffset = static_cast<std::uint32_t>(out.size());
  out += central;
  le(out, 0x06054b50, 4);
  le(out, 0, 2);
  le(out, 0, 2);
  le(out, static_cast<std::uint32_t>(entries.size()), 2);
  le(out, static_cast<std::uint32_t>(entries.size()), 2);
  le(out, static_cast<std::uint32_t>(central.size()), 4);
  le(out, cdOffset, 4);
  le(out, 0, 2);
  return out;
}

struct Loops {
  vztest::NoteCapture notes;
  ScriptedTransport net;
  lang::VirtualClock clock{1.7e12, 1000};
  double now = 0;
  double step = 0;  // how far the millisecond timer moves at each reading
  std::unique_ptr<DownloaderTree> tree;

  Loops() {
    jp::tenu::util::Delay::resetForTesting();
    const remote::RemoteTransfer transfer{&net, &clock, false};
    AssetDownloader::DebugLoops loops{
        [transfer] { return std::make_shared<AssetBackgroundDownloadWorker>(transfer, "http://dev"); },
        [this, transfer] {
          return std::make_shared<AssetBackgroundUnzipWorker>(transfer, "http://dev", [this] {
            const double t = now;
            now += step;
            return t;
          });
        }};
    tree = std::make_unique<DownloaderTree>(
        [](config::core::DevConfig& c) {
          c.operation = config::kind::OperationKind::Enabled{};
          c.apiServer = config::kind::ApiServerKind::Localhost{};
        },
        std::move(loops));
  }
  ~Loops() {
    tree.reset();
    jp::tenu::util::Delay::resetForTesting();
  }
  // One frame: the HTTP client's events, the frame step, the storage's completions.
  void frame() {
    net.poll();
    jp::tenu::util::Delay::step();
    tree->events->drain();
  }
  Strings lines(const std::string& prefix) const {
    Strings out;
    for (const auto& t : notes.texts()) {
      const auto at = t.find(prefix);
      if (at == std::string::npos) continue;
      // Without the logger's category tag at the end.
      const std::string line = t.substr(at);
      out.push_back(line.substr(0, line.rfind(" <")));
    }
    return out;
  }
  bool has(const std::string& name) const { return tree->fs->exists(std::string(kTmp) + "/" + name); }
  void serve(std::string zip) {
    net.respondWith([zip](const HttpRequest&) -> std::optional<ScriptedReply> { return ScriptedReply::ok(zip); });
  }
};

TEST(AssetBackgroundDownloadWorker, AStopWithADownloadInFlightLetsItCompleteAndStartsNoOther) {
  Loops l;
  l.tree->section().startDebugBackgroundDownload();
  ASSERT_EQ(l.net.requests().size(), 1u);
  EXPECT_EQ(l.net.requests()[0].url, "http://dev/develop/archive-ios-production_develop-full/vavuzav-1.0.4-1.zip");
  l.net.answer(0, ScriptedReply::ok("zip"));
  l.frame();
  ASSERT_EQ(l.net.requests().size(), 2u);  // running: the next download
  l.tree->section().stopDebugBackgroundDownload();
  l.net.answer(1, ScriptedReply::ok("zip"));
  l.frame();
  EXPECT_EQ(l.net.requests().size(), 2u);
  EXPECT_EQ(l.lines("[Background Download]"),
            (Strings{"[Background Download] begin download", "[Background Download] end download",
                     "[Background Download] begin download", "[Background Download] request stop",
                     "[Background Download] end download", "[Background Download] stopped"}));
}

TEST(AssetBackgroundDownloadWorker, AFailureStopsTheLoop) {
  Loops l;
  l.net.respondWith([](const HttpRequest&) -> std::optional<ScriptedReply> { return ScriptedReply::withStatus(500); });
  l.tree->section().startDebugBackgroundDownload();
  l.frame();
  EXPECT_FALSE(l.tree->section().debugDownloadRunning());
  EXPECT_EQ(l.tree->children(), 0);
  ASSERT_EQ(l.lines("failed to download").size(), 1u);
}

TEST(AssetBackgroundUnzipWorker, APassWritesTheEntriesAppliesTheRemovalListAndStartsAgain) {
  Loops l;
  l.serve(handZip({{"dir/", ""},
                   {"dir/a.txt", "alpha"},
                   {"b.txt", "beta"},
                   {"gone.txt", "soon gone"},
                   {".removed.csv", "kind,path\nfile,gone.txt\nfile,missing.txt\n"}}));
  // A directory where a file goes, from an earlier pass.
  l.tree->fs->putFile(std::string(kTmp) + "/b.txt/old", "x");
  l.tree->section().startDebugBackgroundUnzip();
  EXPECT_EQ(l.net.requests()[0].url, "http://dev/develop/archive-ios-production_develop-full/vavuzav-1.0.4-22.zip");
  l.frame();  // downloaded; the first slice is booked
  l.frame();  // the slice: every entry taken, the writes complete
  EXPECT_TRUE(l.has("dir/a.txt"));
  EXPECT_EQ(l.tree->fs->contents(std::string(kTmp) + "/b.txt"), (lang::Bytes{'b', 'e', 't', 'a'}));
  EXPECT_FALSE(l.has("gone.txt"));
  EXPECT_FALSE(l.has(".removed.csv"));
  l.frame();  // the pass ends on the slice that finds every entry finished
  EXPECT_EQ(l.lines("[Background Unzip] end unzip"), Strings{"[Background Unzip] end unzip: count=5"});
  EXPECT_EQ(l.lines("[Background Unzip] begin unzip").size(), 2u);
}

TEST(AssetBackgroundUnzipWorker, ASliceStopsTakingEntriesAfterTenMilliseconds) {
  Loops l;
  std::vector<Entry> files;
  for (int i = 0; i < 6; ++i) files.push_back({"f" + std::to_string(i), "data"});
  l.serve(handZip(files));
  l.step = 4;  // the slice's start, then one reading after each entry
  l.tree->section().startDebugBackgroundUnzip();
  l.frame();  // downloaded, and the first slice in the same frame
  EXPECT_TRUE(l.has("f2"));
  EXPECT_FALSE(l.has("f3"));  // 12 ms had passed after the third
  l.frame();
  EXPECT_TRUE(l.has("f5"));
}

TEST(AssetBackgroundUnzipWorker, NoMoreThanTenWritesAreInFlightTheRestStartOldestFirst) {
  Loops l;
  std::vector<Entry> files;
  for (int i = 0; i < 12; ++i) files.push_back({"f" + std::to_string(i + 10), "data"});
  l.serve(handZip(files));
  l.tree->section().startDebugBackgroundUnzip();
  l.frame();  // one slice takes all twelve; ten writes start and complete
  EXPECT_TRUE(l.has("f10"));
  EXPECT_TRUE(l.has("f19"));
  EXPECT_FALSE(l.has("f20"));
  l.frame();  // the next slice starts the two waiting
  EXPECT_TRUE(l.has("f20"));
  EXPECT_TRUE(l.has("f21"));
}

TEST(AssetBackgroundUnzipWorker, ADirectoriesOnlyArchiveFinishesEachPassInItsFirstSlice) {
  Loops l;
  l.serve(handZip({{"a/", ""}, {"a/b/", ""}}));
  l.tree->section().startDebugBackgroundUnzip();
  for (int frame = 1; frame <= 3; ++frame) {
    l.frame();  // one whole pass a frame
    EXPECT_EQ(l.lines("[Background Unzip] end unzip: count=2").size(), static_cast<std::size_t>(frame));
  }
}

TEST(AssetBackgroundUnzipWorker, AStopBetweenSlicesIsSeenByTheNextSlice) {
  Loops l;
  l.serve(handZip({{"a.txt", "a"}, {"b.txt", "b"}}));
  l.step = 20;  // one entry a slice
  l.tree->section().startDebugBackgroundUnzip();
  l.frame();
  EXPECT_TRUE(l.has("a.txt"));
  l.tree->section().stopDebugBackgroundUnzip();
  l.frame();
  EXPECT_FALSE(l.has("b.txt"));
  EXPECT_EQ(l.lines("[Background Unzip] stopped"), Strings{"[Background Unzip] stopped"});
}

TEST(AssetBackgroundUnzipWorker, ASizeMismatchOrAHostileNameStopsTheLoopAndWritesNothingOutside) {
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* line;
  };
  const std::vector<Case> cases{
      {"size mismatch", {{"a.txt", "abc", 5}}, "[Background Unzip] size of entry not match: a.txt, 5, 3"},
      {"name leaving the directory", {{"../../escape.txt", "x"}}, "[Background Unzip] entry name refused: ../../escape.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Loops l;
    l.serve(handZip(c.entries));
    l.tree->section().startDebugBackgroundUnzip();
    l.frame();
    l.frame();
    EXPECT_EQ(l.lines(c.line).size(), 1u) << ::testing::PrintToString(l.notes.texts());
    EXPECT_FALSE(l.tree->section().debugUnzipRunning());
    EXPECT_FALSE(l.tree->fs->exists("/storage/asset/asset_download/dummy/escape.txt"));
    EXPECT_FALSE(l.has("a.txt"));
  }
}

TEST(AssetBackgroundUnzipWorker, ARemovalPathLeavingTheDirectoryIsRefused) {
  Loops l;
  l.tree->fs->putFile("/storage/asset/asset_download/dummy/temp/keep.txt", "k");
  l.serve(handZip({{".removed.csv", "kind,path\nfile,../keep.txt\n"}}));
  l.tree->section().startDebugBackgroundUnzip();
  l.frame();
  l.frame();
  EXPECT_TRUE(l.tree->fs->exists("/storage/asset/asset_download/dummy/temp/keep.txt"));
  EXPECT_EQ(l.lines("[Background Unzip] removal path refused: ../keep.txt").size(), 1u);
}

}  // namespace
}  // namespace vavuzav::context::assetDownloader
