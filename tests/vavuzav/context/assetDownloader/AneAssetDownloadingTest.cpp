// The archive download through the native downloader (a scripted context in
// its place): the list from the full archive and the chain, the calls in
// order, an answer leading nowhere from the installed version, the
// free-space rule, server values refused before anything is asked,
// progress, finishing once the application is active, and the statuses.
#include "vavuzav/context/assetDownloader/AneAssetDownloading.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::assetDownloader {
namespace {

using platform::extension::ExtensionHost;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using ::vavuzav::remote::asset::AssetDiffInfo;
using ::vavuzav::remote::asset::AssetLocationInfo;
using ::vavuzav::remote::asset::AssetVersion;
using ::vavuzav::remote::asset::getPath::AssetGetPathResponse;
using vztest::downloader::DownloaderTree;
using Strings = std::vector<std::string>;

// Third argument of "startDownload". The tests put a file here to see what becomes of it: a
// finished update removes it, while a failure or an update with nothing to fetch leaves it in
// place.
constexpr const char* kPartial = "/storage/asset/asset_download/dummy/partial_downloaded.json";

// The default size is positive because a size of 0 is refused as a bad server value, which would
// end a test before its download starts.
AssetLocationInfo at(const std::string& name, lang::Int size = 100) { return {"https://cdn.example/" + name, size}; }

AssetDiffInfo step(std::string from, std::string to, std::vector<AssetLocationInfo> archives) {
  return AssetDiffInfo{std::move(archives), AssetVersion{std::move(from)}, AssetVersion{std::move(to)}};
}

// Builds the check's answer by hand. The full pair is given as version, then archives, and is
// turned round to the response's order; None leaves that part unset. The total size feeds both the
// free-space rule and the info file written at the end.
AssetDownloadCheckResult result(lang::Option<std::pair<std::string, std::vector<AssetLocationInfo>>> full,
                                lang::Option<std::vector<AssetDiffInfo>> diff, double totalSize = 1000) {
  AssetGetPathResponse path;
  if (full.isSome()) {
    path.full = lang::Some(decltype(path.full)::value_type{full.get().second, AssetVersion{full.get().first}});
  }
  path.diff = std::move(diff);
  AssetDownloadCheckResult r;
  r.assetGetPathResponse = std::move(path);
  r.assetVersionInfoResponse.total_size = totalSize;
  return r;
}

// The locations of the list given to "startDownload".
Strings listed(const ScriptedExtensionContext& c) {
  // Reads the first "startDownload" and stops there, so a second start would not show here; tests
  // that care compare the whole function list as well.
  for (const auto& call : c.calls()) {
    if (call.function != "startDownload") continue;
    Strings out;
    for (const auto& item : call.arguments.at(0).items()) out.push_back(item.member("location")->asText());
    return out;
  }
  // A marker rather than an empty list, so that a download never started cannot be taken for one
  // started with nothing to fetch.
  return {"(not started)"};
}

// Runs the section against a scripted native side. The context stays null until startDownloadAsset
// opens the extension, so a test may use it only after that call, even where the call throws.
struct Fixture {
  std::unique_ptr<DownloaderTree> tree;
  std::shared_ptr<ScriptedExtensionContext> context;
  double ratio = 0;

  explicit Fixture(std::function<void(config::core::DevConfig&)> configure = {}) {
    // Delayed calls are kept in static state, so the reset here and in the destructor keeps a
    // frame booked by one test from running in the next.
    jp::tenu::util::Delay::resetForTesting();
    tree = std::make_unique<DownloaderTree>(std::move(configure));
    // The factory runs when the section opens the extension and keeps a second reference to the
    // context, which lets a test read the recorded calls after the section has disposed it.
    ExtensionHost::registerExtension("vavuzav.assetDownload", [this](const std::string& type) {
      context = std::make_shared<ScriptedExtensionContext>("vavuzav.assetDownload", type, *tree->events);
      // The ratio is read when the section asks, so a test sets it first and then raises
      // "progress".
      context->answerWith("getProgressRatio", [this](const auto&) { return ExtensionValue::number(ratio); });
      return context;
    });
  }
  // The tree goes first, with the extension still registered and the context alive. The clear then
  // drops the factory, which holds this fixture's address and would dangle in the static registry.
  ~Fixture() {
    tree.reset();
    ExtensionHost::clear();
    jp::tenu::util::Delay::resetForTesting();
  }
  // Raising a status queues it on the tree's events; the drain delivers it. No frame passes here,
  // so work that a status books for the next frame still waits when this returns.
  void status(const std::string& code, const std::string& level = "") {
    context->raiseStatus(code, level);
    tree->events->drain();
  }
  void frame() { jp::tenu::util::Delay::step(); }
  bool exists(const char* path) const { return tree->fs->exists(path); }
};

// In the third case the chain starts at the installed A. Two steps lead from A to B and the later
// one is taken, giving "ab"; B to C then adds "bc", and "ab-old" is not fetched. In the second
// case the full archive brings F, so the chain goes on from F to G and the step from X is left
// out.
TEST(AneAssetDownloading, TheListIsTheFullArchiveThenTheChainTheCallsComeInOrder) {
  struct Case {
    const char* name;
    const char* installed;  // info file version, or null
    lang::Option<std::pair<std::string, std::vector<AssetLocationInfo>>> full;
    lang::Option<std::vector<AssetDiffInfo>> diff;
    Strings list;
    std::string version;
  };
  const std::vector<Case> cases{
      {"full alone", nullptr, lang::Some(std::make_pair(std::string("F"), std::vector{at("full1"), at("full2")})),
       lang::None, {"https://cdn.example/full1", "https://cdn.example/full2"}, "F"},
      {"full then a step from its version, unreached steps ignored", nullptr,
       lang::Some(std::make_pair(std::string("F"), std::vector{at("full")})),
       lang::Some(std::vector{step("X", "Y", {at("xy")}), step("F", "G", {at("fg")})}),
       {"https://cdn.example/full", "https://cdn.example/fg"}, "G"},
      {"no full: the chain from the installed version, the later of two steps wins", "A", lang::None,
       lang::Some(std::vector{step("A", "B", {at("ab-old")}), step("B", "C", {at("bc")}), step("A", "B", {at("ab")})}),
       {"https://cdn.example/ab", "https://cdn.example/bc"}, "C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    if (c.installed) f.tree->putInfo(std::string(R"({"version":")") + c.installed + R"(","totalSize":10})");
    f.tree->section().startDownloadAsset(result(c.full, c.diff));
    EXPECT_EQ(listed(*f.context), c.list);
    // An exact list, so it also shows that "finishDownload" does not come before the transfer has
    // completed.
    EXPECT_EQ(f.context->functions(), (Strings{"setMessageTexts", "setTimeout", "startDownload"}));
    const auto& calls = f.context->calls();
    // Each expected text contains its own message key, so two texts given to the wrong fields
    // would fail the comparison.
    EXPECT_EQ(calls[0].arguments.at(0),
              ExtensionValue::record({{"downloadChannelName", ExtensionValue::text("asset_load_notification_channel_name text")},
                                      {"downloadTitle", ExtensionValue::text("asset_load_title text")},
                                      {"downloadOnGoing", ExtensionValue::text("asset_load_downloading text")},
                                      {"downloadCompleted", ExtensionValue::text("asset_load_downloaded text")}}));
    EXPECT_EQ(calls[1].arguments, (std::vector{ExtensionValue::number(30000), ExtensionValue::number(300000)}));
    EXPECT_EQ(calls[2].arguments.at(1).asText(), DownloaderTree::kDownloaded);
    EXPECT_EQ(calls[2].arguments.at(2).asText(), kPartial);
    EXPECT_TRUE(f.exists(DownloaderTree::kRoot));
    // The running download is a child of the section and stays one until it completes, fails or is
    // found to have nothing to do; the other tests look for 0 at that point.
    EXPECT_EQ(f.tree->children(), 1);
    EXPECT_TRUE(f.tree->errors().empty());
  }
}

// With kind 2 the info file has no version. With kind 0 it names A, from which a step exists, and
// the outcome is still the same: the file's version does not count as installed there.
TEST(AneAssetDownloading, WithoutFullAndWithoutAnInstalledVersionNothingIsDownloadedOrSent) {
  for (const lang::Int kind : {2, 0}) {
    SCOPED_TRACE(kind);
    Fixture f([kind](config::core::DevConfig& c) { c.assetReadKind = kind; });
    f.tree->putInfo(kind == 2 ? R"({"totalSize":10})" : R"({"version":"A"})");
    // Caught by hand instead of with EXPECT_THROW, because the code and the internal message are
    // checked too.
    try {
      f.tree->section().startDownloadAsset(result(lang::None, lang::Some(std::vector{step("A", "B", {at("ab")})})));
      FAIL() << "no error";
    } catch (const error::ClientError& e) {
      EXPECT_EQ(e.code(), 20100);
      EXPECT_EQ(e.internalMessage().get(), "Asset initial version not found");
    }
    // The context can be read because the extension was opened before the missing version was
    // found.
    EXPECT_EQ(listed(*f.context), Strings{"(not started)"});
    // This failure reaches the caller as an exception and is not sent as a section error as well.
    // The child and the context must still be cleaned up on the way out.
    EXPECT_TRUE(f.tree->errors().empty());
    EXPECT_EQ(f.tree->children(), 0);
    EXPECT_TRUE(f.context->disposed());
  }
}

// The info file moved on between the check's read and the download's: no
// full archive and no step on from the installed A. Nothing is fetched (nor
// room asked for), the record stays A, and the update ends complete.
TEST(AneAssetDownloading, WithoutFullAndWithoutAStepFromTheInstalledVersionItEndsAtOnceWithNothingFetched) {
  struct Case {
    const char* name;
    lang::Option<std::vector<AssetDiffInfo>> diff;
  };
  const std::vector<Case> cases{
      {"a diff that starts elsewhere", lang::Some(std::vector{step("B", "C", {at("bc")})})},
      {"an empty diff", lang::Some(std::vector<AssetDiffInfo>{})},
      {"no diff", lang::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.tree->putInfo(R"({"version":"A","totalSize":10})");
    f.tree->fs->putFile(kPartial, "partial");
    // With no free space at all, the storage rule would fail any update that reached it, so an
    // empty error list proves it was not applied.
    f.tree->fs->setFreeSpace(0);
    const auto pm = f.tree->section().startDownloadAsset(result(lang::None, c.diff));
    EXPECT_EQ(f.context->functions(), (Strings{"setMessageTexts", "setTimeout"}));
    // Compared as whole text: a rewritten record would carry "assetRecoveryInfo" and the answer's
    // total size of 1000.
    EXPECT_EQ(f.tree->info(), R"({"version":"A","totalSize":10})");
    EXPECT_TRUE(f.exists(kPartial));
    EXPECT_TRUE(f.tree->errors().empty());
    EXPECT_TRUE(pm->get_completed());
    EXPECT_DOUBLE_EQ(pm->rate(), 1.0);
    EXPECT_TRUE(f.context->disposed());
    EXPECT_EQ(f.tree->children(), 0);
    // Completion was reported without a frame; this one shows that no finishing step was left
    // booked to rewrite the record.
    f.frame();
    EXPECT_EQ(f.tree->info(), R"({"version":"A","totalSize":10})");
  }
}

// The room needed is the 524288000-byte reserve plus the growth over the installed size, and the
// free space must exceed it. A total of 1000 against 2000 installed adds nothing, so exactly
// 524288000 fails and one byte more passes. A total of 2500 adds 500, so 524288400 fails and
// 524288501, one byte over the sum, passes.
TEST(AneAssetDownloading, FreeSpaceFailsAtTheThresholdAndCountsOnlyTheReserveBelowTheInstalledSize) {
  struct Case {
    double total;
    std::int64_t free;
    bool starts;
  };
  // Installed 2000 bytes: a smaller content needs the reserve alone.
  for (const auto& c : {Case{1000, 524288000, false}, Case{1000, 524288001, true}, Case{2500, 524288400, false},
                        Case{2500, 524288501, true}}) {
    // The sum differs in each of the four cases, so it is enough to tell them apart in a failure
    // message.
    SCOPED_TRACE(c.total + static_cast<double>(c.free));
    Fixture f;
    f.tree->putInfo(R"({"version":"A","totalSize":2000})");
    f.tree->fs->setFreeSpace(c.free);
    f.tree->section().startDownloadAsset(
        result(lang::None, lang::Some(std::vector{step("A", "B", {at("ab")})}), c.total));
    EXPECT_EQ(listed(*f.context) != Strings{"(not started)"}, c.starts);
    if (!c.starts) {
      // ASSERT, not EXPECT, since the next line indexes the list and an empty one would be read
      // out of bounds.
      ASSERT_EQ(f.tree->errors().size(), 1u);
      EXPECT_TRUE(f.tree->errors()[0].kind.is<AssetDownloaderErrorKind::NoEnoughStorage>());
      EXPECT_EQ(f.tree->children(), 0);
      EXPECT_TRUE(f.context->disposed());
    }
  }
}

// In the looping case A leads to B and B back to A, so following the chain would not end by
// itself. Kind 0 covers the malformed values and kind 3 the insecure location; in each case the
// message has to contain the offending value.
TEST(AneAssetDownloading, ServerValuesAreRefusedBeforeTheNativeDownloaderIsAskedForAnything) {
  struct Case {
    const char* name;
    std::vector<AssetDiffInfo> diff;
    double total;
    std::size_t kind;  // index of the error kind
    const char* named;
  };
  const std::vector<Case> cases{
      {"looping chain", {step("A", "B", {at("ab")}), step("B", "A", {at("ba")})}, 1000, 0, "A"},
      {"size not positive", {step("A", "B", {at("ab", 0)})}, 1000, 0, "https://cdn.example/ab"},
      {"total size negative", {step("A", "B", {at("ab")})}, -1, 0, "-1"},
      {"insecure location", {step("A", "B", {{"http://cdn.example/ab", 10}})}, 1000, 3, "http://cdn.example/ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.tree->putInfo(R"({"version":"A"})");
    f.tree->section().startDownloadAsset(result(lang::None, lang::Some(c.diff), c.total));
    EXPECT_EQ(listed(*f.context), Strings{"(not started)"});
    ASSERT_EQ(f.tree->errors().size(), 1u);
    EXPECT_EQ(f.tree->errors()[0].kind.index(), c.kind);
    EXPECT_NE(f.tree->errors()[0].internalMessage.find(c.named), std::string::npos) << f.tree->errors()[0].internalMessage;
    EXPECT_EQ(f.tree->children(), 0);
  }
}

// The same kind of http location that the default configuration refuses is handed to the
// downloader once the API server is Localhost.
TEST(AneAssetDownloading, AnInsecureLocationPassesOutsideAStrictConfiguration) {
  Fixture f([](config::core::DevConfig& c) { c.apiServer = config::kind::ApiServerKind::Localhost{}; });
  f.tree->putInfo(R"({"version":"A"})");
  f.tree->section().startDownloadAsset(result(lang::None, lang::Some(std::vector{step("A", "B", {{"http://h/ab", 10}})})));
  EXPECT_EQ(listed(*f.context), Strings{"http://h/ab"});
}

// The rate is 0.99 times the transfer's ratio, so a ratio of 0.5 shows as 0.495. The last
// hundredth is left for the finishing step, and 1.0 appears only after "completed" and a frame.
TEST(AneAssetDownloading, ProgressFollowsTheTransferAndNeverDrops) {
  Fixture f;
  const auto pm = f.tree->section().startDownloadAsset(result(lang::Some(std::make_pair(std::string("F"), std::vector{at("f")})), lang::None));
  f.ratio = 0.5;
  f.status("progress");
  EXPECT_DOUBLE_EQ(pm->rate(), 0.99 * 0.5);
  f.ratio = 0.504;  // a rise of 0.005 or less is not counted
  f.status("progress");
  EXPECT_DOUBLE_EQ(pm->rate(), 0.99 * 0.5);
  // A falling ratio is dropped like a tiny rise: the highest counted value, 0.5, keeps the rate at
  // 0.495.
  f.ratio = 0.2;
  f.status("progress");
  EXPECT_DOUBLE_EQ(pm->rate(), 0.99 * 0.5);
  f.status("completed");
  f.frame();
  EXPECT_DOUBLE_EQ(pm->rate(), 1.0);
  EXPECT_TRUE(pm->get_completed());
}

TEST(AneAssetDownloading, CompletionRecordsTheVersionOneFrameLaterOnceTheApplicationIsActive) {
  Fixture f;
  f.tree->putInfo(R"({"version":"A","totalSize":10})");
  // Put there so that its removal by the finishing step can be seen.
  f.tree->fs->putFile(kPartial, "{}");
  f.tree->active = false;
  const auto pm = f.tree->section().startDownloadAsset(
      result(lang::None, lang::Some(std::vector{step("A", "B", {at("ab")})}), 4096));
  f.status("completed");
  EXPECT_EQ(f.tree->info(), R"({"version":"A","totalSize":10})");  // not before the next frame
  f.frame();
  EXPECT_EQ(f.tree->info(), R"({"version":"A","totalSize":10})");  // inactive: waiting
  EXPECT_EQ(f.tree->section().activatedDispatcher().size(), 1u);
  // A notification alone is not enough, because the active state is checked again. One listener
  // remains after each round, so waiting neither loses its place nor piles up listeners.
  for (int i = 0; i < 3; ++i) {
    f.tree->section().notifyActivated();  // still inactive
    f.frame();
    EXPECT_EQ(f.tree->section().activatedDispatcher().size(), 1u);
  }
  // The native side is not told to finish while the application is inactive, since the version is
  // not yet recorded.
  EXPECT_EQ(f.context->functions(), (Strings{"setMessageTexts", "setTimeout", "startDownload"}));
  f.tree->active = true;
  f.tree->section().notifyActivated();
  f.frame();
  // The record takes the version at the end of the chain and the server's total size of 4096, with
  // an empty recovery list.
  EXPECT_EQ(f.tree->info(), R"({"version":"B","assetRecoveryInfo":[],"totalSize":4096})");
  EXPECT_FALSE(f.exists(kPartial));
  EXPECT_EQ(f.context->functions(), (Strings{"setMessageTexts", "setTimeout", "startDownload", "finishDownload"}));
  EXPECT_TRUE(f.context->disposed());
  EXPECT_TRUE(f.tree->section().activatedDispatcher().empty());
  EXPECT_EQ(f.tree->children(), 0);
  EXPECT_DOUBLE_EQ(pm->rate(), 1.0);
}

// Both statuses are queued before the drain, so the error arrives when the finishing step is
// already booked but its frame has not run. The later frame must find the download ended and
// neither record B nor call "finishDownload".
TEST(AneAssetDownloading, AnErrorAfterCompletionEndsItAndTheScheduledFinishingDoesNothing) {
  Fixture f;
  f.tree->putInfo(R"({"version":"A"})");
  f.tree->section().startDownloadAsset(result(lang::None, lang::Some(std::vector{step("A", "B", {at("ab")})})));
  f.context->raiseStatus("completed", "");
  f.context->raiseStatus("error", "broken");
  f.tree->events->drain();
  f.frame();
  EXPECT_EQ(f.tree->info(), R"({"version":"A"})");
  ASSERT_EQ(f.tree->errors().size(), 1u);
  EXPECT_EQ(f.tree->errors()[0].kind, AssetDownloaderErrorKind(AssetDownloaderErrorKind::DownloadError{"broken"}));
  EXPECT_EQ(f.tree->children(), 0);
  EXPECT_EQ(f.context->functions(), (Strings{"setMessageTexts", "setTimeout", "startDownload"}));
}

// Each status code maps to its own error kind, which carries the status level as its detail, and
// to its own error code.
TEST(AneAssetDownloading, FailureStatusesSendTheirErrorsAndLeaveTheFilesAsTheyWere) {
  struct Case {
    const char* code;
    AssetDownloaderErrorKind kind;
    const char* errorCode;
  };
  const std::vector<Case> cases{{"error", AssetDownloaderErrorKind::DownloadError{"level 1"}, "U1002"},
                                {"ioError", AssetDownloaderErrorKind::IoError{"level 1"}, "AD0001"},
                                {"timeout", AssetDownloaderErrorKind::TimeoutError{"level 1"}, "AD0002"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Fixture f;
    f.tree->putInfo(R"({"version":"A"})");
    f.tree->fs->putFile(kPartial, "partial");
    const auto pm =
        f.tree->section().startDownloadAsset(result(lang::None, lang::Some(std::vector{step("A", "B", {at("ab")})})));
    f.status(c.code, "level 1");
    ASSERT_EQ(f.tree->errors().size(), 1u);
    EXPECT_EQ(f.tree->errors()[0].kind, c.kind);
    EXPECT_EQ(f.tree->errors()[0].getErrorCode(), c.errorCode);
    EXPECT_EQ(f.tree->info(), R"({"version":"A"})");
    // The partial record outlives a failure so that a later run can resume from it.
    EXPECT_TRUE(f.exists(kPartial));
    EXPECT_FALSE(pm->get_completed());
    EXPECT_TRUE(f.context->disposed());
    EXPECT_EQ(f.tree->children(), 0);
  }
}

TEST(AneAssetDownloading, CancelExitsTheApplicationWithoutRecording) {
  Fixture f;
  f.tree->putInfo(R"({"version":"A"})");
  f.tree->section().startDownloadAsset(result(lang::None, lang::Some(std::vector{step("A", "B", {at("ab")})})));
  f.status("cancel");
  // The tree counts the exit request instead of ending the test process. A cancel is the user's
  // choice, so it sends no error.
  EXPECT_EQ(f.tree->exits, 1);
  EXPECT_EQ(f.tree->info(), R"({"version":"A"})");
  EXPECT_TRUE(f.tree->errors().empty());
}

TEST(AneAssetDownloading, AStopBetweenCompletionAndTheRecordLeavesTheOldVersionSoTheChainIsOfferedAgain) {
  Fixture f;
  f.tree->putInfo(R"({"version":"A"})");
  f.tree->section().startDownloadAsset(result(lang::None, lang::Some(std::vector{step("A", "B", {at("ab")})})));
  f.status("completed");
  // The version is written by the finishing step, not on "completed", so disposal in between must
  // leave A; the frame after it shows that the booked step no longer acts.
  f.tree->dispose();  // the process goes before the next frame
  f.frame();
  EXPECT_EQ(f.tree->info(), R"({"version":"A"})");
  EXPECT_TRUE(f.context->disposed());
  // The next start asks from the old version, so the server offers the chain again.
  DownloaderTree next;
  // A second tree seeded with the first one's info file stands for the next launch.
  next.putInfo(f.tree->info());
  next.section().startCheckAssetDownload([](const AssetCheckResult&) {});
  ASSERT_EQ(next.remote->paths.size(), 1u);
  EXPECT_EQ(next.remote->paths[0].version, lang::Option<AssetVersion>(lang::Some(AssetVersion{"A"})));
}

// No status has arrived here: the transfer is still running when the section goes, and the context
// must not outlast it in use.
TEST(AneAssetDownloading, LeavingWithTheSectionDisposesTheContext) {
  Fixture f;
  f.tree->putInfo(R"({"version":"A"})");
  f.tree->section().startDownloadAsset(result(lang::None, lang::Some(std::vector{step("A", "B", {at("ab")})})));
  f.tree->dispose();
  EXPECT_TRUE(f.context->disposed());
}

}  // namespace
}  // namespace vavuzav::context::assetDownloader
