// The button records: the parent rule, and the rules the presets keep over
// the whole table (forms, parents, chain lengths, paths, own fields).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "vavuzav/scene/debug/buttonTest/TestButtonBaseConfig.hpp"
#include "vavuzav/scene/debug/buttonTest/TestButtonContentsConfig.hpp"
#include "vavuzav/scene/debug/soundTest/panel/SoundTestContentsConfig.hpp"
#include "vavuzav/ui/component/button/config/ButtonConfigs.hpp"
#include "vavuzav/ui/component/button/config/preset/ButtonBackgroundDefaultConfigs.hpp"
#include "vavuzav/ui/component/button/config/preset/ButtonContentDefaultConfigs.hpp"

namespace {

namespace core = vavuzav::ui::component::button::config::core;
using core::ButtonBackgroundConfig;
using core::ButtonContentConfig;
using core::ButtonPresetEntry;
using core::ButtonPresetForm;
using vavuzav::ui::component::button::config::ButtonConfigs;
using Bg = vavuzav::ui::component::button::config::preset::ButtonBackgroundDefaultConfigs;
using Ct = vavuzav::ui::component::button::config::preset::ButtonContentDefaultConfigs;

// The folder that the image paths set by the presets must start with.
constexpr std::string_view kSheet = "scene/general/sprite_sheet/";

// A record stores only the fields it sets itself. Reading a field takes it from the record or,
// when it is not set there, from the nearest parent that sets it, so each row below is the sum of
// a whole chain.
TEST(ButtonDefaults, BackgroundsReadThroughTheirChains) {
  struct Case {
    const std::shared_ptr<const ButtonBackgroundConfig>& record;
    int kind, blur, color;
    double alpha, scale;
    int badgeX, badgeY;
    double disabledAlpha;
  };
  // The chains show in the columns. circleTranslucent has its own kind 9, takes scale 1.25 from
  // its parent and colour 0x2EC4B6 from its grandparent, and gets its frames, 8 and 1, from
  // common: four records, itself included. The boxes keep the scale, alpha and badge offsets of
  // common and differ from it in kind, some also in blur and colour.
  const Case cases[] = {
      {Bg::common(), 5, 1, 0xFFFFFF, 1, 1.1, 0, 0, 0.5},
      {Bg::boxEmpty(), 0, 1, 0xFFFFFF, 1, 1.1, 0, 0, 0.5},
      {Bg::boxHighlightColor(), 5, 1, 0xFFFFFF, 1, 1.1, 0, 0, 0.5},
      {Bg::boxPositiveColor(), 1, 1, 0xFFFFFF, 1, 1.1, 0, 0, 0.5},
      {Bg::boxNegativeColor(), 3, 1, 0xFFFFFF, 1, 1.1, 0, 0, 0.5},
      {Bg::boxPureWhiteColor(), 6, 3, 0x2EC4B6, 1, 1.1, 0, 0, 0.5},
      {Bg::boxGrayColor(), 8, 3, 0x2EC4B6, 1, 1.1, 0, 0, 0.5},
      {Bg::circleHighlightColor(), 5, 1, 0xFFFFFF, 0.2, 1.25, -12, 12, 1},
      {Bg::circleWhiteColor(), 6, 3, 0x2EC4B6, 0.2, 1.25, -12, 12, 1},
      {Bg::circlePositiveColor(), 1, 1, 0xFFFFFF, 0.2, 1.25, -12, 12, 1},
      {Bg::circleTranslucent(), 9, 3, 0x2EC4B6, 0.2, 1.25, -12, 12, 1},
      {Bg::boxWhiteRound8(), 11, 4, 0x2EC4B6, 1, 1.1, 0, 0, 0.5},
      {Bg::boxWhiteRound24(), 12, 3, 0x2EC4B6, 1, 1.1, 0, 0, 0.5},
      {Bg::boxBlueColor(), 10, 1, 0xFFFFFF, 1, 1.1, 0, 0, 0.5},
  };
  // A default added without a row here fails at once instead of going unchecked.
  ASSERT_EQ(Bg::entries().size(), std::size(cases));
  for (const auto& c : cases) {
    const auto& r = *c.record;
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::backgroundKind), c.kind);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::downBlurType), c.blur);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::downColor), c.color);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::downAlpha), c.alpha);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::downScale), c.scale);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::badgeOffsetX), c.badgeX);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::badgeOffsetY), c.badgeY);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::disabledContentAlpha), c.disabledAlpha);
    // What every default shares.
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::decorationType), 0);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::upFrame), 8);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::downFrame), 1);
    EXPECT_EQ(r.read(&ButtonBackgroundConfig::hitAreaExtension), 16);
    // When no record of the chain sets a field, reading gives no value. That differs from a kind
    // of 0, which is a value like any other.
    EXPECT_FALSE(r.read(&ButtonBackgroundConfig::disabledBackgroundKind).has_value());
  }
  // circleTranslucent: its parent's scale, its grandparent's colour, common's frames.
  EXPECT_EQ(Bg::circleTranslucent()->chainLength(), 4);
}

TEST(ButtonDefaults, ContentsReadThroughTheirChains) {
  EXPECT_EQ(Ct::tab()->read(&ButtonContentConfig::textColor), 0x444444);
  EXPECT_EQ(Ct::tab()->chainLength(), 3);
  // The flattened record holds what reading through the chain would give, so equal ties mean that
  // tab changes nothing that white gives, although it is a record of its own.
  EXPECT_EQ(Ct::tab()->flattened().tie(), Ct::white()->flattened().tie());
  // The same holds for boxHighlightColor and common, which is why their rows in the table above
  // are equal.
  EXPECT_EQ(Bg::boxHighlightColor()->flattened().tie(), Bg::common()->flattened().tie());
  // Nothing built on circle has an icon position, margin or mirroring.
  const auto& circle02 = vavuzav::scene::debug::buttonTest::TestButtonContentsConfig::testCircle02();
  // These ask whether a value is there, not what it is: a margin of 0 or a flip of false would be
  // a set field and would fail here.
  EXPECT_FALSE(circle02->read(&ButtonContentConfig::iconPosition).has_value());
  EXPECT_FALSE(circle02->read(&ButtonContentConfig::iconMargin).has_value());
  EXPECT_FALSE(circle02->read(&ButtonContentConfig::iconHFlip).has_value());
  EXPECT_EQ(Ct::white()->read(&ButtonContentConfig::iconPosition), 1);
  EXPECT_EQ(Ct::white()->read(&ButtonContentConfig::iconMargin), 20);
}

TEST(ButtonDefaults, DebugScreenRecordsNameTheDefaultsThemselves) {
  using vavuzav::scene::debug::buttonTest::TestButtonBaseConfig;
  using vavuzav::scene::debug::buttonTest::TestButtonContentsConfig;
  using vavuzav::scene::debug::soundTest::panel::SoundTestContentsConfig;
  // The parents are compared as pointers. A copy of the default with equal fields would not do,
  // since the records have to hang on the shared one.
  EXPECT_EQ(TestButtonBaseConfig::testCircle()->parent, Bg::circleWhiteColor());
  EXPECT_EQ(TestButtonContentsConfig::entries().size(), 12u);
  for (const auto& e : SoundTestContentsConfig::entries()) EXPECT_EQ(e.content->parent, Ct::base()) << e.name;
  // PLAY may set fields of its own only to what base gives already.
  EXPECT_EQ(SoundTestContentsConfig::PLAY()->flattened().tie(), Ct::base()->flattened().tie());
  // The line break falls inside the word and is part of the text, so it has to be kept when the
  // label is edited.
  EXPECT_EQ(SoundTestContentsConfig::CLIPBOARD()->text, "クリップボー\nドにコピー");
}

TEST(ButtonPresets, FormsAndCounts) {
  std::map<ButtonPresetForm, int> forms;
  int stylesWithoutContent = 0;
  std::set<std::string_view> names;
  for (const auto& e : ButtonConfigs::entries()) {
    // A form met for the first time starts at 0, so the map ends up holding just the forms that
    // occur.
    ++forms[e.form];
    // The set drops repeated names. The forms counted below add up to 60 + 50 + 21 + 4 + 6 = 141,
    // so 141 names mean that no two presets share one.
    names.insert(e.name);
    if (e.form == ButtonPresetForm::Style && !e.content) ++stylesWithoutContent;
    // These three forms need a background to be drawn on. The Background and Content forms are
    // left out, as they stand for one half of a button.
    if (e.form == ButtonPresetForm::Box || e.form == ButtonPresetForm::Circle || e.form == ButtonPresetForm::Style) {
      EXPECT_TRUE(e.background) << e.name;
    }
  }
  EXPECT_EQ(names.size(), 141u);
  // The maps are compared whole, so a preset moved from one form to another fails on both counts,
  // and a form not listed here fails too.
  EXPECT_EQ(forms, (std::map<ButtonPresetForm, int>{{ButtonPresetForm::Box, 60},
                                                    {ButtonPresetForm::Circle, 50},
                                                    {ButtonPresetForm::Style, 21},
                                                    {ButtonPresetForm::Background, 4},
                                                    {ButtonPresetForm::Content, 6}}));
  // Styles may come without content, and these five of the 21 do.
  EXPECT_EQ(stylesWithoutContent, 5);
  EXPECT_TRUE(ButtonConfigs::menu().is<core::ButtonConfig::Circle>());
  EXPECT_TRUE(ButtonConfigs::yesButton().is<core::ButtonConfig::Box>());
}

// The presets have to hang on the very records of the default tables, so that a change to a
// default reaches all that build on it. The sets therefore hold addresses, and a copy with equal
// fields is not found in them.
TEST(ButtonPresets, ParentsAreTheDefaultRecords) {
  std::set<const ButtonBackgroundConfig*> bgDefaults;
  for (const auto& e : Bg::entries()) bgDefaults.insert(e.background.get());
  std::set<const ButtonContentConfig*> ctDefaults;
  for (const auto& e : Ct::entries()) ctDefaults.insert(e.content.get());
  // The tab base is itself a preset, and the one preset that others take as a content parent.
  const ButtonContentConfig* tabBase = ButtonConfigs::gachaRarityTabBase().get();
  for (const auto& e : ButtonConfigs::entries()) {
    if (e.background) {
      const bool shared = bgDefaults.contains(e.background.get());
      // Only the two number-input keys hold a default itself.
      EXPECT_EQ(shared, e.name == "multiRoomNumberInputClear" || e.name == "multiRoomNumberInputBack") << e.name;
      if (!shared) {
        // The direct parent has to be a default, so no preset background builds on another
        // preset's. A null parent fails as well, since the set holds only the records of the
        // table.
        EXPECT_TRUE(bgDefaults.contains(e.background->parent.get())) << e.name;
      }
      // Five is the longest chain in use: multiRoomEmotion reaches it with its own record on top
      // of a default whose chain has four, as circleTranslucent's has.
      EXPECT_LE(e.background->chainLength(), 5) << e.name;
    }
    if (e.content) {
      const ButtonContentConfig* parent = e.content->parent.get();
      // The one content without a parent: whatever it does not set stays without a value.
      if (e.name == "circleTwitterButton") {
        // The base's own name starts with the same letters, so it has to be excluded here.
        // Otherwise it would be asked to be its own parent. It falls to the last branch instead,
        // where a default is required.
        EXPECT_EQ(parent, nullptr);
      } else if (e.name.starts_with("gachaRarityTab") && e.name != "gachaRarityTabBase") {
        EXPECT_EQ(parent, tabBase) << e.name;
      } else {
        EXPECT_TRUE(ctDefaults.contains(parent)) << e.name;
      }
      // The rarity tabs use the full five: the tab, gachaRarityTabBase and the three records of
      // Ct::tab's chain.
      EXPECT_LE(e.content->chainLength(), 5) << e.name;
    }
  }
  EXPECT_EQ(ButtonConfigs::gachaRarityTabBase()->parent, Ct::tab());
  EXPECT_EQ(ButtonConfigs::multiRoomEmotion().style().background->chainLength(), 5);
}

// The counts are a fingerprint of the table: setting or dropping a field in one preset moves one
// number. A field counts as soon as it is set, even to the value its parent would have given, so
// removing a setting that changes nothing on screen still shows here.
TEST(ButtonPresets, OwnFieldsAcrossTheTable) {
  // How many presets set each field themselves (not through a parent).
  std::map<std::string, int> content, background;
  // Adding 0 still creates the entry, so a field that no preset sets any more appears with 0
  // beside its expected count instead of being absent.
  auto count = [](std::map<std::string, int>& m, const char* name, bool set) { m[name] += set ? 1 : 0; };
  std::set<const ButtonBackgroundConfig*> bgDefaults;
  for (const auto& e : Bg::entries()) bgDefaults.insert(e.background.get());
  for (const auto& e : ButtonConfigs::entries()) {
    if (e.content) {
      const auto& c = *e.content;
      count(content, "iconPath", c.iconPath.has_value());
      count(content, "stringKey", c.stringKey.has_value());
      count(content, "textImagePath", c.textImagePath.has_value());
      count(content, "textSize", c.textSize.has_value());
      count(content, "iconOffsetY", c.iconOffsetY.has_value());
      count(content, "iconColor", c.iconColor.has_value());
      count(content, "textImageOffsetY", c.textImageOffsetY.has_value());
      count(content, "iconOffsetX", c.iconOffsetX.has_value());
      count(content, "disabledTextImagePath", c.disabledTextImagePath.has_value());
      count(content, "iconPosition", c.iconPosition.has_value());
      count(content, "textLetterSpacing", c.textLetterSpacing.has_value());
      // The three fields are read from the record itself, not through its chain, so only paths
      // that the preset sets are checked and the unset ones are passed over.
      for (const auto& p : {c.iconPath, c.textImagePath, c.disabledTextImagePath}) {
        if (!p) continue;
        EXPECT_TRUE(p->starts_with(kSheet)) << e.name << " " << *p;
        // Besides the common prefix, a path has to run through a folder whose name ends in
        // "-assets".
        EXPECT_NE(p->find("-assets/"), std::string::npos) << e.name << " " << *p;
      }
    }
    // The two number-input keys hold a default as their background. Counting it would put the
    // default's own fields down as set by a preset.
    if (e.background && !bgDefaults.contains(e.background.get())) {
      const auto& b = *e.background;
      count(background, "decorationType", b.decorationType.has_value());
      count(background, "contentOffsetY", b.contentOffsetY.has_value());
      count(background, "backgroundKind", b.backgroundKind.has_value());
      count(background, "hitAreaExtension", b.hitAreaExtension.has_value());
      count(background, "downScale", b.downScale.has_value());
    }
  }
  // A changed number here is expected when presets are edited on purpose, and the new count then
  // has to be entered by hand. The fields are counted apart, so one preset may add to several of
  // them.
  EXPECT_EQ(content, (std::map<std::string, int>{{"iconPath", 77},
                                                 {"stringKey", 61},
                                                 {"textImagePath", 44},
                                                 {"textSize", 28},
                                                 {"iconOffsetY", 17},
                                                 {"iconColor", 14},
                                                 {"textImageOffsetY", 13},
                                                 {"iconOffsetX", 7},
                                                 {"disabledTextImagePath", 6},
                                                 {"iconPosition", 5},
                                                 {"textLetterSpacing", 4}}));
  EXPECT_EQ(background, (std::map<std::string, int>{{"decorationType", 20},
                                                    {"contentOffsetY", 5},
                                                    {"backgroundKind", 4},
                                                    {"hitAreaExtension", 3},
                                                    {"downScale", 3}}));
}

TEST(ButtonPresets, ReadingThroughPresetChains) {
  const auto clearBg = ButtonConfigs::multiRoomNumberInputClear().style().background;
  // Here the pointers are equal: this button uses the default itself, so its scale of 1.1 is the
  // one in that default's row.
  EXPECT_EQ(clearBg, Bg::boxWhiteRound8());
  EXPECT_EQ(clearBg->read(&ButtonBackgroundConfig::downScale), 1.1);
  // The first and the last tab stand for the row. The text colour, 0x444444, is the one that
  // Ct::tab reads already, while the chain's five records include gachaRarityTabBase between the
  // tab and that default.
  for (const auto& tab : {ButtonConfigs::gachaRarityTab1(), ButtonConfigs::gachaRarityTab5()}) {
    EXPECT_EQ(tab->read(&ButtonContentConfig::iconColor), 0xFFFFFF);
    EXPECT_EQ(tab->read(&ButtonContentConfig::textColor), 0x444444);
    EXPECT_EQ(tab->read(&ButtonContentConfig::textSize), 40);
    EXPECT_EQ(tab->read(&ButtonContentConfig::iconMargin), 20);
    EXPECT_EQ(tab->chainLength(), 5);
  }
  const auto& twitter = *ButtonConfigs::circleTwitterButton().style().content;
  // With no parent to ask, these fields have no value at all, and whoever draws the button has to
  // cope with that.
  EXPECT_FALSE(twitter.read(&ButtonContentConfig::textSize).has_value());
  EXPECT_FALSE(twitter.read(&ButtonContentConfig::iconScale).has_value());
  const auto& signIn = *ButtonConfigs::titlePlatformSignIn().style().background;
  // Kind 0 is the one of boxEmpty, while scale 1.25 and alpha 0.2 are those of the circles. No
  // default pairs them, so the preset has to override a part of what its parent gives.
  EXPECT_EQ(signIn.read(&ButtonBackgroundConfig::backgroundKind), 0);
  EXPECT_EQ(signIn.read(&ButtonBackgroundConfig::downScale), 1.25);
  EXPECT_EQ(signIn.read(&ButtonBackgroundConfig::downAlpha), 0.2);
  const auto& attention = *ButtonConfigs::headerAttentionButton().background;
  // The defaults leave this field without a value. Here it is set, to 0, so the disabled button
  // has a background kind of its own.
  EXPECT_EQ(attention.read(&ButtonBackgroundConfig::disabledBackgroundKind), 0);
  EXPECT_EQ(attention.read(&ButtonBackgroundConfig::disabledDownBlurType), 0);
  // Content alpha 1 keeps the content undimmed while the button is disabled, where common and the
  // boxes give 0.5.
  EXPECT_EQ(attention.read(&ButtonBackgroundConfig::disabledContentAlpha), 1);
  EXPECT_EQ(ButtonConfigs::gachaDrawOncePerDayBackground()->read(&ButtonBackgroundConfig::disabledContentAlpha), 1);
  EXPECT_EQ(ButtonConfigs::questResultFollow().content->read(&ButtonContentConfig::text), "");
  // Mirrored pairs share their icon.
  const auto icon = [](const core::ButtonConfig& c) { return c.style().content->flattened(); };
  EXPECT_EQ(icon(ButtonConfigs::pagerLeft()).iconPath, icon(ButtonConfigs::pagerRight()).iconPath);
  // The left pager shows the shared icon as it is and the right one mirrors it. With the fast pair
  // it is the other way round: there the left one is mirrored, so the flips must not be made alike
  // across the pairs.
  EXPECT_EQ(icon(ButtonConfigs::pagerLeft()).iconHFlip, false);
  EXPECT_EQ(icon(ButtonConfigs::pagerRight()).iconHFlip, true);
  EXPECT_EQ(icon(ButtonConfigs::pagerFastLeft()).iconHFlip, true);
  EXPECT_EQ(icon(ButtonConfigs::pagerFastRight()).iconHFlip, false);
  // listDetailRoom differs from listDetail by its touch margin alone.
  auto room = ButtonConfigs::listDetailRoom().background->flattened();
  const auto detail = ButtonConfigs::listDetail().background->flattened();
  EXPECT_EQ(room.hitAreaExtension, 0);
  // room is a copy, so this changes nothing in the presets. With the one known difference taken
  // out, comparing the ties covers all the fields they list, and a second difference between the
  // two buttons would fail.
  room.hitAreaExtension = detail.hitAreaExtension;
  EXPECT_EQ(room.tie(), detail.tie());
}

// The path has the common prefix but no folder ending in "-assets". It belongs to a record of the
// debug button screen, not to the presets, so the path rule checked over ButtonConfigs does not
// apply to it.
TEST(ButtonDefaults, TheOnePathOutsideAnAssetsFolder) {
  const auto& basic = vavuzav::scene::debug::buttonTest::TestButtonContentsConfig::testBasic();
  EXPECT_EQ(basic->iconPath, "scene/general/sprite_sheet/icon_advance_short");
}

}  // namespace
