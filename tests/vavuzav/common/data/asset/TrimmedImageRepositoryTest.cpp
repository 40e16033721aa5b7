// Trimmed-image frames: the full image's bounds around the stored part,
// and nothing (never an error) without the table or the row.
#include "vavuzav/common/data/asset/TrimmedImageRepository.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"

namespace vavuzav::common::data::asset {
namespace {

TEST(TrimmedImageRepositoryTest, FramesOfStoredRowsAndNothingElse) {
  const auto assets = std::make_shared<vztest::AbilityAssets>();
  EXPECT_TRUE(TrimmedImageRepository(assets).getFrameRectangle("a.png").isNone());  // no table
  TrimmedImageValues v;
  v.x = 3;
  v.y = 5;
  v.width = 100;
  v.height = 80.5;
  std::vector<std::string> names{"#path"};
  for (const auto name : TrimmedImageValues::kFieldNames) names.emplace_back(name);
  assets->put<TrimmedImageTable>(
      vztest::csvSource<TrimmedImageValues>(names, std::vector<std::pair<std::vector<std::string>, TrimmedImageValues>>{
                                                       {{"image/a.png"}, v}}));
  const TrimmedImageRepository repository(assets);
  EXPECT_EQ(repository.getFrameRectangle("image/a.png"), lang::Some(geom::Rectangle{-3, -5, 100, 80.5}));
  EXPECT_TRUE(repository.getFrameRectangle("image/b.png").isNone());
}

}  // namespace
}  // namespace vavuzav::common::data::asset
