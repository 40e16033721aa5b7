// The view asset container in a small tree over a real file reader: the
// order of lookups across groups and their coded errors, registration into
// groups, the battle caches, the pools and their emptying, animations over
// pooled and replaced images, playheads and the on-demand reads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/BlendModes.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "vavuzav/asset/view/ImageMappingPartsAssetProvider.hpp"
#include "vavuzav/asset/view/ViewAssetCache.hpp"
#include "vavuzav/asset/view/ViewAssetContainer.hpp"
#include "vavuzav/asset/view/support/ContainerRig.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/ui/richText/RichTextLayoutData.hpp"
#include "velmiro/animation/Animation.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace {

using platform::display::Image;
using vavuzav::asset::AssetGroupKind;
using vavuzav::asset::group::AssetGroup;
using vavuzav::asset::view::ViewAssetContainer;
using vavuzav::registry::ValueTree;
using vztest::viewcontainer::codeOf;
using Rig = vztest::viewcontainer::ContainerRig;

const AssetGroupKind kGlobal{AssetGroupKind::Global{false}};
const AssetGroupKind kHome{AssetGroupKind::Home{}};
const AssetGroupKind kShop{AssetGroupKind::Shop{}};
const AssetGroupKind kNews{AssetGroupKind::News{}};

AssetGroupKind previewPart(lang::Int gacha) {
  AssetGroupKind::GachaSkillPreviewPart p{};
  p.value.value = gacha;
  return AssetGroupKind{p};
}

TEST(ViewAssetContainerLookups, WithoutCachesEveryLookupRaisesItsCode) {
  Rig r;
  ViewAssetContainer& c = r.start();
  const struct {
    int code;
    std::function<void()> call;
  } cases[] = {
      {8004, [&] { c.getTextures("x"); }},         {8003, [&] { c.getTextureIds("x"); }},
      {8004, [&] { c.getTexture("x"); }},          {8017, [&] { c.getTextureAtlas("x"); }},
      {8003, [&] { c.getMovieClip("x"); }},        {8004, [&] { c.getImage("x"); }},
      {8020, [&] { c.getHtmlData("x"); }},         {8021, [&] { c.getCssData("x"); }},
      {8006, [&] { c.getBitmapFont("x"); }},       {8034, [&] { c.getDownloadedTexture("x"); }},
      {8034, [&] { c.getDownloadedImage("x"); }},  {8008, [&] { c.getAnimationLayoutData("x"); }},
      {8008, [&] { c.getAnimation("x"); }},        {8018, [&] { c.getBattlePartCache(); }},
      {8018, [&] { c.getBattleCommonCache(); }},   {8041, [&] { c.getImageFromSpecifiedGroup("x", kHome); }},
  };
  for (const auto& k : cases) EXPECT_EQ(codeOf(k.call), k.code);
  try {
    c.getTexture("ui/a");
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.internalMessage().get(), "ui/a的纹理尚未加载");
  }
  try {
    c.getMovieClipFromSpecifiedGroup("x", previewPart(7));
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.internalMessage().get(),
              "GachaSkillPreviewPart(7)から素材を読み込もうとしましたが、そのAssetCacheは読み込まれていません");
  }
  EXPECT_EQ(c.getLastAssetCache(), nullptr);
  EXPECT_FALSE(c.hasSpriteSheet("x"));
  EXPECT_FALSE(c.hasAnimation("x"));
  EXPECT_FALSE(c.existsGlobalImage("x"));
  EXPECT_FALSE(c.isRestoring());
}

TEST(ViewAssetContainerLookups, NewerGroupsAnswerFirstAndReservedOnesOnlyWhenNoCurrentDoes) {
  Rig r;
  ViewAssetContainer& c = r.start();
  c.addGroups({Rig::group(kHome, {"ui/a", "ui/b"}), Rig::group(kShop, {"ui/a"})});
  r.pump();
  const auto home = c.getCache(kHome);
  const auto shop = c.getCache(kShop);
  EXPECT_EQ(c.getTexture("ui/a"), shop->getTexture("ui/a"));
  EXPECT_EQ(c.getTexture("ui/b"), home->getTexture("ui/b"));
  EXPECT_EQ(c.getLastAssetCache(), shop);
  // One group first: its answer, else the walk.
  EXPECT_EQ(c.getImageFromSpecifiedGroup("ui/a", kHome)->texture(), home->getTexture("ui/a"));
  EXPECT_EQ(c.getImageFromSpecifiedGroup("ui/b", kShop)->texture(), home->getTexture("ui/b"));

  // Home set aside: Shop answers ui/a, the reserved Home still answers ui/b.
  c.reserveReset({kShop});
  EXPECT_EQ(c.getTexture("ui/a"), shop->getTexture("ui/a"));
  EXPECT_EQ(c.getTexture("ui/b"), home->getTexture("ui/b"));
  EXPECT_EQ(c.getLastAssetCache(), shop);
  c.reset({kShop});
  EXPECT_EQ(codeOf([&] { c.getTexture("ui/b"); }), 8004);
}

TEST(ViewAssetContainerLookups, PresenceCountsGlobalEntriesInAnyStateAndLoadedOnesAnywhere) {
  Rig r;
  ViewAssetContainer& c = r.start();
  c.addGroups({Rig::group(kGlobal, {"ui/a"}), Rig::group(kHome, {}, {"anim/two"})});
  // Still loading: present for the global test, not for the loaded ones.
  EXPECT_TRUE(c.existsGlobalImage("ui/a"));
  EXPECT_FALSE(c.hasAnimation("anim/two"));
  r.pump();
  EXPECT_TRUE(c.hasAnimation("anim/two"));
  EXPECT_FALSE(c.existsGlobalAnimationLayout("anim/two"));  // Home is not global
  c.getCache(kGlobal)->disposeTexture("ui/a");
  EXPECT_TRUE(c.existsGlobalImage("ui/a"));
}

TEST(ViewAssetContainerCaches, BattleCachesAreTheFirstMatchCurrentThenReserved) {
  Rig r;
  ViewAssetContainer& c = r.start();
  const AssetGroupKind common{AssetGroupKind::GachaSkillPreviewCommon{}};
  c.addGroups({Rig::group(kHome, {}), Rig::group(previewPart(3), {}), Rig::group(common, {}),
               Rig::group(AssetGroupKind{AssetGroupKind::MultiBattle{}}, {})});
  EXPECT_EQ(c.getBattlePartCache(3), c.getCache(previewPart(3)));
  // Without a gacha id the preview part never matches; the co-op battle does.
  EXPECT_EQ(c.getBattlePartCache(), c.getCache(AssetGroupKind{AssetGroupKind::MultiBattle{}}));
  EXPECT_EQ(c.getBattleCommonCache(), c.getCache(common));
  c.reserveReset({kHome});
  EXPECT_EQ(c.getBattlePartCache(3), c.getCache(previewPart(3)));
  c.reset({kHome});
  EXPECT_EQ(codeOf([&] { c.getBattleCommonCache(); }), 8018);
}

TEST(ViewAssetContainerRegistration, AHolderOrLoaderTakesItBeforeTheNamedGroupIsAsked) {
  Rig r;
  ViewAssetContainer& c = r.start();
  c.addGroups({Rig::group(kHome, {"ui/a"})});
  int done = 0;
  // Loading in Home: queued there although News has no cache.
  c.setTexture(kNews, "ui/a", [&] { ++done; });
  EXPECT_EQ(done, 0);
  r.pump();
  EXPECT_EQ(done, 1);
  c.setTexture(kNews, "ui/a", [&] { ++done; });
  EXPECT_EQ(done, 2);

  // Nobody holds it and News has no cache.
  try {
    c.setTexture(kNews, "ui/b", [&] { ++done; });
    ADD_FAILURE();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8028);
    EXPECT_EQ(e.internalMessage().get(), "Newsに、テクスチャui/bを登録しようとしましたが、そのAssetCacheは読み込まれていません");
  }
  try {
    c.setSpriteSheet(kNews, "sheet/x", [] {});
    ADD_FAILURE();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8037);
    EXPECT_EQ(e.internalMessage().get(), "Newsスプライトシートsheet/xを登録しようとしましたが、そのAssetCacheは読み込まれていません");
  }
  EXPECT_EQ(codeOf([&] { c.setAnimation(kNews, "anim/two", [] {}); }), 8029);
  EXPECT_EQ(codeOf([&] { c.setDownloadedTexture(kNews, "http://x/y.png", [] {}); }), 8035);
  EXPECT_EQ(codeOf([&] { c.setAnimationToSpecifiedGroup(kNews, "anim/two", [] {}); }), 8029);

  // Into the named group's own cache.
  c.setTexture(kHome, "ui/b", [&] { ++done; });
  r.pump();
  EXPECT_EQ(done, 3);
  EXPECT_NE(c.getCache(kHome)->getTexture("ui/b"), nullptr);
}

TEST(ViewAssetContainerRegistration, AReservedGroupLoadsItsOwnAndTheOneGroupFormsLoadTheirOwnCopy) {
  Rig r;
  ViewAssetContainer& c = r.start();
  c.addGroups({Rig::group(kHome, {}, {"anim/two"}), Rig::group(kShop, {})});
  r.pump();
  c.reserveReset({kShop});
  int done = 0;
  // Home is only reserved: never offered, yet named, so it loads there.
  c.setTexture(kHome, "ui/a", [&] { ++done; });
  r.pump();
  EXPECT_EQ(done, 1);
  EXPECT_NE(c.getCache(kHome)->getTexture("ui/a"), nullptr);
  // Shop gets a copy of its own though Home holds the layout.
  c.setAnimationToSpecifiedGroup(kShop, "anim/two", [&] { ++done; });
  r.pump();
  EXPECT_EQ(done, 2);
  EXPECT_NE(c.getCache(kShop)->getAnimationLayoutData("anim/two"), c.getCache(kHome)->getAnimationLayoutData("anim/two"));
  const auto home = c.getCache(kHome);
  c.reset({kShop});
  EXPECT_TRUE(home->disposed());
}

TEST(ViewAssetContainerPools, ImagesComeBackLastFirstWithTheListedPropertiesReset) {
  Rig r;
  ViewAssetContainer& c = r.start();
  c.addGroups({Rig::group(kHome, {"ui/a"}, {}, {{"ui/face", "060", 0.6, "trilinear"}})});
  r.pump();
  auto first = c.getImage("ui/a");
  auto second = c.getImage("ui/a");
  EXPECT_NE(first, second);
  second->x = 5;
  second->pivotY = 2;
  second->alpha = 0.5;
  second->visible = false;
  second->scaleX = 3;
  second->blendMode = std::string("add");
  second->setTextureSmoothing("trilinear");
  c.poolImage("ui/a", first);
  c.poolImage("ui/a", second);
  // Never from the pool in one group first.
  EXPECT_NE(c.getImageFromSpecifiedGroup("ui/a", kHome), second);
  const auto back = c.getImage("ui/a");
  ASSERT_EQ(back, second);
  EXPECT_EQ(back->x, 0);
  EXPECT_EQ(back->pivotY, 0);
  EXPECT_EQ(back->alpha, 1);
  EXPECT_TRUE(back->visible);
  EXPECT_EQ(back->scaleX, 1);
  EXPECT_EQ(back->blendMode, std::string(platform::display::BlendModes::AUTO));
  EXPECT_EQ(back->textureSmoothing(), "trilinear");
  EXPECT_EQ(c.getImage("ui/a"), first);

  // A character image made at its scale comes back at 1.
  auto face = c.getImage("060/ui/face");
  EXPECT_DOUBLE_EQ(face->scaleX, 0.6);
  c.poolImage("060/ui/face", face);
  EXPECT_DOUBLE_EQ(c.getImage("060/ui/face")->scaleX, 1);

  face->dispose();
  EXPECT_EQ(codeOf([&] { c.poolImage("060/ui/face", face); }), 10000);
}

TEST(ViewAssetContainerPools, EveryGroupChangeEmptiesAndDisposesThePools) {
  const struct {
    const char* name;
    std::function<void(ViewAssetContainer&)> change;
  } changes[] = {
      {"reset", [](ViewAssetContainer& c) { c.reset({kHome}); }},
      {"reserveReset", [](ViewAssetContainer& c) { c.reserveReset({kHome}); }},
      // A dropped group's textures are freed with its cache.
      {"changeGroups", [](ViewAssetContainer& c) { c.changeGroups({kHome}, {}); }},
  };
  for (const auto& k : changes) {
    Rig r;
    ViewAssetContainer& c = r.start();
    c.addGroups({Rig::group(kHome, {"ui/a"}, {"anim/two"}), Rig::group(kShop, {"ui/b"})});
    r.pump();
    auto image = c.getImage("ui/b");
    auto animation = c.getAnimation("anim/two");
    c.poolImage("ui/b", image);
    c.poolAnimation(animation);
    k.change(c);
    EXPECT_TRUE(image->disposed()) << k.name;
    EXPECT_TRUE(animation->disposed()) << k.name;
    EXPECT_EQ(c.getAnimationFromPool("anim/two"), nullptr) << k.name;
    EXPECT_EQ(c.getImageFromPool("ui/b"), nullptr) << k.name;
  }
}

TEST(ViewAssetContainerAnimations, ParsedOverPooledImagesPooledUnderTheirOwnPathAndReplaced) {
  Rig r;
  ViewAssetContainer& c = r.start();
  c.addGroups({Rig::group(kHome, {"ui/a"}, {"anim/two", "anim/missing"})});
  r.pump();
  auto pooled = c.getImage("ui/a");
  c.poolImage("ui/a", pooled);
  const auto a = c.getAnimation("anim/two");
  EXPECT_EQ(a->get_path(), "anim/two");
  // The pooled image went into the new animation, as one of its two copies.
  EXPECT_EQ(pooled->parent(), a.get());
  EXPECT_EQ(a->children().size(), 2u);
  EXPECT_EQ(c.getImageFromPool("ui/a"), nullptr);

  a->x = 9;
  c.poolAnimation(a);
  EXPECT_EQ(c.getAnimationFromPool("anim/other"), nullptr);
  const auto again = c.getAnimation("anim/two");
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->x, 0);

  // Never from the pool with replaced images.
  c.poolAnimation(again);
  const auto mapped = std::make_shared<Image>(platform::display::Texture::empty(1, 1));
  EXPECT_NE(c.getAnimationWithReplaceImage("anim/two", {{"ui/a", mapped}}), again);
  // Every copy of a replaced image is the one mapped object.
  vavuzav::asset::view::ImageMappingPartsAssetProvider provider(c, {{"ui/a", mapped}});
  EXPECT_EQ(provider.getImage("ui/a"), mapped);
  EXPECT_EQ(provider.getImage("ui/a"), mapped);
  EXPECT_EQ(codeOf([&] { provider.getImage("ui/none"); }), 8004);  // asked of the container

  // An image not loaded fails the parse with its own code.
  EXPECT_EQ(codeOf([&] { c.getAnimation("anim/missing"); }), 8004);
  EXPECT_EQ(codeOf([&] { c.getAnimation("anim/none"); }), 8008);
}

TEST(ViewAssetContainerReads, OnDemandReadsAreStoredNowhereAndTheLogicLayerPassesThrough) {
  Rig r;
  ViewAssetContainer& c = r.start();
  c.addGroups({Rig::group(kHome, {})});
  r.pump();
  std::vector<std::string> html;
  for (int i = 0; i < 2; ++i) c.getOrReadHtmlData("text/help", [&](auto d) { html.push_back(d->html); });
  EXPECT_TRUE(html.empty());  // read later, each time
  r.pump();
  EXPECT_EQ(html, (std::vector<std::string>{"<p>help</p>", "<p>help</p>"}));
  EXPECT_EQ(codeOf([&] { c.getHtmlData("text/help"); }), 8020);

  EXPECT_TRUE(c.getOrReadAnimationLayoutData("anim/two").is<velmiro::animation::AnimationSourceKind::Parts>());
  EXPECT_FALSE(c.hasAnimation("anim/two"));

  r.putTimeline("tl/a", std::make_shared<velmiro::timeline::PlayheadTimeline>(
      vavuzav::registry::parseJson(R"({"sequences":[],"sounds":[]})"), "tl/a.timeline"));
  const velmiro::timeline::Playhead p = c.getPlayhead("tl/a");
  EXPECT_EQ(p.currentFrame, 1);
  EXPECT_TRUE(p.isPlaying);
  EXPECT_EQ(p.source, r.timeline("tl/a"));
  EXPECT_EQ(codeOf([&] { c.getPlayhead("tl/b"); }), 8016);

  const auto data = std::make_shared<const ValueTree>(ValueTree::text("ui"));
  r.putUiData("ui/home", data);
  EXPECT_EQ(c.getUiData("ui/home"), data);
  EXPECT_EQ(codeOf([&] { c.getUiData("ui/none"); }), 8007);
  // The logic assets hold no UI strings: their own error comes through.
  EXPECT_EQ(codeOf([&] { c.getUiString("k"); }), 8013);
}

// Nothing the container keeps may hold it or its caches alive: once its tree
// lets it go, with loads and a registration still in flight and pools
// filled, the container, its caches and the pooled objects are freed, and
// the reads landing afterwards call nobody.
TEST(ViewAssetContainerLifetime, AContainerLetGoWithLoadsInFlightIsFreedWithItsCachesAndPools) {
  Rig r;
  ViewAssetContainer& c = r.start();
  c.addGroups({Rig::group(kGlobal, {"ui/a"}, {"anim/two"})});
  r.pump();
  std::weak_ptr<velmiro::animation::Animation> animation;
  std::weak_ptr<Image> image;
  {
    auto pooledAnimation = c.getAnimation("anim/two");
    animation = pooledAnimation;
    c.poolAnimation(std::move(pooledAnimation));
    auto pooledImage = c.getImage("ui/a");
    image = pooledImage;
    c.poolImage("ui/a", std::move(pooledImage));
  }
  ASSERT_FALSE(animation.expired());
  ASSERT_FALSE(image.expired());

  // A later group over the global one, and a texture registered into it,
  // both still loading.
  bool registered = false;
  c.addGroups({Rig::group(kHome, {"ui/b"})});
  c.setTexture(kHome, "ui/face", [&] { registered = true; });
  std::vector<std::weak_ptr<vavuzav::asset::view::ViewAssetCache>> caches;
  for (const auto& cache : c.assetCaches()) caches.push_back(cache);
  ASSERT_EQ(caches.size(), 2u);
  ASSERT_EQ(c.getCache(kHome)->getTexture("ui/b"), nullptr);

  std::weak_ptr<ViewAssetContainer> container = r.container();
  r.dropTree();
  EXPECT_TRUE(container.expired());
  for (const auto& cache : caches) EXPECT_TRUE(cache.expired());
  EXPECT_TRUE(animation.expired());
  EXPECT_TRUE(image.expired());
  r.pump();
  EXPECT_FALSE(registered);
}

}  // namespace
