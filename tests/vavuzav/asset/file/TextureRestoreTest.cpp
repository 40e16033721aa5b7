// Textures: a PNG upload waits for a valid render context, a compressed
// upload waits only while the context is disposed, and a texture read from
// a file comes back after a simulated loss of the context, read afresh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/PngEncoder.hpp"
#include "platform/display/RenderContext.hpp"
#include "platform/display/Texture.hpp"
#include "vavuzav/asset/file/BitmapTextureRestoreHandler.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/file/RawDeflate.hpp"
#include "vavuzav/asset/file/ReadPngTextureFileHandler.hpp"
#include "vavuzav/asset/file/support/AssetTreeFixture.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using jp::tenu::util::Delay;
using platform::display::Bitmap;
using platform::display::RenderContext;
using platform::display::Texture;
using vztest::assetfile::AssetTreeFixture;
using vztest::assetfile::Content;
using vztest::assetfile::Kind;
using vztest::assetfile::Place;
using vztest::assetfile::ReaderSetup;

Bitmap picture(std::uint32_t base) {
  auto b = Bitmap::make(2, 2, false);
  for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = 0xFF000000u | (base + static_cast<std::uint32_t>(i));
  return b;
}

struct Textures : ::testing::Test {
  void SetUp() override { Delay::resetForTesting(); }
  void TearDown() override {
    RenderContext::setValid(true);
    RenderContext::setDisposed(false);
    Delay::resetForTesting();
  }
  void putPng(ReaderSetup& s, const std::string& path, const Bitmap& b) {
    AssetTreeFixture tree(*s.fs);
    tree.add(Content{path, ".png", Kind::Media, Place::Upload, {}, platform::display::PngEncoder::encode(b)});
  }
};

TEST_F(Textures, PngUploadWaitsEveryTwoFramesForAValidContext) {
  // Read while the context is valid: one texture, at the reader's scale,
  // without mip maps and without the framework's own restore.
  ReaderSetup s(2, vztest::assetfile::ImageScale::Small);
  AssetTreeFixture tree(*s.fs, "production", true);
  tree.add(Content{"character/c1/ui/face", ".png", Kind::Media, Place::Upload, {},
                   platform::display::PngEncoder::encode(picture(0x10))});
  auto reader = s.make();
  std::vector<std::shared_ptr<Texture>> got;
  reader->readTextureFile("character/c1/ui/face", [&](std::shared_ptr<Texture> t) { got.push_back(t); });
  s.events->drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(*got[0]->pixels(), picture(0x10));
  EXPECT_EQ(got[0]->scale(), 0.7);
  EXPECT_FALSE(got[0]->mipMaps());
  EXPECT_FALSE(got[0]->hasRestoreCallback());
  // Pixels decoded while the context is lost: uploaded at the first retry
  // after it is valid again (every second frame step), once.
  auto handler = std::make_shared<vavuzav::asset::file::ReadPngTextureFileHandler>(
      *s.events, 1.0, "ui/button", [&](std::shared_ptr<Texture> t) { got.push_back(t); });
  RenderContext::setValid(false);
  handler->uploadPng(picture(0x50));
  for (int frame = 0; frame < 5; ++frame) Delay::step();
  EXPECT_EQ(got.size(), 1u);
  RenderContext::setValid(true);
  Delay::step();
  Delay::step();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(*got[1]->pixels(), picture(0x50));
  for (int frame = 0; frame < 4; ++frame) Delay::step();
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(Textures, CompressedUploadKeepsItsDataOpaqueAndTheFrameworksRestore) {
  ReaderSetup s(2);
  auto reader = s.make();
  const std::string path = "character/c1/ui/skill_cutin_1";
  ASSERT_EQ(reader->determineImageFileExtension(path), ".atf.deflate");
  const vztest::assetfile::Bytes atf{'A', 'T', 'F', 0, 1, 2, 3};
  s.fs->putFile(reader->resolveFiles(path, ".atf.deflate")[0], vavuzav::asset::file::RawDeflate::deflate(atf));
  std::vector<std::shared_ptr<Texture>> got;
  RenderContext::setValid(false);  // not valid, but not disposed: the upload goes on
  reader->readTextureFile(path, [&](std::shared_ptr<Texture> t) { got.push_back(t); });
  s.events->drain();
  RenderContext::setValid(true);
  Delay::step();
  s.events->drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0]->compressed());
  EXPECT_TRUE(got[0]->uploaded());
  EXPECT_EQ(got[0]->scale(), 1.0);
  EXPECT_TRUE(got[0]->hasRestoreCallback());
  // While the context reports itself disposed, the upload waits.
  reader->clearExistsCashe();
  RenderContext::setDisposed(true);
  reader->readTextureFile(path, [&](std::shared_ptr<Texture> t) { got.push_back(t); });
  s.events->drain();
  Delay::step();
  Delay::step();
  s.events->drain();
  EXPECT_EQ(got.size(), 1u);
  RenderContext::setDisposed(false);
  Delay::step();
  Delay::step();
  s.events->drain();
  EXPECT_EQ(got.size(), 2u);
}

// A compressed texture is restored from its own file, read afresh, never
// from a PNG of its path (there is none); the upload waits only while the
// context reports itself disposed.
TEST_F(Textures, ACompressedTextureComesBackFromItsOwnFile) {
  ReaderSetup s(2);
  auto reader = s.make();
  const std::string path = "character/c1/ui/skill_cutin_1";
  ASSERT_EQ(reader->determineImageFileExtension(path), ".atf.deflate");
  const std::string file = reader->resolveFiles(path, ".atf.deflate")[0];
  s.fs->putFile(file, vavuzav::asset::file::RawDeflate::deflate(vztest::assetfile::Bytes{'A', 'T', 'F', 1}));
  std::shared_ptr<Texture> texture;
  reader->readTextureFile(path, [&](std::shared_ptr<Texture> t) { texture = t; });
  s.events->drain();
  ASSERT_TRUE(texture);
  std::vector<std::string> log;
  vavuzav::asset::file::BitmapTextureRestoreHandler::install(
      reader, path, texture, [&](const std::string& p, auto&) { log.push_back("start " + p); },
      [&](const std::string& p, auto&) { log.push_back("complete " + p); });
  const vztest::assetfile::Bytes changed{'A', 'T', 'F', 2, 3};
  s.fs->putFile(file, vavuzav::asset::file::RawDeflate::deflate(changed));
  Texture::loseContext();
  EXPECT_FALSE(texture->uploaded());
  Texture::recreateContext();
  RenderContext::setDisposed(true);
  s.events->drain();
  Delay::step();
  Delay::step();
  EXPECT_EQ(log, std::vector<std::string>{"start " + path});
  RenderContext::setDisposed(false);
  Delay::step();
  Delay::step();
  EXPECT_EQ(log, (std::vector<std::string>{"start " + path, "complete " + path}));
  EXPECT_TRUE(texture->uploaded());
  EXPECT_EQ(texture->compressedData(), changed);
  EXPECT_TRUE(s.hook->entrance->sent.empty());  // no missing PNG reported
}

// A PNG that no longer decodes ends the restore with the decoder's error.
TEST_F(Textures, ARestoreFromAnUndecodablePngEndsWithTheDecodersError) {
  ReaderSetup s(2);
  putPng(s, "ui/panel", picture(0x20));
  auto reader = s.make();
  std::shared_ptr<Texture> texture;
  reader->readTextureFile("ui/panel", [&](std::shared_ptr<Texture> t) { texture = t; });
  s.events->drain();
  ASSERT_TRUE(texture);
  vavuzav::asset::file::BitmapTextureRestoreHandler::install(reader, "ui/panel", texture, nullptr,
                                                              [](const std::string&, auto&) { ADD_FAILURE(); });
  // Half of a PNG, disguised as the packaged files are: it is read and
  // undisguised, and then does not decode.
  auto cut = platform::display::PngEncoder::encode(picture(0x30));
  cut.resize(cut.size() / 2);
  AssetTreeFixture tree(*s.fs);
  tree.add(Content{"ui/panel", ".png", Kind::Media, Place::Upload, {}, cut});
  Texture::loseContext();
  Texture::recreateContext();
  try {
    s.events->drain();
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), vavuzav::asset::file::FileReader::kUndecodableImage);
  }
}

TEST_F(Textures, ATextureComesBackAfterTheContextIsLostReadAfresh) {
  ReaderSetup s(2);
  putPng(s, "ui/panel", picture(0x20));
  auto reader = s.make();
  std::shared_ptr<Texture> texture;
  reader->readTextureFile("ui/panel", [&](std::shared_ptr<Texture> t) { texture = t; });
  s.events->drain();
  ASSERT_TRUE(texture);
  std::vector<std::string> log;
  auto handler = vavuzav::asset::file::BitmapTextureRestoreHandler::install(
      reader, "ui/panel", texture, [&](const std::string& p, auto&) { log.push_back("start " + p); },
      [&](const std::string& p, auto&) { log.push_back("complete " + p); });
  // The file changes on disk: each restore reads it again.
  putPng(s, "ui/panel", picture(0x30));
  Texture::loseContext();
  EXPECT_FALSE(texture->pixels().has_value());
  Texture::recreateContext();
  EXPECT_EQ(log, std::vector<std::string>{"start ui/panel"});
  // The context is lost again before the pixels are ready: the upload waits.
  RenderContext::setValid(false);
  s.events->drain();
  Delay::step();
  Delay::step();
  EXPECT_EQ(log.size(), 1u);
  RenderContext::setValid(true);
  Delay::step();
  s.events->drain();
  EXPECT_EQ(log, (std::vector<std::string>{"start ui/panel", "complete ui/panel"}));
  ASSERT_TRUE(texture->pixels().has_value());
  EXPECT_EQ(*texture->pixels(), picture(0x30));
  EXPECT_EQ(texture->scale(), 1.0);
  // A second loss restores again, from the file as it is then.
  putPng(s, "ui/panel", picture(0x40));
  Texture::loseContext();
  Texture::recreateContext();
  s.events->drain();
  EXPECT_EQ(*texture->pixels(), picture(0x40));
  EXPECT_EQ(log.size(), 4u);
  // A file gone by then takes the missing-file path and never completes.
  s.fs->deleteFile(reader->resolveFiles("ui/panel", ".png")[0]);
  reader->clearExistsCashe();
  Texture::loseContext();
  EXPECT_NO_THROW(Texture::recreateContext());  // reported by input (kind 2, check on)
  s.events->drain();
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(s.hook->entrance->count(), 1u);
}

}  // namespace
