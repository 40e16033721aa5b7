/*
 * Supplies small contents, logic assets and a hand-driven event loop for tests that load view
 * assets. Contents are added first; the first reader() call finishes the tree, and make() builds
 * caches over that one reader, whose events move on as pump() runs. Static display and delay state
 * is reset at both ends of a fixture's life, so two fixtures alive at once would disturb each
 * other.
 */
#pragma once
// A view asset cache over a small asset tree read through the real file
// reader (intermediate tree, read kind 0): sheets with their ".atlas"
// records, images, a bitmap font (texture and character XML), rich text, a
// movie; and the logic assets with an optional trimmed-image table.
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/display/BitmapFontRegistry.hpp"
#include "platform/display/PngEncoder.hpp"
#include "platform/display/RenderContext.hpp"
#include "vavuzav/asset/file/support/AssetTreeFixture.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/asset/view/ViewAssetCache.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/asset/TrimmedImageTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vztest::viewcache {

using vavuzav::registry::ValueTree;
using vztest::assetfile::Content;
using vztest::assetfile::Kind;
using vztest::assetfile::Place;

// The logic assets a cache frames its trimmed images from.
class TrimmedAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  void putTrimmed(std::vector<std::pair<std::string, vavuzav::common::data::asset::TrimmedImageValues>> rows) {
    std::vector<std::pair<std::string, vavuzav::asset::master::MasterNode>> nodes;
    for (auto& [k, r] : rows) nodes.emplace_back(k, rowNode(r));
    tables.put<vavuzav::common::data::asset::TrimmedImageTable>(keyed(std::move(nodes)));
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    return tables.getMasterTable(table);
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTableMaybe(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    // Looks straight into the map so that a table never put answers null; getMasterTable leaves
    // that case to EnemyAssets.
    const auto it = tables.tables.find(std::string(table.name));
    return it == tables.tables.end() ? nullptr : it->second;
  }
  EnemyAssets tables;
};

inline ValueTree region(const std::string& n, double x, double y, double w, double h) {
  return ValueTree::object({{"n", ValueTree::text(n)},
                            {"x", ValueTree::number(x)},
                            {"y", ValueTree::number(y)},
                            {"w", ValueTree::number(w)},
                            {"h", ValueTree::number(h)}});
}

// A picture whose every pixel tells where it lies.
inline platform::display::Bitmap picture(int w, int h, std::uint32_t tag) {
  auto b = platform::display::Bitmap::make(w, h, true);
  for (int y = 0; y < h; ++y) {
    // The tag belongs in the high bits, since the position is or-ed into the low ones: with tag
    // 0x11000000 the pixel at x 3, y 2 holds 0x11000203. Positions stay distinct up to a width of
    // 256; beyond that x runs into the part that holds y.
    for (int x = 0; x < w; ++x) b.pixels[static_cast<std::size_t>(y * w + x)] = tag | static_cast<std::uint32_t>(y * 256 + x);
  }
  return b;
}

inline Content png(const std::string& path, int w, int h, std::uint32_t tag) {
  // The last two fields are the value tree and the raw bytes: media and text leave the tree empty,
  // data() leaves the bytes empty.
  return {path, ".png", Kind::Media, Place::Upload, {}, platform::display::PngEncoder::encode(picture(w, h, tag))};
}
inline Content data(const std::string& path, const std::string& extension, ValueTree tree) {
  return {path, extension, Kind::Data, Place::Upload, std::move(tree), {}};
}
inline Content text(const std::string& path, const std::string& extension, const std::string& body) {
  return {path, extension, Kind::Text, Place::Upload, {}, vztest::assetfile::bytesOf(body)};
}

// One glyph, "A" (id 65), cut from the 4x4 corner at 0,0, so the font's texture needs at least
// that size.
constexpr const char* kFontXml =
    "<font><info face=\"t\" size=\"8\"/><common lineHeight=\"8\"/><chars>"
    "<char id=\"65\" x=\"0\" y=\"0\" width=\"4\" height=\"4\" xadvance=\"5\"/></chars></font>";

struct ViewCacheFixture {
  ViewCacheFixture() {
    // This state is static, so whatever an earlier test left behind is cleared before the new one
    // starts.
    jp::tenu::util::Delay::resetForTesting();
    platform::display::RenderContext::setValid(true);
    platform::display::BitmapFontRegistry::clearForTesting();
  }
  ~ViewCacheFixture() {
    platform::display::BitmapFontRegistry::clearForTesting();
    jp::tenu::util::Delay::resetForTesting();
    // Set valid again because a test may have switched it off, and the next one would inherit
    // that.
    platform::display::RenderContext::setValid(true);
  }

  void add(const Content& c) { tree.add(c); }
  std::shared_ptr<vavuzav::asset::file::FileReader> reader() {
    // Made once and then shared, so every cache and container of a fixture reads through the same
    // reader.
    if (!reader_) {
      tree.finish();
      reader_ = setup.make();
    }
    return reader_;
  }
  std::shared_ptr<vavuzav::asset::view::ViewAssetCache> make(
      const vavuzav::asset::group::ViewAssetPaths& record,
      std::vector<std::shared_ptr<vavuzav::asset::view::ViewAssetCache>> globals = {}) {
    return vavuzav::asset::view::ViewAssetCache::create(reader(), record, std::move(globals), assets, clock);
  }
  // Runs file events and frames until nothing is left to do.
  void pump() {
    // Runs a fixed twenty rounds, files before frames, so a delayed call queued by a read can be
    // stepped in the same round. A longer chain of reads and delays needs another call.
    for (int i = 0; i < 20; ++i) {
      setup.events->drain();
      jp::tenu::util::Delay::step();
    }
  }

  // Declared before the tree, which is built on this setup's file system and must be destroyed
  // before it.
  vztest::assetfile::ReaderSetup setup{0};
  vztest::assetfile::AssetTreeFixture tree{*setup.fs};
  TrimmedAssets assets;
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();

 private:
  // Null until reader() is first called; as the last member it is released before the others.
  std::shared_ptr<vavuzav::asset::file::FileReader> reader_;
};

template <class F>
int codeOf(F&& f) {
  // Only ClientError is caught; other exceptions pass through to the test. Since 0 means nothing
  // was raised, an error whose code is 0 would look the same.
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return static_cast<int>(e.code());
  }
  return 0;
}

}  // namespace vztest::viewcache
