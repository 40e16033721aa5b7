/*
 * Exercises the downloader section through a test tree that supplies its configuration, storage,
 * reader and error record. Most tests put an info file in place first and then ask the section,
 * since installed version, completeness and storage growth are read from that file. The
 * configuration decides whether the file counts at all: the read kind, the full package flag and
 * the kind of remote can each override it. The remaining tests cover deletion with its effect on
 * the reader's cache, the activation handlers, and the debug loops, which share one running place.
 */
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/TenuError.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "support/NoteCapture.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::assetDownloader {
namespace {

using registry::ValueTree;
using ::vavuzav::remote::asset::AssetVersion;
using vztest::downloader::DownloaderTree;
using Kind = AssetDownloaderErrorKind;

lang::Option<AssetVersion> v(const std::string& s) { return lang::Some(AssetVersion{s}); }

TEST(AssetDownloaderDirectories, EveryLocationDerivesFromTheConfigurationAndTheStorage) {
  DownloaderTree t;
  auto& s = t.section();
  EXPECT_EQ(s.getRootDir(), DownloaderTree::kRoot);
  EXPECT_EQ(s.getDownloadedAssetDir(), DownloaderTree::kDownloaded);
  // The file reader finds downloaded files where the section puts them.
  EXPECT_EQ(t.reader->getDownloadedDirectory(), s.getDownloadedAssetDir());
  // The static forms need just the configuration and must agree with the section, or code without
  // a section would look in another directory.
  EXPECT_EQ(AssetDownloader::getDownloadedAssetDirWithDevConfig(*t.config), s.getDownloadedAssetDir());
  EXPECT_EQ(AssetDownloader::getRootDirWithDevConfig(*t.config), s.getRootDir());
  EXPECT_EQ(s.getObsoletedRootDir(), DownloaderTree::kObsoleted);
  EXPECT_EQ(s.rootDirFile().nativePath(), DownloaderTree::kRoot);
  EXPECT_EQ(s.getTempDir().nativePath(), std::string(DownloaderTree::kRoot) + "/temp");
  EXPECT_EQ(s.getInfoFile().nativePath(), DownloaderTree::kInfo);
  EXPECT_EQ(s.getPartialDownloadedInfoFile().nativePath(), std::string(DownloaderTree::kRoot) + "/partial_downloaded.json");
  EXPECT_EQ(s.getPartialDownloadedAndroidThreadInfoFile().nativePath(),
            std::string(DownloaderTree::kRoot) + "/partial_downloaded_android_thread.json");
  // Preparing made nothing on disk.
  EXPECT_FALSE(t.fs->exists(DownloaderTree::kRoot));
}

// The stored form: one compact JSON object, UTF-8 without a byte-order
// mark, members in the order given; written beside the file and moved over
// it, so nothing is left beside it.
TEST(AssetDownloaderInfoFile, IsWrittenAsCompactJsonAndReadByMemberName) {
  DownloaderTree t;
  // An older file is in place, so the write has to replace it and not merely create one.
  t.putInfo("{\"version\":\"old\"}");
  ValueTree::Object o;
  o.emplace_back("version", ValueTree::text("1.0.3"));
  o.emplace_back("assetRecoveryInfo", ValueTree::array());
  o.emplace_back("totalSize", ValueTree::integer(1048576));
  t.section().writeInfoFile(ValueTree::object(std::move(o)));
  EXPECT_EQ(t.info(), R"({"version":"1.0.3","assetRecoveryInfo":[],"totalSize":1048576})");
  // The listing is compared whole: a temporary file left behind would show up as a second name.
  EXPECT_EQ(t.fs->list(DownloaderTree::kRoot), (std::vector<std::string>{"info.json"}));

  // Written by hand: members in another order, blanks, an exponent.
  t.putInfo(" {\n \"totalSize\" : 2.5e9, \"extra\": [1, {\"a\": null}],\r\n \"version\" : \"B\" } ");
  const auto info = t.section().readInfoFile();
  ASSERT_TRUE(info.isSome());
  // 2.5e9 does not fit a 32-bit integer, so sizes are read as floating-point numbers.
  EXPECT_EQ(info.get().member("totalSize")->asNumber(), 2.5e9);
  EXPECT_EQ(t.section().getResourceVersion(), v("B"));
}

TEST(AssetDownloaderInfoFile, AFailedWriteLeavesTheOldFileWhole) {
  DownloaderTree t;
  t.putInfo(R"({"version":"A"})");
  // The new text goes to info.json.tmp first. Failing that open stops the write before the move,
  // which is why the old file stays readable; writing straight into info.json would risk losing
  // it.
  t.fs->setOpenFailure(std::string(DownloaderTree::kInfo) + ".tmp", true);
  ValueTree::Object o;
  o.emplace_back("version", ValueTree::text("B"));
  // The failure reaches the caller as an exception and is not swallowed.
  EXPECT_ANY_THROW(t.section().writeInfoFile(ValueTree::object(std::move(o))));
  EXPECT_EQ(t.info(), R"({"version":"A"})");
  EXPECT_EQ(t.section().getResourceVersion(), v("A"));
}

// Outside read kind 2 a file on disk is never read.
TEST(AssetDownloaderVersions, OtherReadKindsIgnoreTheInfoFile) {
  for (const lang::Int kind : {0, 1, 3}) {
    DownloaderTree t([kind](config::core::DevConfig& c) { c.assetReadKind = kind; });
    // If this file were read, each expectation below would turn over: there would be a tree,
    // version A would be installed, and its one recovery entry would make the assets incomplete.
    t.putInfo(R"({"version":"A","assetRecoveryInfo":[{"hash":"h","location":"l","size":1,"version":"A"}]})");
    EXPECT_TRUE(t.section().readInfoFile().isNone()) << kind;
    EXPECT_TRUE(t.section().getResourceVersion().isNone()) << kind;
    EXPECT_FALSE(t.section().isDownloaded(v("A"))) << kind;
    EXPECT_TRUE(t.section().isAssetComplete()) << kind;
  }
}

// A file that is not a JSON object counts as no file; a version that is
// missing, null or not a text is no installed version.
TEST(AssetDownloaderVersions, BrokenFilesAndVersionsCountAsNone) {
  // Cut short, an array, a bare text, empty, and a valid object followed by more text: the whole
  // content must be one object.
  for (const char* text : {"{\"version\":", "[\"A\"]", "\"A\"", "", "{\"version\":\"A\"} trailing"}) {
    DownloaderTree t;
    t.putInfo(text);
    EXPECT_TRUE(t.section().readInfoFile().isNone()) << text;
    EXPECT_TRUE(t.section().getResourceVersion().isNone()) << text;
    // With the default read kind a missing or broken file means incomplete, whereas the other read
    // kinds report complete.
    EXPECT_FALSE(t.section().isAssetComplete()) << text;
  }
  // These parse as objects, so the file itself is there and only its version is unusable.
  for (const char* text : {"{}", R"({"version":null})", R"({"version":3})"}) {
    DownloaderTree t;
    t.putInfo(text);
    EXPECT_TRUE(t.section().readInfoFile().isSome()) << text;
    EXPECT_TRUE(t.section().getResourceVersion().isNone()) << text;
    // Asking for the text 3 shows that the number 3 is not converted into a version.
    EXPECT_FALSE(t.section().isDownloaded(v("3"))) << text;
  }
}

TEST(AssetDownloaderVersions, IsDownloadedComparesTheInstalledVersionAndRefusesNone) {
  DownloaderTree t;
  EXPECT_FALSE(t.section().isDownloaded(v("A")));
  t.putInfo(R"({"version":"A"})");
  EXPECT_TRUE(t.section().isDownloaded(v("A")));
  // Versions compare by exact text, upper and lower case included.
  EXPECT_FALSE(t.section().isDownloaded(v("a")));
  try {
    // Asking about no version is a caller's error, not a plain false, even while A is installed.
    t.section().isDownloaded(lang::None);
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 8026);
    EXPECT_EQ(e.internalMessage(), lang::Some(std::string("未知版本。")));
  }
}

TEST(AssetDownloaderVersions, AFullPackageIsItsOwnVersionAndComplete) {
  // The flag is static and shared by the whole process, so it is set through a scoped value.
  // Declared before the tree, it is in force while the section is built and is destroyed after it.
  testsupport::ScopedValue<bool> full(config::core::DevConfig::isFullPackage, true);
  DownloaderTree t;
  // A broken file would otherwise mean no version and incomplete assets, so the answers below
  // cannot come from it.
  t.putInfo("{broken");
  EXPECT_EQ(t.section().getResourceVersion(), v("1.0.2"));
  // Here no version is accepted, while a normal package throws for it.
  EXPECT_TRUE(t.section().isDownloaded(lang::None));
  EXPECT_TRUE(t.section().isDownloaded(v("9.9.9")));
  EXPECT_TRUE(t.section().isAssetComplete());
}

TEST(AssetDownloaderVersions, CompletenessFollowsTheRecoveryListOnTheRealServer) {
  const char* one = R"({"assetRecoveryInfo":[{"hash":"h","location":"l","size":1,"version":"A"}]})";
  struct Case {
    lang::Option<std::string> info;
    bool complete;
  };
  // A missing, empty or null list means nothing is left to recover. A list with an entry, or a
  // value that cannot be read as a list of entries, counts as incomplete, so damage leads to
  // another download and not to missing assets.
  const std::vector<Case> cases = {
      {lang::None, false},
      {lang::Some(std::string("{}")), true},
      {lang::Some(std::string(R"({"assetRecoveryInfo":[]})")), true},
      {lang::Some(std::string(R"({"assetRecoveryInfo":null})")), true},
      {lang::Some(std::string(one)), false},
      {lang::Some(std::string(R"({"assetRecoveryInfo":3})")), false},
      {lang::Some(std::string(R"({"assetRecoveryInfo":[{"size":"x"}]})")), false},
  };
  for (const auto& c : cases) {
    DownloaderTree t;
    if (c.info.isSome()) t.putInfo(c.info.get());
    EXPECT_EQ(t.section().isAssetComplete(), c.complete) << c.info.getOr("(no file)");
  }
  // With a dummy or empty remote the assets count as complete, both without a file and with one
  // that would be incomplete on the real server.
  for (const auto& fake : {config::kind::RemoteKind{config::kind::RemoteKind::DummyRemote{}},
                           config::kind::RemoteKind{config::kind::RemoteKind::EmptyRemote{}}}) {
    DownloaderTree t([&](config::core::DevConfig& c) { c.remote = fake; });
    EXPECT_TRUE(t.section().isAssetComplete());
    t.putInfo(one);
    EXPECT_TRUE(t.section().isAssetComplete());
  }
}

// The reserve of 524,288,000 bytes is kept strictly; the installed size
// counts against the required one, never below zero.
TEST(AssetDownloaderFreeSpace, TheReserveIsKeptStrictlyAboveTheGrowth) {
  struct Case {
    lang::Option<std::string> info;
    double required;
    std::int64_t available;
    bool passes;
    double needed;
    std::string detail;
  };
  // Needed is 524288000 + max(0, required - installed), and the free space must exceed it. With
  // 1.5e9 required and 1e9 installed the growth is 5e8, so 1024288000 is needed: exactly that much
  // fails, one byte more passes. With 3e9 installed and 1e9 required the growth is taken as 0, not
  // -2e9. A null size or a broken file counts as 0 installed.
  const std::vector<Case> cases = {
      {lang::None, 0, 524288000, false, 524288000, "available=524288000, require=0, current=0"},
      {lang::None, 0, 524288001, true, 0, ""},
      {lang::Some(std::string(R"({"totalSize":3000000000})")), 1e9, 524288001, true, 0, ""},
      {lang::Some(std::string(R"({"totalSize":3000000000})")), 1e9, 524288000, false, 524288000,
       "available=524288000, require=1000000000, current=3000000000"},
      {lang::Some(std::string(R"({"totalSize":1e9,"version":"A"})")), 1.5e9, 1024288000, false, 1024288000,
       "available=1024288000, require=1500000000, current=1000000000"},
      {lang::Some(std::string(R"({"totalSize":1e9})")), 1.5e9, 1024288001, true, 0, ""},
      {lang::Some(std::string(R"({"totalSize":null})")), 0.5, 524288000, false, 524288000.5,
       "available=524288000, require=0.5, current=0"},
      {lang::Some(std::string("{broken")), 0, 524288000, false, 524288000, "available=524288000, require=0, current=0"},
  };
  for (const auto& c : cases) {
    vztest::NoteCapture notes;
    DownloaderTree t;
    if (c.info.isSome()) t.putInfo(c.info.get());
    t.fs->setFreeSpace(c.available);
    EXPECT_EQ(t.section().checkStorageFreeSpace(c.required), c.passes) << c.detail;
    const auto errors = t.errors();
    // A passing check must leave no error behind; needed and detail have a meaning just for the
    // failing rows.
    if (c.passes) {
      EXPECT_TRUE(errors.empty());
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << c.detail;
    ASSERT_TRUE(errors[0].kind.is<Kind::NoEnoughStorage>());
    EXPECT_EQ(errors[0].kind.as<Kind::NoEnoughStorage>().p0, c.detail);
    EXPECT_EQ(errors[0].kind.as<Kind::NoEnoughStorage>().p1, c.needed);
    EXPECT_EQ(errors[0].getErrorCode(), "AD0000");
    // Other notes may be captured too, so the line is searched for and no position is assumed.
    bool logged = false;
    for (const auto& line : notes.texts()) {
      logged = logged || line.find("[AssetDownloader] No enough free space: " + c.detail) != std::string::npos;
    }
    EXPECT_TRUE(logged) << c.detail;
  }
}

// A size that is no finite number of 0 or more says nothing about storage:
// it is refused as a bad answer naming it.
TEST(AssetDownloaderFreeSpace, UnusableSizesAreRefusedAsBadAnswers) {
  struct Case {
    lang::Option<std::string> info;
    double required;
    std::string named;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {lang::None, nan, "require=NaN"},
      {lang::None, -1, "require=-1"},
      {lang::None, inf, "require=Infinity"},
      {lang::Some(std::string(R"({"totalSize":-5})")), 0, "totalSize=-5"},
      {lang::Some(std::string(R"({"totalSize":"12"})")), 0, "totalSize=\"12\""},
  };
  for (const auto& c : cases) {
    DownloaderTree t;
    if (c.info.isSome()) t.putInfo(c.info.get());
    // 2^40 bytes are free, so a refusal cannot be due to storage and must come from the size
    // itself.
    t.fs->setFreeSpace(std::int64_t{1} << 40);
    EXPECT_FALSE(t.section().checkStorageFreeSpace(c.required)) << c.named;
    const auto errors = t.errors();
    ASSERT_EQ(errors.size(), 1u) << c.named;
    ASSERT_TRUE(errors[0].kind.is<Kind::ResponseError>()) << c.named;
    EXPECT_NE(errors[0].internalMessage.find(c.named), std::string::npos) << errors[0].internalMessage;
  }
}

// The local storage answers from the volume: the root, made only when a
// download starts, is asked through its nearest existing parent.
TEST(AssetDownloaderFreeSpace, TheVolumeIsAskedThroughTheNearestExistingParent) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vz-downloader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  {
    auto local = std::make_shared<platform::file::LocalFileSystem>(nullptr, dir.string(), dir.string(), dir.string());
    DownloaderTree t({}, {}, local, dir.string());
    // The root has to be absent here, or the query would not need to go up to a parent.
    EXPECT_FALSE(local->exists(t.section().getRootDir()));
    // The result is left unchecked because it depends on the free space of the machine; what
    // counts is that asking does not throw.
    EXPECT_NO_THROW(t.section().checkStorageFreeSpace(0));
  }
  // Runs after the inner block, when the tree and the local storage using this directory are gone.
  std::filesystem::remove_all(dir);
}

TEST(AssetDownloaderDeletion, PartialDeletionDeletesWhatExistsBelowTheDownloadsOnly) {
  vztest::NoteCapture notes;
  DownloaderTree t;
  const std::string d = DownloaderTree::kDownloaded;
  t.fs->putFile(d + "/a.png", std::string_view("a"));
  t.fs->putFile(d + "/dir/b.png", std::string_view("b"));
  t.putInfo(R"({"version":"A"})");
  t.fs->putFile("/outside", std::string_view("o"));
  t.readerCacheCleared(d + "/a.png");
  // The length 11 is given because the literal holds a NUL, at which a plain conversion would
  // stop, leaving the valid path dir/b.png. The entries after the refused ones are still handled:
  // one bad path does not end the loop.
  t.section().deleteDownloadedAssetPartially(
      {"a.png", "missing.png", "../info.json", "/outside", std::string("dir/b.png\0x", 11), "dir/b.png", ""});
  EXPECT_FALSE(t.fs->exists(d + "/a.png"));
  EXPECT_FALSE(t.fs->exists(d + "/dir/b.png"));
  EXPECT_TRUE(t.fs->exists(DownloaderTree::kInfo));
  EXPECT_TRUE(t.fs->exists("/outside"));
  std::size_t warnings = 0;
  for (const auto& line : notes.texts()) {
    // The comparison adds 1 for a matching line and 0 otherwise. Four are expected: the parent
    // path, the absolute path, the one with the NUL and the empty one. missing.png lies below the
    // directory and is simply absent.
    warnings += line.find("a path outside the downloaded assets is not deleted") != std::string::npos;
  }
  EXPECT_EQ(warnings, 4u);
  // Besides checking, this probe is the starting point for the one after the empty list.
  EXPECT_TRUE(t.readerCacheCleared(d + "/a.png"));
  // An empty list clears the existence cache too.
  t.section().deleteDownloadedAssetPartially({});
  EXPECT_TRUE(t.readerCacheCleared(d + "/a.png"));
}

TEST(AssetDownloaderDeletion, TheSynchronousDeletionTakesTheRootAndClearsTheCacheOnlyWhenItWasThere) {
  DownloaderTree t;
  const std::string probe = std::string(DownloaderTree::kDownloaded) + "/x";
  t.readerCacheCleared(probe);
  t.section().deleteDownloadedAsset();
  // There was no root to delete, so what the reader has cached still holds and is kept.
  EXPECT_FALSE(t.readerCacheCleared(probe));
  t.putInfo("{}");
  // The obsoleted directory lies outside the root, so this deletion must leave it alone.
  t.fs->putFile(std::string(DownloaderTree::kObsoleted) + "/old", std::string_view("o"));
  t.section().deleteDownloadedAsset();
  EXPECT_FALSE(t.fs->exists(DownloaderTree::kRoot));
  EXPECT_TRUE(t.fs->exists(std::string(DownloaderTree::kObsoleted) + "/old"));
  EXPECT_TRUE(t.readerCacheCleared(probe));
}

TEST(AssetDownloaderActivation, HandlersRunInOrderAreKeptAndRefuseReentry) {
  DownloaderTree t;
  std::vector<int> runs;
  t.section().activatedDispatcher().add([&] { runs.push_back(1); });
  t.section().activatedDispatcher().add([&] { runs.push_back(2); });
  t.section().notifyActivated();
  // The second round runs both handlers again: notifying does not use them up.
  t.section().notifyActivated();
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 1, 2}));
  // This handler notifies from inside a notification, which is refused with code 1002 instead of
  // recursing without end.
  t.section().activatedDispatcher().add([&] { t.section().notifyActivated(); });
  try {
    t.section().notifyActivated();
    FAIL() << "no error";
  } catch (const jp::tenu::util::TenuError& e) {
    EXPECT_EQ(e.code(), 1002);
  }
}

// Counts its own disposal through a task on its gear. The counter is held by reference, so it must
// outlive the loop; the tests declare it before the tree.
class CountedLoop final : public AssetDebugLoop {
 public:
  explicit CountedLoop(int& disposed) {
    gear.disposeTask([&disposed] { ++disposed; });
  }
};

TEST(AssetDownloaderDebugLoops, AtMostOneLoopRunsAndAStartKeepsARunningOne) {
  int made = 0;
  int disposed = 0;
  const auto maker = [&] {
    ++made;
    return std::make_shared<CountedLoop>(disposed);
  };
  // One maker serves both the download and the unzip loop, so made and disposed count over both
  // kinds.
  DownloaderTree t([](config::core::DevConfig& c) { c.operation = config::kind::OperationKind::Enabled{}; },
                   AssetDownloader::DebugLoops{maker, maker});
  auto& s = t.section();
  s.stopDebugBackgroundDownload();  // an empty slot: nothing
  s.startDebugBackgroundDownload();
  // A second start keeps the running loop, so the maker is not called again.
  s.startDebugBackgroundDownload();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(t.children(), 1);
  s.startDebugBackgroundUnzip();  // stops the download loop first
  EXPECT_EQ(disposed, 1);
  EXPECT_FALSE(s.debugDownloadRunning());
  EXPECT_TRUE(s.debugUnzipRunning());
  // Still one child: the unzip loop took the place of the download loop and was not added beside
  // it.
  EXPECT_EQ(t.children(), 1);
  s.stopDebugBackgroundUnzip();
  EXPECT_EQ(disposed, 2);
  EXPECT_EQ(t.children(), 0);
  EXPECT_EQ(made, 2);
}

TEST(AssetDownloaderDebugLoops, OutsideDeveloperConfigurationsTheStartsDoNothing) {
  int made = 0;
  int disposed = 0;
  const auto maker = [&] {
    ++made;
    return std::make_shared<CountedLoop>(disposed);
  };
  // Both makers are supplied, so it is the configuration that keeps the loops from starting and
  // not a lack of something to start.
  DownloaderTree t({}, AssetDownloader::DebugLoops{maker, maker});
  t.section().startDebugBackgroundDownload();
  t.section().startDebugBackgroundUnzip();
  EXPECT_EQ(made, 0);
  EXPECT_EQ(t.children(), 0);
  EXPECT_FALSE(t.section().debugDownloadRunning());
}

}  // namespace
}  // namespace vavuzav::context::assetDownloader
