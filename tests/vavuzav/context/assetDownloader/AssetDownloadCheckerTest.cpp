#include "vavuzav/context/assetDownloader/AssetDownloadChecker.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/context/assetDownloader/AssetDiffChain.hpp"
#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"

namespace vavuzav::context::assetDownloader {
namespace {

using ::vavuzav::remote::asset::AssetDiffInfo;
using ::vavuzav::remote::asset::AssetLocationInfo;
using ::vavuzav::remote::asset::AssetVersion;
using ::vavuzav::remote::asset::getPath::AssetGetPathResponse;
using ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse;
using vztest::downloader::DownloaderTree;

lang::Option<AssetVersion> v(const std::string& s) { return lang::Some(AssetVersion{s}); }

AssetDiffInfo checkerStep(const std::string& from, const std::string& to) {
  return AssetDiffInfo{{AssetLocationInfo{from + to + ".zip", 1}}, AssetVersion{from}, AssetVersion{to}};
}

AssetGetPathResponse answer(lang::Option<std::string> full, lang::Option<std::vector<AssetDiffInfo>> diff) {
  AssetGetPathResponse r;
  if (full.isSome()) r.full = lang::Some(registry::generated::RecArchiveVersion{{}, AssetVersion{full.get()}});
  r.diff = std::move(diff);
  return r;
}

struct CheckRun {
  std::vector<AssetCheckResult> results;
  DownloaderTree t;
  void start() {
    t.section().startCheckAssetDownload([this](const AssetCheckResult& r) { results.push_back(r); });
  }
};

// The decision table with the walk's cases: what the path request carries,
// which version the information is asked for, and what the caller gets.
TEST(AssetDownloadChecker, TheDecisionTableAndTheWalk) {
  using Diff = std::vector<AssetDiffInfo>;
  struct Case {
    std::string name;
    lang::Option<std::string> info;  // the info file, none: no file
    lang::Option<std::string> full;
    lang::Option<Diff> diff;
    lang::Option<AssetVersion> asked;  // the path request's version
    lang::Option<AssetVersion> target;  // none: no version information asked
  };
  const auto A = lang::Some(std::string(R"({"version":"A"})"));
  const lang::Option<std::string> none;
  const std::vector<Case> cases = {
      {"chain", A, none, lang::Some(Diff{checkerStep("A", "B"), checkerStep("B", "C")}), v("A"), v("C")},
      {"out of order", A, none, lang::Some(Diff{checkerStep("B", "C"), checkerStep("A", "B")}), v("A"), v("C")},
      // No step leads on from the installed A and no full archive is
      // offered: nothing to download (not A once more on every start).
      {"no step from A", A, none, lang::Some(Diff{checkerStep("B", "C")}), v("A"), lang::None},
      {"empty list", A, none, lang::Some(Diff{}), v("A"), lang::None},
      {"full, no step from it", A, lang::Some(std::string("F")), lang::Some(Diff{checkerStep("A", "B")}), v("A"), v("F")},
      {"the later step counts", A, none, lang::Some(Diff{checkerStep("A", "B"), checkerStep("A", "X"), checkerStep("X", "Y")}), v("A"),
       v("Y")},
      {"full then diff", A, lang::Some(std::string("F")), lang::Some(Diff{checkerStep("F", "G")}), v("A"), v("G")},
      {"full alone, no file", none, lang::Some(std::string("F")), lang::None, lang::None, v("F")},
      {"null version", lang::Some(std::string(R"({"version":null})")), lang::Some(std::string("F")), lang::None,
       lang::None, v("F")},
      {"neither, no file", none, none, lang::None, lang::None, lang::None},
      {"neither, installed", A, none, lang::None, v("A"), lang::None},
  };
  for (const auto& c : cases) {
    CheckRun r;
    if (c.info.isSome()) r.t.putInfo(c.info.get());
    r.start();
    // The first request is on its way before the call returns.
    ASSERT_EQ(r.t.remote->paths.size(), 1u) << c.name;
    EXPECT_EQ(r.t.remote->paths[0].version, c.asked) << c.name;
    EXPECT_EQ(r.t.children(), 1) << c.name;
    const auto path = answer(c.full, c.diff);
    r.t.remote->answerPath(path);
    if (c.target.isNone()) {
      EXPECT_TRUE(r.t.remote->infos.empty()) << c.name;
      ASSERT_EQ(r.results.size(), 1u) << c.name;
      EXPECT_TRUE(r.results[0].is<AssetCheckResult::NoNeedToDownload>()) << c.name;
    } else {
      ASSERT_EQ(r.t.remote->infos.size(), 1u) << c.name;
      EXPECT_EQ(r.t.remote->infos[0].version, c.target) << c.name;
      EXPECT_TRUE(r.results.empty()) << c.name;
      const AssetVersionInfoResponse info{"https://cdn.example/", "files", 123.0};
      r.t.remote->answerInfo(info);
      ASSERT_EQ(r.results.size(), 1u) << c.name;
      const auto* need = r.results[0].getIf<AssetCheckResult::NeedToDownload>();
      ASSERT_NE(need, nullptr) << c.name;
      EXPECT_EQ(need->value.assetGetPathResponse, path) << c.name;
      EXPECT_EQ(need->value.assetVersionInfoResponse, info) << c.name;
    }
    EXPECT_EQ(r.t.children(), 0) << c.name;
    EXPECT_TRUE(r.t.errors().empty()) << c.name;
  }
}

// A client with nothing installed cannot start from differences; a chain
// that leads back where it has been would never end. Both are refused,
// and the caller is never called.
TEST(AssetDownloadChecker, UnusableAnswersAreRefusedWithoutCallingTheCaller) {
  using Diff = std::vector<AssetDiffInfo>;
  struct Case {
    lang::Option<std::string> info;
    lang::Option<std::string> full;
    Diff diff;
    std::string detail;
  };
  const auto A = lang::Some(std::string(R"({"version":"A"})"));
  const std::vector<Case> cases = {
      {lang::None, lang::None, Diff{checkerStep("A", "B")}, "応答にFull Assetが存在しませんでした。"},
      {lang::Some(std::string("{broken")), lang::None, Diff{}, "応答にFull Assetが存在しませんでした。"},
      {A, lang::None, Diff{checkerStep("A", "B"), checkerStep("B", "A")}, "応答の差分Assetが循環しています: A"},
      {A, lang::None, Diff{checkerStep("A", "A")}, "応答の差分Assetが循環しています: A"},
      {A, lang::Some(std::string("F")), Diff{checkerStep("F", "G"), checkerStep("G", "H"), checkerStep("H", "G")},
       "応答の差分Assetが循環しています: G"},
  };
  for (const auto& c : cases) {
    CheckRun r;
    if (c.info.isSome()) r.t.putInfo(c.info.get());
    r.start();
    r.t.remote->answerPath(answer(c.full, lang::Some(c.diff)));
    EXPECT_TRUE(r.results.empty()) << c.detail;
    EXPECT_TRUE(r.t.remote->infos.empty()) << c.detail;
    const auto errors = r.t.errors();
    ASSERT_EQ(errors.size(), 1u) << c.detail;
    ASSERT_TRUE(errors[0].kind.is<AssetDownloaderErrorKind::ResponseError>());
    EXPECT_EQ(errors[0].internalMessage, c.detail);
    EXPECT_EQ(errors[0].getErrorCode(), "U1000");
    EXPECT_EQ(r.t.children(), 0);
  }
}

// Two checks run side by side, each with its own answers; a check whose
// section is gone ignores a late answer.
TEST(AssetDownloadChecker, ChecksAreIndependentAndALateAnswerFindsNothing) {
  CheckRun r;
  r.t.putInfo(R"({"version":"A"})");
  r.start();
  r.start();
  EXPECT_EQ(r.t.children(), 2);
  r.t.remote->answerPath(answer(lang::None, lang::None));
  EXPECT_EQ(r.t.children(), 1);
  r.t.remote->answerPath(answer(lang::Some(std::string("F")), lang::None));
  EXPECT_EQ(r.t.children(), 1);
  ASSERT_EQ(r.results.size(), 1u);
  r.t.dispose();
  r.t.remote->answerInfo(AssetVersionInfoResponse{});
  EXPECT_EQ(r.results.size(), 1u);
}

// The walk the archive download shares: the steps taken, in order.
TEST(AssetDiffChain, GivesTheStepsTakenAndWhereALoopCloses) {
  const std::vector<AssetDiffInfo> diff = {checkerStep("B", "C"), checkerStep("A", "B"), checkerStep("A", "X"), checkerStep("X", "Y")};
  const auto w = AssetDiffChain::walk(AssetVersion{"A"}, diff);
  EXPECT_EQ(w.end, AssetVersion{"Y"});
  EXPECT_EQ(w.steps, (std::vector<std::size_t>{2, 3}));
  EXPECT_TRUE(w.repeated.isNone());
  const auto loop = AssetDiffChain::walk(AssetVersion{"A"}, {checkerStep("A", "B"), checkerStep("B", "C"), checkerStep("C", "B")});
  EXPECT_EQ(loop.steps, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(loop.repeated, v("B"));
}

}  // namespace
}  // namespace vavuzav::context::assetDownloader
