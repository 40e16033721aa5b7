// Sub-textures, atlases and render textures of the display stand-in, read
// back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace {

using platform::display::Bitmap;
using platform::display::Bounds;
using platform::display::DisplayNode;
using platform::display::Image;
using platform::display::RenderTexture;
using platform::display::Texture;
using platform::display::TextureAtlas;

// 4 × 3, pixel (x, y) = 0xFF0000yx.
std::shared_ptr<Texture> grid() {
  Bitmap b = Bitmap::make(4, 3, true);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) b.pixels[static_cast<std::size_t>(y * 4 + x)] = 0xFF000000u | static_cast<std::uint32_t>(y << 4 | x);
  }
  return Texture::fromBitmapData(b, false, false, 1);
}

std::vector<std::uint32_t> px(std::initializer_list<std::uint32_t> yx) {
  std::vector<std::uint32_t> out;
  for (auto v : yx) out.push_back(0xFF000000u | v);
  return out;
}

TEST(SubTexture, RegionsReadUprightTurnedNestedAndClipped) {
  const auto base = grid();
  const auto upright = Texture::fromTexture(base, Bounds{1, 1, 2, 2});
  EXPECT_EQ(upright->readPixels().pixels, px({0x11, 0x12, 0x21, 0x22}));
  EXPECT_EQ(&upright->root(), base.get());
  // A turned region of 2 wide, 3 high holds an image of 3 × 2 whose top
  // row runs down the region's right edge.
  const auto turned = Texture::fromTexture(base, Bounds{0, 0, 2, 3}, std::nullopt, true);
  EXPECT_EQ(turned->pointWidth(), 3);
  EXPECT_EQ(turned->pointHeight(), 2);
  EXPECT_EQ(turned->readPixels().pixels, px({0x01, 0x11, 0x21, 0x00, 0x10, 0x20}));
  // A region of a region.
  const auto nested = Texture::fromTexture(upright, Bounds{1, 0, 1, 2});
  EXPECT_EQ(nested->readPixels().pixels, px({0x12, 0x22}));
  // Beyond the base: clear, never another pixel.
  const auto beyond = Texture::fromTexture(base, Bounds{3, 2, 2, 2});
  EXPECT_EQ(beyond->readPixels().pixels, (std::vector<std::uint32_t>{0xFF000023u, 0, 0, 0}));
  EXPECT_EQ(beyond->pixelAt(-1, 0), std::nullopt);
  // A frame gives the shown size; the scale modifier divides it.
  const auto framed = Texture::fromTexture(base, Bounds{0, 0, 2, 2}, Bounds{-1, -1, 5, 6});
  EXPECT_EQ(framed->pointWidth(), 5);
  EXPECT_EQ(framed->pointHeight(), 6);
  const auto halved = Texture::fromTexture(base, Bounds{0, 0, 2, 2}, std::nullopt, false, 2);
  EXPECT_EQ(halved->pointWidth(), 1);
}

TEST(SubTexture, AtlasRegionsKeepTheirFirstPlaceAndSortByCodeUnits) {
  TextureAtlas atlas(grid());
  atlas.addRegion("run_2", Bounds{0, 0, 1, 1});
  atlas.addRegion("run_10", Bounds{1, 0, 1, 1});
  atlas.addRegion("run_1", Bounds{2, 0, 1, 1});
  atlas.addRegion("run_2", Bounds{3, 0, 1, 1});
  EXPECT_EQ(atlas.names(), (std::vector<std::string>{"run_2", "run_10", "run_1"}));
  EXPECT_EQ(atlas.getNames("run_"), (std::vector<std::string>{"run_1", "run_10", "run_2"}));
  EXPECT_EQ(atlas.getTexture("run_2")->readPixels().pixels, px({0x03}));
  EXPECT_EQ(atlas.getTexture("none"), nullptr);
  atlas.removeRegion("run_10");
  EXPECT_EQ(atlas.getTextures("run_").size(), 2u);
}

TEST(SubTexture, DrawingCopiesFramedImagesAndKeepsPersistentContent) {
  RenderTexture rt(6, 6);
  // The region (1, 1, 2, 2) sits one point right and down inside its frame.
  auto image = std::make_shared<Image>(Texture::fromTexture(grid(), Bounds{1, 1, 2, 2}, Bounds{-1, -1, 4, 4}));
  image->x = 2;
  rt.draw(*image);
  const auto at = [&](int x, int y) { return rt.texture()->pixelAt(x, y).value_or(0xDEADu); };
  EXPECT_EQ(at(3, 1), 0xFF000011u);
  EXPECT_EQ(at(4, 2), 0xFF000022u);
  EXPECT_EQ(at(2, 1), 0u);
  // A second draw goes over the first.
  auto other = std::make_shared<Image>(Texture::fromTexture(grid(), Bounds{0, 0, 1, 1}));
  rt.draw(*other);
  EXPECT_EQ(at(0, 0), 0xFF000000u);
  EXPECT_EQ(at(3, 1), 0xFF000011u);
}

}  // namespace
