#pragma once
// The battle labels drawn from text while the battle's assets load: for a
// BattleDynamicTextureKind, the path its texture is found under
// ("<dynamic>/" + the kind's folder + its text, id or number) and the
// function that draws it. The toasts' text is fetched from the UI strings
// when create runs ("battle_toast_annihilated", "battle_toast_continued",
// with the field `name`); every other label is drawn from the kind's text
// when the function is called.
//
// Labels use the application's default font, in single-line fields with
// embedded fonts. Free-size labels make a bitmap as large as their
// auto-sized field (ceiled), shrinking the font first where they have a
// fitting box; a label from another player's text is capped at
// kMaxFreeSize pixels a side, the text beyond clipped. Skill names are
// drawn centred in a box of ceil(714 x scale) x ceil(143 x scale); the
// floor counter shows the floor over "/" and the count, glowing as a whole.
// Bitmaps start with all four channels 0 and belong to the caller.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "platform/display/Bitmap.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureSource.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::asset::view {

struct BattleDynamicTextureKind;

class BattleDynamicTextureFactory {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.BattleDynamicTextureFactory";
  static constexpr int kMaxFreeSize = 2048;
  // While true every field is drawn with a 0xFF0000 border.
  static inline bool DEBUG_MODE = false;

  static BattleDynamicTextureSource create(const BattleDynamicTextureKind& kind,
                                           const ::vavuzav::master::runtime::ILogicAssetContainer& logicAssets);

  static platform::display::Bitmap generateCoopUserNameTexture(const std::string& name);
  static platform::display::Bitmap generateBossHumanReadable(const std::string& name);
  static platform::display::Bitmap generateEnemyAttackCutin(const std::string& text);
  static platform::display::Bitmap generateActionSkillName(const std::string& name, const std::string& sizeLabel,
                                                           double scale);
  static platform::display::Bitmap generateToastNotification(const std::string& text);
  static platform::display::Bitmap generateBossGroupName(const std::string& name);
  static platform::display::Bitmap generateAssistCharacterName(const std::string& name);
  static platform::display::Bitmap generateAssistCharacterWord(const std::string& line);
  static platform::display::Bitmap generateFloorCheckerNumber(lang::Int floorIndex, lang::Int floorCount);
};

}  // namespace vavuzav::asset::view
