// Frames of trimmed images: the row's stored offset turned into the full
// image's bounds, nothing without the table or the row, and the table
// taken once when the repository is made.
#include <gtest/gtest.h>

#include "vavuzav/asset/logic/MasterTableClasses.hpp"
#include "vavuzav/asset/view/support/ViewCacheFixture.hpp"
#include "vavuzav/common/data/trimmedImage/TrimmedImageRepository.hpp"
#include "vavuzav/common/data/trimmedImage/TrimmedImageTables.hpp"

namespace {

using platform::display::Bounds;
using vavuzav::common::data::trimmedImage::TrimmedImageRepository;
using vavuzav::common::data::trimmedImage::TrimmedImageTable;

TEST(TrimmedImageRepository, FramesComeFromTheTableTakenWhenMade) {
  vztest::viewcache::TrimmedAssets assets;
  const TrimmedImageRepository before(assets);
  assets.putTrimmed({{"ui/trim", {10, 20, 300, 400.5}}, {"ui/back", {-3, 0, 8, 8}}});
  const TrimmedImageRepository repo(assets);
  EXPECT_EQ(repo.getFrameRectangle("ui/trim"), (Bounds{-10, -20, 300, 400.5}));
  EXPECT_EQ(repo.getFrameRectangle("ui/back"), (Bounds{3, 0, 8, 8}));
  EXPECT_EQ(repo.getFrameRectangle("ui/none"), std::nullopt);
  EXPECT_EQ(before.getFrameRectangle("ui/trim"), std::nullopt);
  // The catalogue knows the table, so the logic layer loads it by name.
  EXPECT_TRUE(vavuzav::asset::logic::MasterTableClasses::find(TrimmedImageTable::kTypeName).has_value());
}

}  // namespace
