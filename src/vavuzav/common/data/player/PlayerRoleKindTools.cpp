/*
 * Turns a player's role code into the path of its badge icon, by comparing the code with the role
 * values in turn and putting the shared icon folder in front of the matching name. A code without
 * a match gives None, so callers must be ready to show no badge.
 */
#include "vavuzav/common/data/player/PlayerRoleKindTools.hpp"

#include "vavuzav/common/data/player/PlayerRoleKind.hpp"

namespace vavuzav::common::data::player {

lang::Option<std::string> PlayerRoleKindTools::getIconImagePath(lang::Int code) {
  const auto icon = [](std::string_view name) {
    return lang::Some("scene/general/sprite_sheet/vector_icon_color-assets/" + std::string(name));
  };
  if (code == PlayerRoleKind::OfficialPlayer.value) return icon("unque_player_ninsyou");
  if (code == PlayerRoleKind::PublicityPlayer.value) return icon("unique_player_kouhou");
  if (code == PlayerRoleKind::DevelopPlayer.value) return icon("unique_player_unei");
  if (code == PlayerRoleKind::TestPlayer.value) return icon("unique_player_test");
  if (code == PlayerRoleKind::HiddenPlayer.value) return icon("unique_player_hihyouji");
  if (code == PlayerRoleKind::MonkeyPlayer.value) return icon("unique_player_monkey");
  return lang::None;
}

}  // namespace vavuzav::common::data::player
