// The view asset cache over a real file reader: the two-phase group load
// and what each kind of content becomes, the lookups by entry state and by
// prefix, disposal, restore after a lost context, downloaded-texture sizes,
// packed atlases handed back, and the movie-holding cache.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "packing/texture/display/GpuAtlasBuilder.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapFontRegistry.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/XmlDisposal.hpp"
#include "vavuzav/asset/view/ViewAssetCacheContainsMovieAssets.hpp"
#include "vavuzav/asset/view/support/ViewCacheFixture.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/ui/richText/RichTextLayoutData.hpp"
#include "vavuzav/ui/richText/RichTextStyle.hpp"

namespace {

using platform::display::Bounds;
using platform::display::Texture;
using vavuzav::asset::group::ViewAssetPaths;
using vavuzav::asset::view::ViewAssetCache;
using vavuzav::asset::view::ViewAssetCacheContainsMovieAssets;
using vavuzav::registry::ValueTree;
using vztest::viewcache::codeOf;
using vztest::viewcache::data;
using vztest::viewcache::png;
using vztest::viewcache::region;
using vztest::viewcache::text;
using vztest::viewcache::ViewCacheFixture;

// Appends the extra fields after those the region already has and replaces none. The tree is taken
// by value, so the caller's own copy is left as it was.
ValueTree withFrame(ValueTree r, std::vector<std::pair<std::string, double>> extra) {
  for (auto& [k, v] : extra) r.asObject().emplace_back(k, ValueTree::number(v));
  return r;
}

// A group with one sheet "scene/home/sprite_sheet" of three regions, and
// everything else the record can list.
struct Group : ViewCacheFixture {
  // Only puts the files in place and fills the record; nothing is loaded until a test passes the
  // record to make.
  Group() {
    add(png("scene/home/sprite_sheet", 64, 64, 0x11000000u));
    // The three regions differ in their frames: the first has all four fields, the second lacks
    // fh, and the third has a width of zero. Only the first may end up with a frame.
    add(data("scene/home/sprite_sheet", ".atlas",
             ValueTree::array({withFrame(region("scene/home/button", 12.9, -3.5, 20.2, 10), {{"fx", -1}, {"fy", -2}, {"fw", 30}, {"fh", 14}}),
                               withFrame(region("scene/home/no_fh", 0, 20, 8, 8), {{"fx", 0}, {"fy", 0}, {"fw", 9}}),
                               withFrame(region("scene/home/zero_fw", 10, 20, 8, 8), {{"fx", 0}, {"fy", 0}, {"fw", 0}, {"fh", 9}})})));
    add(png("ui/plain", 4, 3, 0x22000000u));
    add(png("ui/trim", 6, 5, 0x33000000u));
    add(png("ui/face", 5, 5, 0x44000000u));
    add(png("font/digits", 8, 8, 0x55000000u));
    add(text("font/digits", ".xml", vztest::viewcache::kFontXml));
    add(text("text/notice", ".html", "<p>お知らせ</p>"));
    add(text("text/notice", ".css", "p { color: #fff }"));
    assets.putTrimmed({{"ui/trim", {10, 20, 300, 400}}});
    record.spriteSheet = {"scene/home/sprite_sheet"};
    // The second name has no file of its own. It is a region of the sheet, so it can only be
    // settled once the sheet is in.
    record.image = {"ui/plain", "scene/home/button", "ui/trim"};
    record.bitmapFont = {"font/digits"};
    record.html = {"text/notice"};
    record.css = {"text/notice"};
    record.characters.set("060/ui/face", {"ui/face", 0.6, "trilinear"});
    // This maker hands over its texture before it returns, so the label needs no read.
    record.dynamicTexture.set("dyn/label", [](const std::string&, auto loaded) { loaded(Texture::empty(2, 2)); });
    // The middle name has neither a file nor an image entry, which lets the test see that it is
    // dropped from the packing targets.
    record.packingImage = {"ui/trim", "ui/missing", "ui/plain"};
    record.packingSpriteSheet = {"scene/home/sprite_sheet"};
  }
  // Declared after the constructor but built before its body runs, so the body can fill it.
  ViewAssetPaths record;
};

TEST(ViewAssetCacheLoading, AGroupLoadsEveryKindIntoItsMaps) {
  Group g;
  auto cache = g.make(g.record);
  // Key 0 weighs the sheet, key 1 three images, a font, HTML and CSS.
  EXPECT_DOUBLE_EQ(cache->progressManager()->totalWeight(), 1 + 6);
  EXPECT_FALSE(cache->existsImage("ui/plain"));  // phase 2 waits for the sheets
  g.pump();
  EXPECT_TRUE(cache->progressManager()->get_completed());

  // Regions cut toward zero; a frame only with all four and positive sizes.
  auto atlas = cache->getTextureAtlas("scene/home/sprite_sheet");
  ASSERT_NE(atlas, nullptr);
  // The y of -3.5 shows the direction of the cut: toward zero it gives -3, where rounding down
  // would give -4.
  EXPECT_EQ(*atlas->getRegion("scene/home/button"), (Bounds{12, -3, 20, 10}));
  EXPECT_EQ(atlas->getFrame("scene/home/button"), (Bounds{-1, -2, 30, 14}));
  EXPECT_EQ(atlas->getFrame("scene/home/no_fh"), std::nullopt);
  EXPECT_EQ(atlas->getFrame("scene/home/zero_fw"), std::nullopt);
  // The whole sheet can also be looked up as a plain texture under its own path.
  EXPECT_EQ(cache->getTexture("scene/home/sprite_sheet"), atlas->texture());

  // An image naming a region is that region: no entry, no file read.
  EXPECT_FALSE(cache->existsImage("scene/home/button"));
  EXPECT_TRUE(cache->hasTexture("scene/home/button"));
  EXPECT_EQ(cache->getTexture("scene/home/button")->region(), (Bounds{12, -3, 20, 10}));

  // A trimmed image is found as its framed sub-texture; the file's texture stays.
  auto trimmed = cache->getTexture("ui/trim");
  ASSERT_NE(trimmed, nullptr);
  // The trim of 10 and 20 comes back with its sign turned, since the frame is measured from the
  // picture's own corner; 300 by 400 is the full size before trimming.
  EXPECT_EQ(trimmed->frame(), (Bounds{-10, -20, 300, 400}));
  // The parent is the texture read from the file, 6 pixels wide, not the 300 of the frame.
  EXPECT_EQ(trimmed->parent()->width(), 6);
  EXPECT_TRUE(cache->existsImage("ui/trim"));
  EXPECT_FALSE(cache->getTexture("ui/plain")->frame().has_value());

  // Character images: under the whole key, shown at the record's scale.
  auto face = cache->getImage("060/ui/face");
  ASSERT_NE(face, nullptr);
  EXPECT_DOUBLE_EQ(face->scaleX, 0.6);
  EXPECT_DOUBLE_EQ(face->scaleY, 0.6);
  EXPECT_EQ(face->textureSmoothing(), "trilinear");
  // The file's path is no key for a character image. Only the longer name from the record finds
  // it.
  EXPECT_EQ(cache->getImage("ui/face"), nullptr);
  EXPECT_DOUBLE_EQ(cache->getImage("ui/plain")->scaleX, 1);

  // The font over the texture of its path, registered under the path.
  auto font = cache->getBitmapFont("font/digits");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->texture(), cache->getTexture("font/digits"));
  EXPECT_EQ(platform::display::BitmapFontRegistry::getBitmapFont("font/digits"), font);
  // The XML stays in the cache after the font has been built from it.
  EXPECT_NE(cache->getXml("font/digits"), nullptr);

  EXPECT_EQ(cache->getHtmlData("text/notice")->html, "<p>お知らせ</p>");
  ASSERT_EQ(cache->getCssData("text/notice")->size(), 1u);
  EXPECT_EQ(cache->getTexture("dyn/label")->width(), 2);

  const vavuzav::asset::view::ViewPackingTargets targets = cache->getPackingTargets();
  // The record's order is kept and the name without an entry is gone.
  EXPECT_EQ(targets.image, (std::vector<std::string>{"ui/trim", "ui/plain"}));
  EXPECT_EQ(targets.spriteSheet, (std::vector<std::string>{"scene/home/sprite_sheet"}));
  // The record's packing lists name only images and sheets. Dynamic textures and fonts become
  // targets simply by being loaded.
  EXPECT_EQ(targets.dynamicTexture, (std::vector<std::string>{"dyn/label"}));
  EXPECT_EQ(targets.bitmapFont, (std::vector<std::string>{"font/digits"}));
}

TEST(ViewAssetCacheLoading, WithoutSheetsPhaseTwoStartsInConstructionAndGlobalEntriesAreSkipped) {
  ViewCacheFixture f;
  f.add(png("ui/plain", 4, 3, 0x22000000u));
  f.add(png("ui/other", 4, 3, 0x23000000u));
  ViewAssetPaths first;
  first.image = {"ui/plain"};
  auto global = f.make(first);
  // No pump has run yet, so the entry can only come from the constructor's own work.
  EXPECT_TRUE(global->existsImage("ui/plain"));  // started during construction
  // Released before its read has landed. The entry itself remains, and that is what the second
  // cache goes by.
  global->disposeTexture("ui/plain");             // a disposed entry still counts
  ViewAssetPaths second;
  second.image = {"ui/plain", "ui/other"};
  auto group = f.make(second, {global});
  f.pump();
  // The path is left to the global cache, so this one holds no entry for it even though its record
  // asks for it.
  EXPECT_FALSE(group->existsImage("ui/plain"));
  EXPECT_NE(group->getTexture("ui/other"), nullptr);
  // A skipped path still weighs on the progress, which completes all the same.
  EXPECT_DOUBLE_EQ(group->progressManager()->totalWeight(), 2);
  EXPECT_TRUE(group->progressManager()->get_completed());
}

TEST(ViewAssetCacheLoading, RegionFilesThatAreNotRegionListsAreRefused) {
  ValueTree textX = region("a", 0, 0, 1, 1);
  // Index 1 is the x field, because the region lists its name first. If that order changed, this
  // case would spoil a different field.
  textX.asObject()[1].second = ValueTree::text("12");
  const ValueTree cases[] = {ValueTree::array({ValueTree::object({{"x", ValueTree::integer(1)}})}),  // no name
                             ValueTree::array({textX}),                                           // x no number
                             ValueTree::text("no")};                                              // no list
  for (const ValueTree& records : cases) {
    ViewCacheFixture f;
    f.add(png("s/s/sheet", 4, 4, 0));
    f.add(data("s/s/sheet", ".atlas", records));
    ViewAssetPaths r;
    r.spriteSheet = {"s/s/sheet"};
    auto cache = f.make(r);
    int code = 0;
    // The error comes out of a pump once the file has been read, and which pump that is depends on
    // the reads. The loop stops at the first code other than 0 and gives up after ten tries.
    for (int i = 0; i < 10 && code == 0; ++i) code = codeOf([&] { f.pump(); });
    EXPECT_EQ(code, 8105);
    // A refused sheet leaves no atlas behind, and asking for it gives null rather than another
    // error.
    EXPECT_EQ(cache->getTextureAtlas("s/s/sheet"), nullptr);
  }
}

TEST(ViewAssetCacheLookups, AnswersFollowTheEntryState) {
  struct Row {
    const char* state;
    bool atlas;      // getTextureAtlas answers
    int htmlCode;    // getHtmlData raises (0: answers or null)
    bool html;       // getHtmlData answers
    bool exists;     // existsImage
  };
  // The two lookups differ on purpose in this table: an atlas that is loading or disposed is
  // simply null, while HTML raises 8002 or 8000. Presence is true in every state but absent.
  const Row rows[] = {
      {"absent", false, 0, false, false},
      {"loading", false, 8002, false, true},
      {"loaded", true, 0, true, true},
      {"disposed", false, 8000, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    ViewCacheFixture f;
    f.add(png("s/s/sheet", 4, 4, 0));
    f.add(data("s/s/sheet", ".atlas", ValueTree::array({region("r", 0, 0, 2, 2)})));
    f.add(png("ui/plain", 4, 3, 0));
    f.add(text("text/notice", ".html", "<p>x</p>"));
    // An empty record loads nothing, so each row reaches its state only through the calls below.
    auto cache = f.make({});
    const std::string state = row.state;
    if (state != "absent") {
      cache->setSpriteSheet("s/s/sheet", [] {});
      cache->setHtmlData("text/notice", [] {});
      cache->setTexture("ui/plain", [] {});
    }
    // The disposed row loads fully first, so it disposes finished entries and not reads in flight.
    if (state == "loaded" || state == "disposed") f.pump();
    if (state == "disposed") cache->dispose();
    if (state == "disposed") {
      // A disposed cache answers the presence of its keys, and no texture.
      EXPECT_FALSE(cache->hasTexture("ui/plain"));
    }
    EXPECT_EQ(cache->getTextureAtlas("s/s/sheet") != nullptr, row.atlas);
    EXPECT_EQ(codeOf([&] { (void)cache->getHtmlData("text/notice"); }), row.htmlCode);
    // The answer is only looked at where no error is due; otherwise the second call would throw
    // out of the test.
    if (row.htmlCode == 0) {
      EXPECT_EQ(cache->getHtmlData("text/notice") != nullptr, row.html);
    }
    EXPECT_EQ(cache->existsImage("ui/plain"), row.exists);
    // Reads still in flight finish before the files go: an open stream
    // holds itself until one of its events has run.
    f.pump();
  }
}

TEST(ViewAssetCacheLookups, PrefixLookupsSortByCodeUnitsMatchBeginningsAndAreKeptUntilAnAtlasArrives) {
  ViewCacheFixture f;
  f.add(png("a", 16, 16, 0));
  f.add(data("a", ".atlas",
             ValueTree::array({region("a.gen/run_10", 0, 0, 2, 2), region("a.gen/run_2", 2, 0, 2, 2),
                               region("a.gen/run_1", 4, 0, 2, 2), region("a.gen/running_0", 6, 0, 2, 2),
                               region("a.gen/walk_0", 8, 0, 2, 2)})));
  auto cache = f.make({});
  // Not loaded yet: null, and the null is kept.
  EXPECT_EQ(cache->getTextures("a.gen/run_"), nullptr);
  cache->setSpriteSheet("a", [] {});
  f.pump();
  // The sheet's arrival dropped the kept answers.
  auto ids = cache->getTextureIds("a.gen/run_");
  ASSERT_NE(ids, nullptr);
  // The order is that of text and not of numbers: run_10 comes before run_2 because 1 sorts before
  // 2.
  EXPECT_EQ(*ids, (std::vector<std::string>{"a.gen/run_1", "a.gen/run_10", "a.gen/run_2"}));
  // Compares the pointers, not the contents: the second call must return the very object the first
  // one built.
  EXPECT_EQ(cache->getTextureContents("a.gen/run_"), cache->getTextureContents("a.gen/run_"));  // one answer
  // Without the underscore the prefix matches the three run frames and running_0, which makes 4;
  // walk_0 stays out.
  EXPECT_EQ(cache->getTextureIds("a.gen/run")->size(), 4u);  // running_0 too
  // Textures come in the same sorted order as the ids, so the first belongs to run_1.
  EXPECT_EQ(cache->getTextures("a.gen/run_")->front(), cache->getTexture("a.gen/run_1"));

  auto clip = cache->getMovieClip("a.gen/walk_");
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clip->fps(), 60);
  // A prefix without matches gives a null clip, whereas handing an empty list to the conversion
  // itself raises 8003.
  EXPECT_EQ(cache->getMovieClip("a.gen/jump_"), nullptr);
  EXPECT_EQ(codeOf([] { ViewAssetCache::texturesToMovieClip({}); }), 8003);

  // A released region: kept answers keep their textures, a new lookup raises 8601.
  const auto kept = cache->getTextures("a.gen/run_");
  cache->disposeTexture("a.gen/run_2");
  EXPECT_EQ(cache->getTextures("a.gen/run_"), kept);
  // This prefix has not been asked before, so it has to be searched afresh and meets the released
  // run_2. The kept answer above is not checked again.
  EXPECT_EQ(codeOf([&] { cache->getTextures("a.gen/r"); }), 8601);

  // The cast gives the null pointer an element type, which the template needs. A null list counts
  // as empty.
  EXPECT_EQ(ViewAssetCache::count(static_cast<const std::vector<int>*>(nullptr)), 0);
  const std::vector<int> a{1, 2};
  const std::vector<int> b{3};
  // Null lists are passed over and the others joined in the order given.
  EXPECT_EQ(ViewAssetCache::flatten<int>({&a, nullptr, &b}), (std::vector<int>{1, 2, 3}));
}

TEST(ViewAssetCacheDisposal, NothingLoadsAfterDisposalAndLateArrivalsAreReleased) {
  ViewCacheFixture f;
  f.add(png("ui/plain", 4, 3, 0));
  f.add(png("font/digits", 8, 8, 0));
  f.add(text("font/digits", ".xml", vztest::viewcache::kFontXml));
  auto cache = f.make({});
  bool fontDone = false;
  cache->setBitmapFont("font/digits", [&] { fontDone = true; });
  // Let the font's texture arrive, so that its XML read is on its way.
  for (int i = 0; i < 50 && !cache->getTexture("font/digits"); ++i) {
    f.setup.events->pump();
    jp::tenu::util::Delay::step();
  }
  // Both conditions are needed for the rest to mean anything: with the texture missing or the XML
  // already in, disposal would not fall between the two reads.
  ASSERT_NE(cache->getTexture("font/digits"), nullptr);
  ASSERT_EQ(cache->getXml("font/digits"), nullptr);
  bool plainDone = false;
  cache->setTexture("ui/plain", [&] { plainDone = true; });
  // The counter is shared by the whole process, so it is cleared to make the 1 expected below
  // belong to this cache.
  platform::runtime::XmlDisposal::resetCountForTesting();
  cache->dispose();
  bool after = false;
  // A disposed cache runs the callback inside the call and makes no entry, so callers waiting on
  // it are not left hanging.
  cache->setTexture("ui/other", [&] { after = true; });
  EXPECT_TRUE(after);
  EXPECT_FALSE(cache->existsImage("ui/other"));
  f.pump();
  // Loads already under way when the cache was disposed never report back, unlike the request made
  // after disposal.
  EXPECT_FALSE(plainDone);
  EXPECT_FALSE(fontDone);
  // The font was made and unregistered at once; its XML was freed.
  EXPECT_EQ(platform::display::BitmapFontRegistry::getBitmapFont("font/digits"), nullptr);
  EXPECT_EQ(platform::runtime::XmlDisposal::disposedCount(), 1u);
}

TEST(ViewAssetCacheDisposal, ATextureReleasedWhileLoadingIsReleasedOnArrivalAndOffersNoJoin) {
  ViewCacheFixture f;
  f.add(png("ui/plain", 4, 3, 0));
  auto cache = f.make({});
  bool done = false;
  cache->setTexture("ui/plain", [&] { done = true; });
  // True means the caller has joined the read in flight and needs to start none of its own.
  EXPECT_TRUE(cache->listenLoadTexture("ui/plain", [] {}));
  cache->disposeTexture("ui/plain");
  // False tells the caller that there is nothing to wait for, and the callback is dropped; if it
  // ever ran, the test would fail.
  EXPECT_FALSE(cache->listenLoadTexture("ui/plain", [] { ADD_FAILURE(); }));
  f.pump();
  EXPECT_FALSE(done);
  // Releasing keeps the entry but not the texture, so presence alone does not mean there is
  // something to draw.
  EXPECT_TRUE(cache->existsImage("ui/plain"));
  EXPECT_EQ(cache->getTexture("ui/plain"), nullptr);
  // Asked again, it loads afresh.
  cache->setTexture("ui/plain", [&] { done = true; });
  f.pump();
  EXPECT_TRUE(done);
  EXPECT_NE(cache->getTexture("ui/plain"), nullptr);
}

TEST(ViewAssetCacheRestore, ALostContextIsRestoredFromTheFilesAndCountedByPath) {
  ViewCacheFixture f;
  f.add(png("ui/plain", 4, 3, 0x22000000u));
  ViewAssetPaths r;
  r.image = {"ui/plain"};
  auto cache = f.make(r);
  f.pump();
  auto texture = cache->getTexture("ui/plain");
  ASSERT_TRUE(texture->hasRestoreCallback());
  // Copied while the context is alive, since the pixels are gone after the loss.
  const auto before = texture->pixels();
  Texture::loseContext();
  EXPECT_FALSE(texture->pixels().has_value());
  Texture::recreateContext();
  // The new context only starts the restore. The file has to be read again, so the pixels come
  // back during the pump.
  EXPECT_TRUE(cache->isRestoring());
  f.pump();
  EXPECT_FALSE(cache->isRestoring());
  // The same texture object is filled again, so whoever held the pointer need not look it up anew.
  EXPECT_EQ(texture->pixels(), before);
}

TEST(ViewAssetCacheDownloads, TextureSizesAreWidthTimesHeightHeldInRange) {
  // The lowest value is written as a subtraction because 2147483648 does not fit the type once the
  // minus sign is set apart.
  constexpr lang::Int kMax = 2147483647, kMin = -2147483647 - 1;
  // At scale 2 the sides are 100 and 50.5 points, and their product is the 5050 expected below.
  auto base = Texture::empty(200, 101, 2);
  auto unit = Texture::empty(1, 1, 1);
  // A sub-texture shown by a frame of that size, its scale the modifier's.
  const auto framed = [&](double width, double height, double scaleModifier = 1) {
    // The region is always 1 by 1 and only the frame sets the size, which allows sides that no
    // real picture could have, negative ones included. Dividing by the tiny modifier 5e-324
    // overflows a side to infinity, while a side of 0 stays 0.
    return Texture::fromTexture(unit, Bounds{0, 0, 1, 1}, Bounds{0, 0, width, height}, false, scaleModifier);
  };
  const struct {
    const char* what;
    std::shared_ptr<Texture> texture;
    lang::Int size;
  } cases[] = {
      {"in points", base, 5050},
      {"a hair below a whole size", Texture::empty(29, 10000, 100), 29},  // 0.29 x 100
      {"past the top", Texture::fromTexture(base, Bounds{0, 0, 70000, 70000}), kMax},
      {"the largest square within", framed(46340, 46340), 2147395600},
      {"the smallest square past", framed(46341, 46341), kMax},
      {"below zero", framed(-100, 10), -1000},
      {"past the bottom", framed(-70000, 70000), kMin},
      {"infinite", framed(1, 1, 5e-324), kMax},
      {"infinite below zero", framed(-1, 1, 5e-324), kMin},
      {"no number: an infinite side times an empty one", framed(1, 0, 5e-324), kMax},
  };
  // The product is rounded and then held in range. In doubles 0.29 x 100 falls just short of 29,
  // so plain cutting would give 28. The square of 46340 still fits, that of 46341 is 2147488281
  // and does not. Infinity times 0 is no number and is answered with the top value.
  for (const auto& c : cases) EXPECT_EQ(ViewAssetCache::getTextureSize(*c.texture), c.size) << c.what;
}

TEST(ViewAssetCachePacking, APackedAtlasReplacesTheEntryAndEveryRegionIsFound) {
  ViewCacheFixture f;
  f.add(png("ui/plain", 4, 3, 0));
  ViewAssetPaths r;
  r.image = {"ui/plain"};
  auto cache = f.make(r);
  f.pump();
  // Held here so that the texture can still be examined after its entry has been replaced.
  auto older = cache->getTexture("ui/plain");
  auto atlas = std::make_shared<platform::display::TextureAtlas>(Texture::empty(8, 8));
  atlas->addRegion("ui/a", Bounds{0, 0, 4, 4});
  // The last argument marks the region as rotated, and the texture found through the cache must
  // carry that mark.
  atlas->addRegion("ui/b", Bounds{4, 0, 4, 4}, std::nullopt, true);
  // The atlas is given a name that a plain image already holds, which is the case where an older
  // texture has to make way.
  cache->addTextureAtlas("ui/plain", atlas);
  EXPECT_EQ(cache->getTexture("ui/plain"), atlas->texture());
  EXPECT_EQ(cache->getTextureAtlas("ui/plain"), atlas);
  EXPECT_EQ(cache->getTexture("ui/a"), atlas->getTexture("ui/a"));
  EXPECT_TRUE(cache->getTexture("ui/b")->rotated());
  EXPECT_FALSE(older->disposed());  // moved aside, not released
  cache->dispose();
  // The replaced texture still belongs to the cache, which releases it together with the atlas at
  // disposal.
  EXPECT_TRUE(older->disposed());
  EXPECT_TRUE(atlas->texture()->disposed());
}

TEST(ViewAssetCachePacking, TheGroupsPackingTargetsPackedAndHandedBackAreFoundWithTheirPixels) {
  ViewCacheFixture f;
  f.add(png("ui/a", 6, 4, 0x10000000u));
  f.add(png("ui/b", 3, 9, 0x20000000u));
  ViewAssetPaths r;
  r.image = {"ui/a", "ui/b"};
  r.packingImage = {"ui/a", "ui/b"};
  auto cache = f.make(r);
  f.pump();
  const auto targets = cache->getPackingTargets();
  ASSERT_EQ(targets.image.size(), 2u);
  // Copies of the pixels from before packing, to compare with what is read from the atlas.
  std::map<std::string, platform::display::Bitmap> sources;
  packing::texture::display::GpuAtlasBuilder builder(
      [&](const std::string& name, std::int32_t, std::int32_t) -> std::shared_ptr<platform::display::DisplayNode> {
        // The builder draws each picture from the cache by name, so the cache must outlive the
        // build and still answer with the unpacked textures. That is why the atlas is handed back
        // only after build has returned.
        return std::make_shared<platform::display::Image>(cache->getTexture(name));
      },
      64, 64, 1);
  for (const std::string& path : targets.image) {
    const auto t = cache->getTexture(path);
    sources[path] = t->readPixels();
    builder.addSubTexture(path, t->width(), t->height());
  }
  auto atlas = builder.build();
  // Stops here if nothing was built, as the atlas is used right away.
  ASSERT_NE(atlas, nullptr);
  cache->addTextureAtlas("packed/0", atlas);
  for (const auto& [path, pixels] : sources) {
    SCOPED_TRACE(path);
    auto found = cache->getTexture(path);
    // The file's texture and the packed region now share one path, and the lookup has to prefer
    // the region.
    EXPECT_EQ(found, atlas->getTexture(path));
    EXPECT_EQ(found->readPixels(), pixels);
  }
}

TEST(ViewAssetCacheFonts, ReplacingAFontRebuildsItOverThePackedRegion) {
  ViewCacheFixture f;
  f.add(png("font/digits", 8, 8, 0));
  f.add(text("font/digits", ".xml", vztest::viewcache::kFontXml));
  ViewAssetPaths r;
  r.bitmapFont = {"font/digits"};
  auto cache = f.make(r);
  // Before the pump there is no font to replace, which raises 8006. A font whose texture is gone
  // raises 8004 at the end of this test.
  EXPECT_EQ(codeOf([&] { cache->replaceBitmapFont("font/digits"); }), 8006);
  f.pump();
  auto old = cache->getBitmapFont("font/digits");
  auto atlas = std::make_shared<platform::display::TextureAtlas>(Texture::empty(16, 16));
  // The region is as large as the font's picture, 8 by 8, but lies at (8, 8), so the font has to
  // be rebuilt over a new place in a larger texture.
  atlas->addRegion("font/digits", Bounds{8, 8, 8, 8});
  cache->addTextureAtlas("packed/0", atlas);
  cache->replaceBitmapFont("font/digits");
  auto font = cache->getBitmapFont("font/digits");
  // A new object is made, so holders of the old font keep the old one. Lookups by name, in the
  // cache and in the registry, give the new one.
  EXPECT_NE(font, old);
  EXPECT_EQ(font->texture(), atlas->getTexture("font/digits"));
  EXPECT_EQ(platform::display::BitmapFontRegistry::getBitmapFont("font/digits"), font);
  // Without any texture for the path the font cannot be rebuilt.
  cache->disposeTexture("font/digits");
  EXPECT_EQ(codeOf([&] { cache->replaceBitmapFont("font/digits"); }), 8004);
}

// A movie with nothing in it, enough to be read and held.
constexpr const char* kMovie = R"({"s":1,"a":[],"o":[],"t":[],"c":[],"i":[],"m":[],"g":[],"l":{}})";

TEST(ViewAssetCacheMovies, MoviesLoadAfterTheirSheetAndShareOneLoad) {
  ViewCacheFixture f;
  f.add(png("s/s/sheet", 4, 4, 0));
  f.add(data("s/s/sheet", ".atlas", ValueTree::array({region("r", 0, 0, 2, 2)})));
  f.add(data("mv/a", ".movie", vavuzav::registry::parseJson(kMovie)));
  f.add(data("mv/b", ".movie", vavuzav::registry::parseJson(kMovie)));
  auto cache = ViewAssetCacheContainsMovieAssets::create(f.reader(), {}, {}, f.assets, f.clock);
  // Nothing has been asked for yet, so there is no load to join and the callback must not be kept.
  EXPECT_FALSE(cache->listenLoadMovie("mv/a", [] { ADD_FAILURE(); }));
  std::vector<std::string> calls;
  cache->setMovieWithSpriteSheet("mv/a", "s/s/sheet",
                                 [&](const std::string& m, const std::string& s) { calls.push_back("1 " + m + " " + s); });
  // The same pair is asked for again while the first request is in flight. Both callbacks must
  // run, in the order they were given, each with the movie's path and the sheet's path.
  cache->setMovieWithSpriteSheet("mv/a", "s/s/sheet",
                                 [&](const std::string& m, const std::string& s) { calls.push_back("2 " + m + " " + s); });
  f.pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"1 mv/a s/s/sheet", "2 mv/a s/s/sheet"}));
  // Both loaded: done runs inside the call.
  bool inside = false;
  cache->setMovieWithSpriteSheet("mv/a", "s/s/sheet", [&](const std::string&, const std::string&) { inside = true; });
  EXPECT_TRUE(inside);
  EXPECT_NE(cache->getMovie("mv/a"), nullptr);

  cache->setMovie("mv/b", [] {});
  EXPECT_TRUE(cache->existsMovie("mv/b"));
  // The entry exists as soon as the load starts, but reading it too early raises 8002. Disposal
  // changes that to 8000.
  EXPECT_EQ(codeOf([&] { (void)cache->getMovie("mv/b"); }), 8002);
  cache->dispose();
  EXPECT_EQ(codeOf([&] { (void)cache->getMovie("mv/a"); }), 8000);
  EXPECT_TRUE(cache->existsMovie("mv/a"));
  // After disposal a request answers at once and reads nothing.
  bool late = false;
  cache->setMovieWithSpriteSheet("mv/c", "s/s/other", [&](const std::string&, const std::string&) { late = true; });
  EXPECT_TRUE(late);
  EXPECT_FALSE(cache->existsMovie("mv/c"));
  // The movie still in flight arrives into the disposed map and stays released.
  f.pump();
  // Still 8000 after the read has landed, so a late arrival does not bring a disposed entry back
  // to life.
  EXPECT_EQ(codeOf([&] { (void)cache->getMovie("mv/b"); }), 8000);
}

// Loads in flight must not keep a cache alive: once its last owner lets it
// go the cache is freed, and whatever arrives afterwards is released and
// calls nobody. Each row lets go at a different point of the loads.
TEST(ViewAssetCacheDisposal, ACacheLetGoWithLoadsInFlightIsFreedAndLateArrivalsAreReleased) {
  struct Row {
    const char* when;
    bool fontTextureIn;  // let go once the font's texture is in and its XML on its way
  };
  const Row rows[] = {{"before anything arrived", false}, {"with the font's XML on its way", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.when);
    ViewCacheFixture f;
    f.add(png("s/s/sheet", 4, 4, 0));
    f.add(data("s/s/sheet", ".atlas", ValueTree::array({region("r", 0, 0, 2, 2)})));
    f.add(png("s/s/other", 4, 4, 0));
    f.add(data("s/s/other", ".atlas", ValueTree::array({region("q", 0, 0, 2, 2)})));
    f.add(png("ui/plain", 4, 3, 0));
    f.add(png("ui/face", 5, 5, 0));
    f.add(png("font/digits", 8, 8, 0));
    f.add(text("font/digits", ".xml", vztest::viewcache::kFontXml));
    f.add(text("text/notice", ".html", "<p>x</p>"));
    f.add(text("text/notice", ".css", "p { color: #fff }"));
    f.add(data("mv/a", ".movie", vavuzav::registry::parseJson(kMovie)));
    f.add(data("mv/b", ".movie", vavuzav::registry::parseJson(kMovie)));
    auto cache = ViewAssetCacheContainsMovieAssets::create(f.reader(), {}, {}, f.assets, f.clock);
    std::vector<std::string> calls;
    // Makes a callback that writes down its own name. The name is copied into it, but the list is
    // shared by reference and must outlive every read.
    const auto note = [&calls](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    // Asked for first and alone, so that in the second row only the font moves forward in the loop
    // below. All the other loads start afterwards and are still in flight when the cache goes.
    cache->setBitmapFont("font/digits", note("font"));
    if (row.fontTextureIn) {
      for (int i = 0; i < 50 && !cache->getTexture("font/digits"); ++i) {
        f.setup.events->pump();
        jp::tenu::util::Delay::step();
      }
      ASSERT_NE(cache->getTexture("font/digits"), nullptr);
      ASSERT_EQ(cache->getXml("font/digits"), nullptr);
    }
    cache->setSpriteSheet("s/s/sheet", note("sheet"));
    cache->setTexture("ui/plain", note("texture"));
    cache->setCharacter("060/ui/face", {"ui/face", 0.6, "trilinear"}, note("character"));
    cache->setHtmlData("text/notice", note("html"));
    cache->setCssData("text/notice", note("css"));
    // Holds the cache's receiving function. The maker stores it without calling it, so this
    // texture stays in flight until the test decides to deliver it.
    std::function<void(std::shared_ptr<Texture>)> drawn;
    cache->setDynamicTexture(
        "dyn/label", [&drawn](const std::string&, auto loaded) { drawn = std::move(loaded); },
        note("drawn"));
    cache->setMovieWithSpriteSheet("mv/a", "s/s/other",
                                   [&calls](const std::string&, const std::string&) { calls.push_back("movie"); });
    cache->setMovie("mv/b", note("bare movie"));
    // The maker has to have been run inside the call above; an empty function would throw when it
    // is called below.
    ASSERT_TRUE(drawn);

    platform::runtime::XmlDisposal::resetCountForTesting();
    // Watches the cache without owning it, so the variable above stays its only known owner.
    std::weak_ptr<ViewAssetCache> weak = cache;
    cache.reset();
    // Checked before any pump: the cache must go at once, not when the last read has finished.
    EXPECT_TRUE(weak.expired());

    // The reads land after the cache has gone.
    const auto late = Texture::empty(2, 2);
    // The function outlives the cache it came from. With no cache left to take the texture, it has
    // to release it itself.
    drawn(late);
    EXPECT_TRUE(late->disposed());
    f.pump();
    // Not one of the callbacks may have run, whichever kind of content it was waiting for.
    EXPECT_EQ(calls, std::vector<std::string>{});
    EXPECT_EQ(platform::display::BitmapFontRegistry::getBitmapFont("font/digits"), nullptr);
    // With the XML on its way, the document that lands is freed once. In the other row the font's
    // texture arrives to no cache, and no document is counted.
    EXPECT_EQ(platform::runtime::XmlDisposal::disposedCount(), row.fontTextureIn ? 1u : 0u);
  }
}

}  // namespace
