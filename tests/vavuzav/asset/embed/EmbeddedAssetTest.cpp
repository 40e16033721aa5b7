// Embedded assets: the class name a path is looked up by, and lookups that
// find a compiled file or none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/asset/embed/EmbeddedAsset.hpp"
#include "vavuzav/asset/embed/EmbeddedAssetTools.hpp"

namespace {

using vavuzav::asset::embed::EmbeddedAsset;
using vavuzav::asset::embed::EmbeddedAssetTable;
using vavuzav::asset::embed::EmbeddedAssetTools;

// Each path is split into directories and a file name, then joined into a dotted class name. A
// segment that begins with a digit gets "x_" in front, so "2d" becomes "x_2d" while "a9" stays,
// and each dot of the file name becomes "__": "x.ui.json" gives "x__ui__json".
TEST(EmbeddedAsset, PathsNameTheirClass) {
  struct Case {
    const char* path;
    std::vector<std::string> dir;
    const char* fileName;
    const char* fullName;
  };
  for (const Case& c : std::vector<Case>{
           {"d1/2d/f.png", {"d1", "2d"}, "f.png", "vavuzav.asset.embed.d1.x_2d.f__png"},
           {"/d1//2d///f.png", {"d1", "2d"}, "f.png", "vavuzav.asset.embed.d1.x_2d.f__png"},
           {"a9/b/x.ui.json", {"a9", "b"}, "x.ui.json", "vavuzav.asset.embed.a9.b.x__ui__json"},
           {"top.txt", {}, "top.txt", "vavuzav.asset.embed.top__txt"},
       }) {
    const auto split = EmbeddedAssetTools::toPath(c.path);
    EXPECT_EQ(split.dir, c.dir) << c.path;
    EXPECT_EQ(split.fileName, c.fileName) << c.path;
    EXPECT_EQ(EmbeddedAssetTools::toFullName(split), c.fullName) << c.path;
  }
  EXPECT_EQ(EmbeddedAssetTools::normalizePath("//a///b"), "a/b");
  // The file path keeps the plain segment "2d"; the "x_" prefix belongs to class names alone.
  EXPECT_EQ(EmbeddedAssetTools::toAssetFilePath({{"d1", "2d"}, "f.png"}), "../../asset/production/intermediate/d1/2d/f.png");
}

TEST(EmbeddedAsset, LookupsFindACompiledFileOrNone) {
  static const std::uint8_t bytes[] = {1, 2, 3};
  const EmbeddedAssetTable::Entry entries[] = {{"vavuzav.asset.embed.ui.x_1.logo__png", bytes, 3}};
  const EmbeddedAssetTable table(entries);
  // Path and extension are turned into the key together: "/ui//1/logo" with ".png" gives
  // "ui.x_1.logo__png", the table's one entry.
  const auto found = EmbeddedAsset::resolve("/ui//1/logo", ".png", table);
  ASSERT_TRUE(found.isSome());
  EXPECT_EQ(std::vector<std::uint8_t>(found.get().begin(), found.get().end()), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(EmbeddedAsset::exists("ui/1/logo", ".png", table));
  EXPECT_FALSE(EmbeddedAsset::exists("ui/1/logo", ".jpg", table));
  // "x1" begins with a letter and gets no prefix, so it does not collide with the "x_1" made from
  // "1".
  EXPECT_TRUE(EmbeddedAsset::resolve("ui/x1/logo", ".png", table).isNone());
  // Nothing is compiled in yet.
  EXPECT_FALSE(EmbeddedAsset::exists("ui/1/logo", ".png"));
}

}  // namespace
