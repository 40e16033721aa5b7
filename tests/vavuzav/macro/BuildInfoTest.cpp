/*
 * Checks how BuildInfo reads a build's values. Tables built in the test fix the exact result for
 * present and for missing entries, while calls without a table read what was embedded in the
 * running build, so those are compared with their copies or checked for form alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/AppInfo.hpp"
#include "vavuzav/config/kind/ApiServerKindTools.hpp"
#include "vavuzav/macro/BuildInfo.hpp"

namespace {

using vavuzav::macro::BuildInfo;
using vavuzav::macro::BuildResources;

TEST(BuildInfo, ValuesAndTheRulesForMissingOnes) {
  const BuildResources full({
      {"BuildInfo.versionNumber", "2.3.4"},
      {"BuildInfo.versionPath", "v2_3"},
      {"BuildInfo.buildTime", "2024-01-02T03:04:05Z"},
      {"BuildInfo.build_uuid", "u-1"},
      {"BuildInfo.gitHash", "abc"},
      {"BuildInfo.reproduceAssetVersion", "77"},
  });
  EXPECT_EQ(BuildInfo::get_versionNumber(full), "2.3.4");
  // The stored path has no slash: "v2_3" comes back as "/v2_3" here, while the optional reader
  // below gives the raw text.
  EXPECT_EQ(BuildInfo::get_versionPath(full), "/v2_3");
  EXPECT_EQ(BuildInfo::getOptionalVersionPath(full), lang::Some(std::string("v2_3")));
  EXPECT_EQ(BuildInfo::get_buildTime(full), lang::Some(std::string("2024-01-02T03:04:05Z")));
  EXPECT_EQ(BuildInfo::get_build_uuid(full), lang::Some(std::string("u-1")));
  EXPECT_EQ(BuildInfo::get_gitHash(full), lang::Some(std::string("abc")));
  EXPECT_EQ(BuildInfo::get_reproduceAssetVersion(full), "77");

  // A build without a value: empty texts where the reader expects a text,
  // none where it expects an optional one; never a lone slash.
  const BuildResources none({});
  EXPECT_EQ(BuildInfo::get_versionNumber(none), "");
  EXPECT_EQ(BuildInfo::get_versionPath(none), "");
  EXPECT_TRUE(BuildInfo::getOptionalVersionPath(none).isNone());
  EXPECT_TRUE(BuildInfo::get_buildTime(none).isNone());
  EXPECT_TRUE(BuildInfo::get_build_uuid(none).isNone());
  EXPECT_TRUE(BuildInfo::get_gitHash(none).isNone());
  EXPECT_EQ(BuildInfo::get_reproduceAssetVersion(none), "");
  // A key that a filled table lacks gives none too, so absence is decided per key.
  EXPECT_TRUE(BuildInfo::getResourceString("BuildInfo.other", full).isNone());
}

TEST(BuildInfo, StartUpCopiesTheEmbeddedVersion) {
  // Both sides come from the running build, so a new version number needs no change here.
  EXPECT_EQ(vavuzav::AppInfo::VERSION, BuildInfo::get_versionNumber());
  EXPECT_EQ(vavuzav::config::kind::ApiServerKindTools::VERSION_PATH, BuildInfo::get_versionPath());
}

TEST(BuildInfo, EmbeddedIdsHaveTheirForm) {
  const auto uuid = BuildInfo::get_build_uuid();
  ASSERT_TRUE(uuid.isSome());
  ASSERT_EQ(uuid.get().size(), 36u);
  // The 36 characters are groups of 8, 4, 4, 4 and 12, which puts the hyphens at 8, 13, 18 and 23.
  for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(uuid.get()[i], '-');
  // A build may carry no hash; the checks inside are then skipped and the test still passes.
  if (const auto hash = BuildInfo::get_gitHash()) {
    const std::string& h = hash.get();
    // Without a hyphen find gives npos and substr keeps the whole text; with "-dirty" at the end
    // only the part before it is left.
    const std::string revision = h.substr(0, h.find('-'));
    EXPECT_EQ(revision.size(), 40u) << h;
    EXPECT_EQ(revision.find_first_not_of("0123456789abcdef"), std::string::npos) << h;
    EXPECT_TRUE(revision.size() == h.size() || h.substr(40) == "-dirty") << h;
  }
}

}  // namespace
