/*
 * Checks the pictures that battle labels are drawn into: the path each kind of label is known by,
 * the size of its bitmap and the colours found in it. The create function turns a kind into a path
 * and a function that draws on demand, while the generate functions are called directly where only
 * the bitmap matters. Expected sizes come from a text field given the format the label should
 * have, or from fixed numbers. Some tests also write a bitmap out as a PNG, which no assertion
 * reads back.
 */
#include "vavuzav/asset/view/BattleDynamicTextureFactory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/PngEncoder.hpp"
#include "platform/display/TextField.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/ui/Fonts.hpp"

namespace {

using platform::display::Bitmap;
using vavuzav::asset::view::BattleDynamicTextureFactory;
using Kind = vavuzav::asset::view::BattleDynamicTextureKind;

// Written for a person to look at, beside the test run.
void dump(const Bitmap& b, const std::string& name) {
  // The folder is made under the directory the tests are run from, and a picture of the same name
  // from an earlier run is overwritten.
  const std::filesystem::path dir = std::filesystem::current_path() / "dynamic_textures";
  std::filesystem::create_directories(dir);
  const auto bytes = platform::display::PngEncoder::encode(b);
  std::ofstream(dir / (name + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                static_cast<std::streamsize>(bytes.size()));
}

// Searches rows y0 up to but not including y1 and stops at the first pixel whose top eight bits,
// the alpha, are not zero, so a faint glow counts as ink. The rows are not checked against the
// height: y1 must not pass it.
bool hasInk(const Bitmap& b, int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < b.width; ++x) {
      if ((b.pixels[static_cast<std::size_t>(y * b.width + x)] >> 24) != 0) return true;
    }
  }
  return false;
}

// The size the label's auto-sized field takes for the text.
std::pair<int, int> fieldSize(const std::string& text, double size, bool bold, double spacing) {
  platform::display::TextFormat f;
  f.font = vavuzav::ui::Fonts::defaultFont().fontName;
  f.size = size;
  f.bold = bold;
  f.letterSpacing = spacing;
  platform::display::TextField t;
  t.setDefaultTextFormat(f);
  t.setText(text);
  t.setAutoSize(platform::display::TextField::AutoSize::Left);
  // Rounded up so that a bitmap of this size holds the whole field: a width of 70.2 gives 71.
  return {static_cast<int>(std::ceil(t.width())), static_cast<int>(std::ceil(t.height()))};
}

TEST(BattleDynamicTextureFactory, PathsOfTheTenLabels) {
  vztest::AbilityAssets assets;
  struct Case {
    Kind kind;
    const char* path;
  } cases[] = {
      {Kind{Kind::CoopUserName{"Ann"}}, "<dynamic>/coop_user_name/Ann"},
      {Kind{Kind::BossHumanReadable{"Big Crab"}}, "<dynamic>/boss_human_readable/Big Crab"},
      {Kind{Kind::EnemyAttackCutin{"Pinch!"}}, "<dynamic>/enemy_attack_cutin/Pinch!"},
      {Kind{Kind::ActionSkillName{"Slash", "064", 0.64}}, "<dynamic>/action_skill_name/064/Slash"},
      {Kind{Kind::ToastAnnihilated{"p1", "Ann"}}, "<dynamic>/toast_notification/1/p1"},
      {Kind{Kind::ToastContinued{"p1", "Ann"}}, "<dynamic>/toast_notification/2/p1"},
      {Kind{Kind::BossGroupName{"Crabs"}}, "<dynamic>/boss_group_name/Crabs"},
      {Kind{Kind::AssistCharacterName{0, "Ann"}}, "<dynamic>/assist_character_name/0"},
      {Kind{Kind::AssistCharacterWord{0, "Go!"}}, "<dynamic>/assist_character_word/0"},
      {Kind{Kind::FloorCheckerNumber{0, 5}}, "<dynamic>/floor_checker_number/0/5"},
  };
  // Not every value of a kind reaches its path. The toasts use p1 and leave out Ann, the skill
  // name uses 064 but not the scale 0.64, and the two assist labels use the number 0 without their
  // text.
  for (const Case& c : cases) EXPECT_EQ(BattleDynamicTextureFactory::create(c.kind, assets).path, c.path);
  EXPECT_FALSE(BattleDynamicTextureFactory::DEBUG_MODE);
}

TEST(BattleDynamicTextureFactory, ToastTextsAreFetchedOnceWhenMade) {
  vztest::AbilityAssets assets;
  const auto annihilated = BattleDynamicTextureFactory::create(Kind{Kind::ToastAnnihilated{"p1", "Ann"}}, assets);
  const auto continued = BattleDynamicTextureFactory::create(Kind{Kind::ToastContinued{"p1", "Ann"}}, assets);
  // Both texts are asked for by create, in the order of the calls, before either drawing function
  // has run.
  EXPECT_EQ(assets.strings.asked,
            (std::vector<std::string>{"battle_toast_annihilated name='Ann'", "battle_toast_continued name='Ann'"}));
  // Drawing twice must ask for no further text and give the same pixels, so the function can be
  // run again whenever the picture is needed.
  const Bitmap a = annihilated.func();
  const Bitmap again = annihilated.func();
  EXPECT_EQ(assets.strings.asked.size(), 2u);
  EXPECT_EQ(a, again);
  const auto [w, h] = fieldSize("battle_toast_annihilated name='Ann'", 24, false, -1);
  EXPECT_EQ(a.width, w);
  EXPECT_EQ(a.height, h);
  dump(a, "toast_annihilated");
}

// The box is 714 by 143 times the scale, each side rounded up: at 0.8 that is 571.2 by 114.4,
// hence 572 by 115. The label "100" is passed at every scale, so the size can only follow the
// number.
TEST(BattleDynamicTextureFactory, SkillNamesFillTheirBoxWhateverTheirLength) {
  struct Case {
    double scale;
    int width;
    int height;
  } cases[] = {{1, 714, 143}, {0.8, 572, 115}, {0.64, 457, 92}, {0.35, 250, 51}};
  for (const Case& c : cases) {
    for (const std::string name : {"Slash", "An Exceedingly Long Skill Name Of Many Words"}) {
      const Bitmap b = BattleDynamicTextureFactory::generateActionSkillName(name, "100", c.scale);
      EXPECT_EQ(b.width, c.width) << c.scale;
      EXPECT_EQ(b.height, c.height) << c.scale;
      EXPECT_TRUE(hasInk(b, 0, b.height));
      // Shrunk to fit: the ink stays off the edges (centred, the box less 4 a side).
      EXPECT_EQ(b.pixels[0] >> 24, 0u);
    }
  }
  dump(BattleDynamicTextureFactory::generateActionSkillName("Slash", "100", 1), "action_skill_name_100");
  dump(BattleDynamicTextureFactory::generateActionSkillName("An Exceedingly Long Skill Name Of Many Words", "035", 0.35),
       "action_skill_name_035_long");
}

TEST(BattleDynamicTextureFactory, FreeSizeLabelsAreAsLargeAsTheirFieldAndCapped) {
  const Bitmap coop = BattleDynamicTextureFactory::generateCoopUserNameTexture("Ann");
  EXPECT_EQ(std::make_pair(coop.width, coop.height), fieldSize("Ann", 24, false, -1));
  // The dark name in a white glow.
  bool glow = false, ink = false;
  for (std::uint32_t p : coop.pixels) {
    // Glow is a partly transparent pixel of pure white, such as 0x80FFFFFF; an opaque white one is
    // left out. The ink must match exactly, so at least one pixel has to be fully covered by the
    // dark colour.
    glow = glow || ((p >> 24) != 0 && (p >> 24) != 255 && (p & 0xFFFFFFu) == 0xFFFFFFu);
    ink = ink || p == 0xFF222222u;
  }
  EXPECT_TRUE(glow);
  EXPECT_TRUE(ink);
  const Bitmap boss = BattleDynamicTextureFactory::generateBossHumanReadable("Ann");
  EXPECT_EQ(std::make_pair(boss.width, boss.height), fieldSize("Ann", 24, false, -1));
  // The top row alone must stay empty.
  EXPECT_FALSE(hasInk(boss, 0, 1));
  const Bitmap assist = BattleDynamicTextureFactory::generateAssistCharacterName("Ann");
  EXPECT_EQ(std::make_pair(assist.width, assist.height), fieldSize("Ann", 36, false, 0));
  // A fitting box shrinks a long text until it fits 324 pixels.
  const Bitmap cutin = BattleDynamicTextureFactory::generateEnemyAttackCutin("A Very Long Enemy Attack Caption Indeed");
  EXPECT_LE(cutin.width, 328);
  // A height below that of one line at size 42 shows that the letters were made smaller, not
  // merely cut off at the side.
  EXPECT_LT(cutin.height, fieldSize("A", 42, true, -1).second);
  const Bitmap group = BattleDynamicTextureFactory::generateBossGroupName("Crabs");
  EXPECT_EQ(std::make_pair(group.width, group.height), fieldSize("Crabs", 36, false, -1));
  // Another player's name is drawn at most 2,048 pixels wide.
  const Bitmap hostile = BattleDynamicTextureFactory::generateCoopUserNameTexture(std::string(4000, 'W'));
  // Only the width is held back. The height equals that of the short name, so the text was neither
  // shrunk nor broken into lines.
  EXPECT_EQ(hostile.width, BattleDynamicTextureFactory::kMaxFreeSize);
  EXPECT_EQ(hostile.height, coop.height);
  EXPECT_TRUE(hasInk(hostile, 0, hostile.height));
  dump(coop, "coop_user_name");
  dump(cutin, "enemy_attack_cutin_long");
}

TEST(BattleDynamicTextureFactory, TheFloorCounterShowsBothLinesAndGlows) {
  const Bitmap b = BattleDynamicTextureFactory::generateFloorCheckerNumber(0, 5);
  EXPECT_EQ(b.width, 160);
  EXPECT_EQ(b.height, 96);
  // Row 60 parts the two lines: the upper one must leave ink in rows 0 to 59 and the lower one in
  // rows 60 to 95.
  EXPECT_TRUE(hasInk(b, 0, 60));
  EXPECT_TRUE(hasInk(b, 60, 96));
  // Pure white ink and, around it, the dark glow.
  bool white = false, dark = false;
  for (std::uint32_t p : b.pixels) {
    white = white || p == 0xFFFFFFFFu;
    dark = dark || ((p >> 24) != 0 && (p & 0xFFFFFFu) == 0x252525u);
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(dark);
  dump(b, "floor_checker_number_0_5");
}

}  // namespace
