/*
 * Runs the recovery preparation through a whole downloader section, once for each stored info
 * text, and checks the list its handler receives. Each case builds its own DownloaderTree, so no
 * file or child carries over to the next.
 */
#include "vavuzav/context/assetDownloader/AssetRecoveryPreparer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/context/assetDownloader/support/DownloaderTree.hpp"

namespace vavuzav::context::assetDownloader {
namespace {

using vztest::downloader::DownloaderTree;

// The handler has the list before the call returns, the preparer has left,
// and the file is as it was.
TEST(AssetRecoveryPreparer, HandsOverTheStoredListAsReadOrAnEmptyOne) {
  const std::string one =
      R"({"assetRecoveryInfo":[{"version":"A","size":12,"location":"u/1.zip","hash":"ab"}],"version":"A"})";
  struct Case {
    lang::Int readKind;
    lang::Option<std::string> info;
    // Entries expected: a missing file, a null, absent or non-array list and unparsable text all
    // count as 0, as does read kind 1 with a good file.
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {2, lang::None, 0},
      {2, lang::Some(one), 1},
      {2, lang::Some(std::string(R"({"assetRecoveryInfo":null})")), 0},
      {2, lang::Some(std::string(R"({"version":"A"})")), 0},
      {2, lang::Some(std::string(R"({"assetRecoveryInfo":{"a":1}})")), 0},
      {2, lang::Some(std::string("[broken")), 0},
      {1, lang::Some(one), 0},
  };
  for (const auto& c : cases) {
    DownloaderTree t([&](config::core::DevConfig& config) { config.assetReadKind = c.readKind; });
    if (c.info.isSome()) t.putInfo(c.info.get());
    // Stays None until the handler runs, which tells a handler never called from one given an
    // empty list.
    lang::Option<std::vector<AssetRecoveryInfo>> got;
    t.section().prepareAssetRecovery([&](const std::vector<AssetRecoveryInfo>& list) { got = lang::Some(list); });
    ASSERT_TRUE(got.isSome()) << c.info.getOr("(none)");
    EXPECT_EQ(got.get().size(), c.count) << c.info.getOr("(none)");
    EXPECT_EQ(t.children(), 0);
    if (c.info.isSome()) {
      EXPECT_EQ(t.info(), c.info.get());
    }
    if (c.count == 1) {
      // The initializer's order differs from the JSON's: hash, location, size, version.
      EXPECT_EQ(got.get()[0], (AssetRecoveryInfo{"ab", "u/1.zip", 12, ::vavuzav::remote::asset::AssetVersion{"A"}}));
    }
  }
}

}  // namespace
}  // namespace vavuzav::context::assetDownloader
