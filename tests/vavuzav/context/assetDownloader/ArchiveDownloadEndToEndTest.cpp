// The archive download with this machine's native downloader, against a
// loopback server, on the machine's own files: a chain applied and its
// version recorded; a failing archive leaving the content and the info
// file as they were, and the next run completing from the native
// downloader's own record.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/download/HeadlessAssetDownload.hpp"
#include "platform/download/support/Archives.hpp"
#include "platform/download/support/DownloadServer.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"

namespace vavuzav::context::assetDownloader {
namespace {

using ::vavuzav::remote::asset::AssetDiffInfo;
using ::vavuzav::remote::asset::AssetLocationInfo;
using ::vavuzav::remote::asset::AssetVersion;
using vztest::download::DownloadServer;
using vztest::download::makeZip;
using vztest::download::TempDirectory;
using vztest::downloader::DownloaderTree;

// Opened in binary so the bytes compare exactly. A missing file reads as an empty string, so a
// comparison with expected text fails instead of throwing.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The directory is the first member and so is destroyed last, after the server, the storage and
// the tree that work with it. The two archives are built to show their order: both write a.txt,
// and the second removes the b.txt that the first one brings.
struct EndToEnd {
  TempDirectory dir;
  std::shared_ptr<platform::EventQueue> events = std::make_shared<platform::EventQueue>();
  std::shared_ptr<platform::file::LocalFileSystem> files =
      std::make_shared<platform::file::LocalFileSystem>(events, dir.path(), dir.path(), dir.path() + "/cache");
  DownloadServer server;
  std::unique_ptr<DownloaderTree> tree;
  std::string root = dir.path() + "/asset/asset_download/dummy";
  const std::string first = makeZip({{"a.txt", "one"}, {"b.txt", "bee"}});
  const std::string second = makeZip({{"a.txt", "two"}, {".removed.csv", "kind,path\nfile,b.txt\n"}});

  EndToEnd() {
    jp::tenu::util::Delay::resetForTesting();
    // The tree and the native downloader share one storage object over the temporary directory, so
    // what the downloader unpacks is what the section sees and records.
    tree = std::make_unique<DownloaderTree>(
        [](config::core::DevConfig& c) { c.apiServer = config::kind::ApiServerKind::Localhost{}; },
        AssetDownloader::DebugLoops{}, files, dir.path());
    platform::download::HeadlessAssetDownload::install(*tree->events, files);
    // The directories have to exist before the streams below open, because an ofstream does not
    // create them. The old.txt file stands for installed content that no archive mentions.
    std::filesystem::create_directories(root + "/download");
    std::ofstream(root + "/download/old.txt") << "old";
    std::ofstream(root + "/info.json") << R"({"version":"A","totalSize":10})";
  }
  ~EndToEnd() {
    tree.reset();
    platform::extension::ExtensionHost::clear();
    jp::tenu::util::Delay::resetForTesting();
  }
  // A chain from A through B to C without a full archive, so it applies only because info.json
  // names A. The sizes are the real lengths of the built archives.
  AssetDownloadCheckResult check() const {
    AssetDownloadCheckResult r;
    r.assetGetPathResponse.diff = lang::Some(std::vector<AssetDiffInfo>{
        {{AssetLocationInfo{server.url("/1.zip"), static_cast<lang::Int>(first.size())}}, AssetVersion{"A"}, AssetVersion{"B"}},
        {{AssetLocationInfo{server.url("/2.zip"), static_cast<lang::Int>(second.size())}}, AssetVersion{"B"}, AssetVersion{"C"}}});
    r.assetVersionInfoResponse.total_size = 4096;
    return r;
  }
  // Frames until the download child has left the section.
  void runToEnd() {
    // The time limit keeps a stuck download from hanging the run. Reaching it raises no failure
    // here; the caller's checks on the files and the errors show it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (tree->children() > 0 && std::chrono::steady_clock::now() < until) {
      // Events come before the frame step, so a finishing step booked by "completed" can run in
      // the same round. The short sleep gives the real transfer time to move on.
      tree->events->pump();
      jp::tenu::util::Delay::step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST(ArchiveDownloadEndToEnd, TheChainIsAppliedInOrderAndItsVersionRecorded) {
  EndToEnd e;
  e.server.serve("/1.zip", {.body = e.first});
  e.server.serve("/2.zip", {.body = e.second});
  const auto pm = e.tree->section().startDownloadAsset(e.check());
  e.runToEnd();
  EXPECT_TRUE(e.tree->errors().empty());
  EXPECT_DOUBLE_EQ(pm->rate(), 1.0);
  EXPECT_EQ(readText(e.root + "/download/a.txt"), "two");
  EXPECT_FALSE(std::filesystem::exists(e.root + "/download/b.txt"));
  EXPECT_EQ(readText(e.root + "/download/old.txt"), "old");
  EXPECT_EQ(readText(e.root + "/info.json"), R"({"version":"C","assetRecoveryInfo":[],"totalSize":4096})");
  EXPECT_FALSE(std::filesystem::exists(e.root + "/partial_downloaded.json"));
  // A fetched archive is staged beside the partial record under the record's name with a suffix,
  // and has to go along with it.
  EXPECT_FALSE(std::filesystem::exists(e.root + "/partial_downloaded.json.1.zip"));
}

TEST(ArchiveDownloadEndToEnd, AFailedArchiveLeavesTheOldVersionAndTheNextRunResumes) {
  EndToEnd e;
  e.server.serve("/1.zip", {.body = e.first});
  e.server.serve("/2.zip", {.body = e.second, .status = 500});
  e.tree->section().startDownloadAsset(e.check());
  e.runToEnd();
  ASSERT_EQ(e.tree->errors().size(), 1u);
  EXPECT_TRUE(e.tree->errors()[0].kind.is<AssetDownloaderErrorKind::DownloadError>());
  EXPECT_EQ(readText(e.root + "/info.json"), R"({"version":"A","totalSize":10})");
  // The first archive arrived in full, yet its a.txt is absent: nothing is unpacked into the
  // content while a later archive of the chain is missing.
  EXPECT_FALSE(std::filesystem::exists(e.root + "/download/a.txt"));
  EXPECT_TRUE(std::filesystem::exists(e.root + "/partial_downloaded.json"));

  // Serving the same path again replaces the failing answer. The second run starts on the same
  // section, with the info file still at A, so the same chain applies.
  e.server.serve("/2.zip", {.body = e.second});
  e.tree->section().startDownloadAsset(e.check());
  e.runToEnd();
  EXPECT_EQ(readText(e.root + "/download/a.txt"), "two");
  EXPECT_EQ(readText(e.root + "/info.json"), R"({"version":"C","assetRecoveryInfo":[],"totalSize":4096})");
  // The count covers both runs: one request for the first archive means the second run took it
  // from the staged copy.
  EXPECT_EQ(e.server.ranges("/1.zip").size(), 1u);  // staged and verified the first time
}

}  // namespace
}  // namespace vavuzav::context::assetDownloader
