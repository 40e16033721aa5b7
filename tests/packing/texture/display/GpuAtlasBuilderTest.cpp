// Atlas building against the display stand-in, whose render texture keeps
// real pixels: every packed region must read back exactly its source image,
// upright or turned.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "lang/TextError.hpp"
#include "packing/core/RotatableRectangle.hpp"
#include "packing/texture/display/GpuAtlasBuilder.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace {

using packing::core::RotatableRectangle;
using packing::texture::display::GpuAtlasBuilder;
using platform::display::Bitmap;
using platform::display::Bounds;
using platform::display::DisplayNode;
using platform::display::Image;
using platform::display::RenderTexture;
using platform::display::Texture;

// Every pixel distinct, opaque, and telling which image it came from.
Bitmap pattern(int w, int h, std::uint32_t seed) {
  Bitmap b = Bitmap::make(w, h, true);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      b.pixels[static_cast<std::size_t>(y * w + x)] = 0xFF000000u | (seed << 16) | static_cast<std::uint32_t>(y << 8 | x);
    }
  }
  return b;
}

struct Resolver {
  std::map<std::string, Bitmap> sources;
  std::vector<std::tuple<std::string, int, int>> asked;
  std::vector<std::shared_ptr<Image>> made;

  void add(const std::string& name, int w, int h) {
    sources.emplace(name, pattern(w, h, static_cast<std::uint32_t>(sources.size() + 1)));
  }
  auto fn() {
    return [this](const std::string& name, std::int32_t w, std::int32_t h) -> std::shared_ptr<DisplayNode> {
      asked.emplace_back(name, w, h);
      auto image = std::make_shared<Image>(Texture::fromBitmapData(sources.at(name), false, false, 1));
      made.push_back(image);
      return image;
    };
  }
};

TEST(GpuAtlasBuilder, TurnedAndUprightImagesReadBackExactly) {
  Resolver r;
  r.add("a", 30, 10);
  r.add("b", 20, 20);
  r.add("c", 10, 30);
  GpuAtlasBuilder builder(r.fn(), 64, 64, 1);
  for (const auto& [name, bm] : r.sources) builder.addSubTexture(name, bm.width, bm.height);
  const auto atlas = builder.build();
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(builder.width(), 21);
  EXPECT_EQ(builder.height(), 51);
  EXPECT_EQ(atlas->texture()->width(), 21);
  EXPECT_EQ(atlas->texture()->height(), 51);
  // The resolver is asked at each image's own size, turned or not.
  std::map<std::string, std::pair<int, int>> asked;
  for (const auto& [name, w, h] : r.asked) asked[name] = {w, h};
  EXPECT_EQ(asked["a"], std::make_pair(30, 10));
  EXPECT_EQ(asked["c"], std::make_pair(10, 30));
  // a's region stands turned at its packed place.
  ASSERT_NE(atlas->getRegion("a"), nullptr);
  EXPECT_EQ(*atlas->getRegion("a"), (Bounds{11, 21, 10, 30}));
  EXPECT_TRUE(atlas->getRotation("a"));
  EXPECT_FALSE(atlas->getRotation("c"));
  for (const auto& [name, bm] : r.sources) {
    const auto tex = atlas->getTexture(name);
    ASSERT_NE(tex, nullptr) << name;
    EXPECT_EQ(tex->pointWidth(), bm.width) << name;
    EXPECT_EQ(tex->pointHeight(), bm.height) << name;
    EXPECT_EQ(tex->readPixels().pixels, bm.pixels) << name;
  }
  // The resolved images went with the image layer.
  for (const auto& image : r.made) EXPECT_TRUE(image->disposed());
}

TEST(GpuAtlasBuilder, HoldersStandTurnedAtTheirPlacesPlusOffsets) {
  Resolver r;
  r.add("a", 30, 10);
  r.add("s", 8, 8);
  // A render texture of its own, larger than the bounds: kept as it is.
  auto rt = std::make_shared<RenderTexture>(80, 80);
  GpuAtlasBuilder builder(r.fn(), 64, 64, 1, rt, 5, 7);
  builder.addSubTexture("a", 30, 10);
  builder.addSubTexture("s", 8, 8);
  auto& factory = builder.gpuFactory();
  // Look at the holders before they are drawn: initialise and set by hand.
  factory.initialize(64, 64);
  factory.setSubTexture("a", RotatableRectangle(11, 21, 10, 30, true));
  factory.setSubTexture("s", RotatableRectangle(2, 3, 8, 8, false));
  const auto& holders = factory.imageLayer()->children();
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0]->x, 11 + 10 + 5);
  EXPECT_EQ(holders[0]->y, 21 + 7);
  EXPECT_EQ(holders[0]->transformationMatrix(), (platform::display::Matrix2D{0, 1, -1, 0, 0, 0}));
  EXPECT_EQ(holders[1]->x, 2 + 5);
  EXPECT_EQ(holders[1]->y, 3 + 7);
  EXPECT_EQ(holders[1]->transformationMatrix(), platform::display::Matrix2D{});
  // Regions stay at the packed places; the drawings moved by the offsets.
  EXPECT_EQ(*factory.textureAtlas()->getRegion("a"), (Bounds{11, 21, 10, 30}));
  factory.createTextureAtlas();
  EXPECT_EQ(rt->width(), 80);
  const auto shifted = Texture::fromTexture(rt->texture(), Bounds{2 + 5, 3 + 7, 8, 8});
  EXPECT_EQ(shifted->readPixels().pixels, r.sources.at("s").pixels);
  const auto turned = Texture::fromTexture(rt->texture(), Bounds{11 + 5, 21 + 7, 10, 30}, std::nullopt, true);
  EXPECT_EQ(turned->readPixels().pixels, r.sources.at("a").pixels);
}

TEST(GpuAtlasBuilder, SecondBuildReusesRecordsAndTheFirstRenderTexture) {
  Resolver r;
  r.add("b", 20, 20);
  r.add("c", 10, 30);
  GpuAtlasBuilder builder(r.fn(), 64, 64, 1);
  builder.addSubTexture("b", 20, 20);
  const auto first = builder.build();
  const auto firstTexture = builder.gpuFactory().renderTexture();
  builder.addSubTexture("c", 10, 30);
  const auto second = builder.build();
  EXPECT_NE(first, second);
  EXPECT_EQ(builder.gpuFactory().renderTexture(), firstTexture);
  // The first texture was made at the first bounds and keeps that size.
  EXPECT_EQ(second->texture()->width(), 20);
  EXPECT_EQ(builder.width(), 20);
  EXPECT_EQ(builder.height(), 51);
  EXPECT_EQ(second->getTexture("b")->readPixels().pixels, r.sources.at("b").pixels);
  // c lies beyond the 20 × 20 texture: its region is kept as given and
  // reads clear, never past the base texture.
  EXPECT_EQ(*second->getRegion("c"), (Bounds{0, 21, 10, 30}));
  EXPECT_EQ(second->getTexture("c")->readPixels().pixels, Bitmap::make(10, 30, true).pixels);
  EXPECT_EQ(r.asked.size(), 3u);
}

TEST(GpuAtlasBuilder, PackerFailureDrawsNothingAndEmptyBuildMakesAOnePixelTexture) {
  Resolver r;
  r.add("big", 100, 100);
  GpuAtlasBuilder failing(r.fn(), 64, 64, 1);
  failing.addSubTexture("big", 100, 100);
  EXPECT_THROW(failing.build(), lang::TextError);
  EXPECT_EQ(failing.gpuFactory().renderTexture(), nullptr);
  EXPECT_TRUE(r.asked.empty());

  GpuAtlasBuilder empty(r.fn(), 64, 64, 1);
  const auto atlas = empty.build();
  EXPECT_TRUE(atlas->names().empty());
  EXPECT_EQ(atlas->texture()->width(), 1);
  EXPECT_EQ(atlas->texture()->height(), 1);
}

}  // namespace
