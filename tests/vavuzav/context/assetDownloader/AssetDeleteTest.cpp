/*
 * Drives the deletion of the download root and the obsoleted directory on a test file system and
 * checks when the caller hears of it. A start call returns while existing directories are still
 * there; their events run when the test drains the queue, so expectations before and after drain()
 * separate the two moments. The entrance object counts completions, and probes of the reader's
 * cache around the call show whether it was cleared.
 */
#include "vavuzav/context/assetDownloader/AssetDelete.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vavuzav/context/assetDownloader/support/DeleteEntrance.hpp"
#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::assetDownloader {
namespace {

using vztest::downloader::DeleteEntrance;
using vztest::downloader::DownloaderTree;

const std::string kRootFile = std::string(DownloaderTree::kDownloaded) + "/a";
const std::string kOldFile = std::string(DownloaderTree::kObsoleted) + "/b";

TEST(AssetDelete, NothingToDeleteCompletesBeforeTheCallReturnsAndTheCacheIsClearedAtOnce) {
  DownloaderTree t;
  auto in = std::make_shared<DeleteEntrance>();
  // The result is dropped on purpose: this first probe is the starting point for the one after the
  // call.
  t.readerCacheCleared(kRootFile);
  t.section().startDeleteDownloadedAsset(in);
  EXPECT_EQ(in->completes, 1);
  EXPECT_TRUE(t.readerCacheCleared(kRootFile));
  t.events->drain();
  // Draining afterwards must not report a second completion for the same call.
  EXPECT_EQ(in->completes, 1);
  EXPECT_EQ(in->ready_, 0);
}

TEST(AssetDelete, OneExistingDirectoryCompletesWithItsEvent) {
  DownloaderTree t;
  t.fs->putFile(kOldFile, std::string_view("b"));
  auto in = std::make_shared<DeleteEntrance>();
  t.section().startDeleteDownloadedAsset(in);
  EXPECT_EQ(in->completes, 0);
  EXPECT_TRUE(t.fs->exists(kOldFile));
  t.events->drain();
  EXPECT_EQ(in->completes, 1);
  EXPECT_FALSE(t.fs->exists(DownloaderTree::kObsoleted));
}

// Both are deleted at once; Complete follows the later event, once,
// whichever finishes first.
TEST(AssetDelete, BothDirectoriesCompleteWithTheLaterEventOnce) {
  DownloaderTree t;
  t.fs->putFile(kRootFile, std::string_view("a"));
  t.fs->putFile(kOldFile, std::string_view("b"));
  // Deletions are held so that the test picks the order: the obsoleted directory first, the root
  // second. One finished event alone must leave the count at 0.
  t.fs->holdDirectoryDeletions(true);
  auto in = std::make_shared<DeleteEntrance>();
  t.section().startDeleteDownloadedAsset(in);
  ASSERT_TRUE(t.fs->finishDirectoryDeletion(DownloaderTree::kObsoleted));
  t.events->drain();
  EXPECT_EQ(in->completes, 0);
  ASSERT_TRUE(t.fs->finishDirectoryDeletion(DownloaderTree::kRoot));
  t.events->drain();
  EXPECT_EQ(in->completes, 1);
  EXPECT_FALSE(t.fs->exists(DownloaderTree::kRoot));
  EXPECT_FALSE(t.fs->exists(DownloaderTree::kObsoleted));
}

TEST(AssetDelete, AnInputOutputErrorIsACodedErrorAndNoCompletion) {
  DownloaderTree t;
  t.fs->putFile(kRootFile, std::string_view("a"));
  t.fs->putFile(kOldFile, std::string_view("b"));
  // Just the obsoleted deletion fails; the root's goes ahead, as the last check shows.
  t.fs->failNextDirectoryDeletion(DownloaderTree::kObsoleted);
  auto in = std::make_shared<DeleteEntrance>();
  t.section().startDeleteDownloadedAsset(in);
  try {
    // The error leaves through drain(), not through the start call, which has already returned.
    t.events->drain();
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 20120);
    EXPECT_EQ(e.internalMessage(), lang::Some(std::string("Asset目录删除错误: errorID=3013, text=input/output error: "
                                                          "/cache/asset/dummy, path=/cache/asset/dummy")));
  }
  // The throw ended the first drain, so a second one runs what may still be queued; even then no
  // completion may follow.
  t.events->drain();
  EXPECT_EQ(in->completes, 0);
  EXPECT_FALSE(t.fs->exists(DownloaderTree::kRoot));
}

// The obsoleted directory alone, and the cache left as it is; the
// deletion outlives the section and still reports.
TEST(AssetDelete, TheObsoletedDeletionOutlivesTheSection) {
  DownloaderTree t;
  t.fs->putFile(kRootFile, std::string_view("a"));
  t.fs->putFile(kOldFile, std::string_view("b"));
  auto in = std::make_shared<DeleteEntrance>();
  t.readerCacheCleared(kRootFile);
  t.section().startDeleteObsoletedDownloadedAsset(in);
  EXPECT_FALSE(t.readerCacheCleared(kRootFile));
  // Disposing before the drain is the point here: the deletion is still pending when its section
  // goes.
  t.dispose();
  t.events->drain();
  EXPECT_EQ(in->completes, 1);
  EXPECT_TRUE(t.fs->exists(kRootFile));
  EXPECT_FALSE(t.fs->exists(kOldFile));
}

}  // namespace
}  // namespace vavuzav::context::assetDownloader
