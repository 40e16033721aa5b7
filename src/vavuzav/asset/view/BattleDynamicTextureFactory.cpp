/*
 * Draws the battle's text labels into bitmaps at run time. create maps a label kind to a path
 * under "<dynamic>/" and a function that draws the label when called, so making a source costs no
 * drawing. Most labels pass a Look to freeSize, which sizes the bitmap to the text; the action
 * skill name and the floor number draw into bitmaps whose size is set beforehand. All of them
 * start from makeField, so font, alignment and single-line layout are shared.
 */
#include "vavuzav/asset/view/BattleDynamicTextureFactory.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "lang/Show.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextFormat.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/tools/TextFieldTools.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/scene/battle/battle/BattleConstants.hpp"
#include "vavuzav/ui/Fonts.hpp"

namespace vavuzav::asset::view {

namespace {

using platform::display::Bitmap;
using platform::display::GlowFilter;
using platform::display::TextField;
using platform::display::TextFormat;
using platform::display::TextFormatAlign;
using scene::battle::battle::BattleConstants;

struct Box {
  double width;
  double height;
};

// One label's look: the format's size, bold, colour and letter spacing,
// the field's glow and the box its text is fitted into.
struct Look {
  double size;
  bool bold;
  std::uint32_t color;
  double letterSpacing;
  // When empty, no filter is added to the field.
  std::optional<GlowFilter> glow;
  // When empty, the text keeps its format size and the field simply grows with it.
  std::optional<Box> box;
};

// Uses one blur for both axes. With inner and knockout off, the glow lies around the letters and
// the letters themselves stay visible.
GlowFilter outerGlow(std::uint32_t color, double blur, double strength) {
  GlowFilter g;
  g.color = color;
  g.alpha = 1;
  g.blurX = blur;
  g.blurY = blur;
  g.strength = strength;
  g.quality = 1;
  g.inner = false;
  g.knockout = false;
  return g;
}

// The format becomes the field's default before callers set the text. Wrapping and multiline are
// off, so a long text stays on one line and has to be scaled or widened.
TextField makeField(double size, bool bold, std::uint32_t color, double letterSpacing) {
  TextFormat format;
  format.align = TextFormatAlign::Center;
  format.font = ui::Fonts::defaultFont().fontName;
  format.size = size;
  format.color = color;
  format.bold = bold;
  format.letterSpacing = letterSpacing;
  TextField field;
  field.embedFonts = true;
  field.wordWrap = false;
  field.multiline = false;
  field.setDefaultTextFormat(format);
  // The red frame shows in debug mode alone; the colour set below has no effect otherwise.
  field.border = BattleDynamicTextureFactory::DEBUG_MODE;
  field.borderColor = 0xFF0000;
  return field;
}

// Rounds up so that a fractional edge is not cut: 10.2 becomes 11. The limit is applied before the
// cast, which keeps a very long text from overflowing int. Negative lengths pass through, so
// callers clamp at 0.
int sideOf(double length) {
  return static_cast<int>(std::min<double>(std::ceil(length), BattleDynamicTextureFactory::kMaxFreeSize));
}

Bitmap freeSize(const std::string& text, const Look& look) {
  TextField field = makeField(look.size, look.bold, look.color, look.letterSpacing);
  if (look.glow) field.filters.push_back(*look.glow);
  if (look.box) {
    field.setWidth(look.box->width);
    field.setHeight(look.box->height);
  }
  field.setText(text);
  // Needs both the box and the text in place, so it comes after the two setters and setText.
  if (look.box) common::tools::TextFieldTools::autoScale(field, false);
  // Turned on after the fitting, so the box is what the text is scaled to; the bitmap then takes
  // its sides from the resulting field. Text beyond the size limit is cut at the bitmap's edge.
  field.setAutoSize(TextField::AutoSize::Left);
  Bitmap bitmap = Bitmap::make(std::max(0, sideOf(field.width())), std::max(0, sideOf(field.height())), true);
  field.drawInto(bitmap, 0, 0);
  return bitmap;
}

}  // namespace

// The drawing functions own copies of the strings and numbers they need, so they can run after
// kind and logicAssets have gone.
BattleDynamicTextureSource BattleDynamicTextureFactory::create(
    const BattleDynamicTextureKind& kind, const ::vavuzav::master::runtime::ILogicAssetContainer& logicAssets) {
  using K = BattleDynamicTextureKind;
  const std::string base = "<dynamic>/";
  if (const auto* k = kind.getIf<K::CoopUserName>()) {
    return {base + "coop_user_name/" + k->name, [name = k->name] { return generateCoopUserNameTexture(name); }};
  }
  if (const auto* k = kind.getIf<K::BossHumanReadable>()) {
    return {base + "boss_human_readable/" + k->name, [name = k->name] { return generateBossHumanReadable(name); }};
  }
  if (const auto* k = kind.getIf<K::EnemyAttackCutin>()) {
    return {base + "enemy_attack_cutin/" + k->text, [text = k->text] { return generateEnemyAttackCutin(text); }};
  }
  if (const auto* k = kind.getIf<K::ActionSkillName>()) {
    // The path carries the size label but not the scale, so a label has to stand for one scale:
    // two scales under one label would share a path.
    return {base + "action_skill_name/" + k->sizeLabel + "/" + k->name,
            [name = k->name, label = k->sizeLabel, scale = k->scale] {
              return generateActionSkillName(name, label, scale);
            }};
  }
  if (const auto* k = kind.getIf<K::ToastAnnihilated>()) {
    // The sentence is looked up now, since the drawing function must not hold on to the
    // logicAssets reference.
    std::string text = logicAssets.getUiStringWithContext("battle_toast_annihilated",
                                                          common::tools::UiStringContext{{"name", k->playerName}});
    // Keyed by player id, so two players with the same name get separate paths; the "1" here and
    // the "2" below keep one player's two messages apart.
    return {base + "toast_notification/1/" + k->playerId, [text = std::move(text)] { return generateToastNotification(text); }};
  }
  if (const auto* k = kind.getIf<K::ToastContinued>()) {
    std::string text = logicAssets.getUiStringWithContext("battle_toast_continued",
                                                          common::tools::UiStringContext{{"name", k->playerName}});
    return {base + "toast_notification/2/" + k->playerId, [text = std::move(text)] { return generateToastNotification(text); }};
  }
  if (const auto* k = kind.getIf<K::BossGroupName>()) {
    return {base + "boss_group_name/" + k->name, [name = k->name] { return generateBossGroupName(name); }};
  }
  if (const auto* k = kind.getIf<K::AssistCharacterName>()) {
    // The path holds the number and not the name, so a number must keep its text for as long as
    // the path is in use.
    return {base + "assist_character_name/" + lang::show(k->number),
            [name = k->name] { return generateAssistCharacterName(name); }};
  }
  if (const auto* k = kind.getIf<K::AssistCharacterWord>()) {
    return {base + "assist_character_word/" + lang::show(k->number),
            [line = k->line] { return generateAssistCharacterWord(line); }};
  }
  // The last kind is converted without a test. A new kind needs its own branch above, or it ends
  // up in this conversion.
  const auto& k = kind.as<K::FloorCheckerNumber>();
  return {base + "floor_checker_number/" + lang::show(k.floorIndex) + "/" + lang::show(k.floorCount),
          [index = k.floorIndex, count = k.floorCount] { return generateFloorCheckerNumber(index, count); }};
}

Bitmap BattleDynamicTextureFactory::generateCoopUserNameTexture(const std::string& name) {
  return freeSize(name, Look{24, false, 0x222222, -1, outerGlow(0xFFFFFF, 8, 16), std::nullopt});
}

Bitmap BattleDynamicTextureFactory::generateBossHumanReadable(const std::string& name) {
  return freeSize(name, Look{24, false, 0x222222, -1, std::nullopt, std::nullopt});
}

Bitmap BattleDynamicTextureFactory::generateEnemyAttackCutin(const std::string& text) {
  // The box limits this label, so a long text is scaled down to fit 328 by 77 instead of making a
  // wider bitmap.
  return freeSize(text, Look{42, true, 0xFFFFFF, -1, outerGlow(0x202024, 4, 8), Box{328, 77}});
}

Bitmap BattleDynamicTextureFactory::generateToastNotification(const std::string& text) {
  return freeSize(text, Look{24, false, 0xFFFFFF, -1, std::nullopt, std::nullopt});
}

Bitmap BattleDynamicTextureFactory::generateBossGroupName(const std::string& name) {
  return freeSize(name, Look{36, false, 0xFFFFFF, -1, std::nullopt, Box{358, 68}});
}

Bitmap BattleDynamicTextureFactory::generateAssistCharacterName(const std::string& name) {
  return freeSize(name, Look{36, false, 0x000000, 0, std::nullopt, std::nullopt});
}

Bitmap BattleDynamicTextureFactory::generateAssistCharacterWord(const std::string& line) {
  return freeSize(line, Look{36, false, 0x000000, 0, std::nullopt, std::nullopt});
}

// Unlike freeSize, the bitmap always has the full box size and the text is centred in it, so names
// of different lengths give textures of equal size for one scale.
Bitmap BattleDynamicTextureFactory::generateActionSkillName(const std::string& name, const std::string&, double scale) {
  // The size label names the texture only; the scale decides the box.
  const int w = static_cast<int>(std::ceil(714 * scale));
  // Both sides round up: a scale of 0.5 gives 357 by 72, from 357 and 71.5.
  const int h = static_cast<int>(std::ceil(143 * scale));
  TextField field = makeField(120, false, 0xFFFFFF, -1);
  field.filters.push_back(outerGlow(0x2A2A2E, 4, 2.22));
  field.setWidth(w);
  field.setHeight(h);
  field.setText(name);
  common::tools::TextFieldTools::autoScale(field, false);
  field.setAutoSize(TextField::AutoSize::Left);
  Bitmap bitmap = Bitmap::make(std::max(0, w), std::max(0, h), true);
  // Dividing by 2.0 keeps the half pixel of an odd side: a field 300 wide in a box of 357 starts
  // at 178.5 - 150 = 28.5.
  field.drawInto(bitmap, w / 2.0 - field.width() / 2, h / 2.0 - field.height() / 2);
  return bitmap;
}

// Draws two rows, the current floor above its total or wherever the two offsets place them. The
// index counts from 0, so index 2 of 5 floors reads "3" and "/5".
Bitmap BattleDynamicTextureFactory::generateFloorCheckerNumber(lang::Int floorIndex, lang::Int floorCount) {
  const int w = BattleConstants::HUD_FLOOR_CHECKER_TEXT_WIDTH;
  const int h = BattleConstants::HUD_FLOOR_CHECKER_TEXT_HEIGHT;
  Bitmap bitmap = Bitmap::make(w, h, true);
  TextField first = makeField(BattleConstants::HUD_FLOOR_CHECKER_TEXT_FONT_SIZE1, true, 0xFFFFFF, 0);
  // The field spans the whole bitmap, so the centred format puts the text in the middle although
  // it is drawn at x 0.
  first.setWidth(w);
  first.setText(lang::show(lang::wrapAdd(floorIndex, 1)));
  first.drawInto(bitmap, 0, BattleConstants::HUD_FLOOR_CHECKER_TEXT_OFFSET_Y1);
  TextField second = makeField(BattleConstants::HUD_FLOOR_CHECKER_TEXT_FONT_SIZE2, true, 0xFFFFFF, 0);
  second.setWidth(w);
  second.setText("/" + lang::show(floorCount));
  second.drawInto(bitmap, 0, BattleConstants::HUD_FLOOR_CHECKER_TEXT_OFFSET_Y2);
  GlowFilter glow = outerGlow(0x252525, 3, 16);
  // Applied once to the finished bitmap, after both rows are drawn, so they share one outline; a
  // glow on each field could paint over the other row.
  glow.applyTo(bitmap);
  return bitmap;
}

}  // namespace vavuzav::asset::view
