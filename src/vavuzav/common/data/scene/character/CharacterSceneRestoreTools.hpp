#pragma once
// Restore records of the character scene.
#include <string_view>

namespace vavuzav::common::data::scene::character {

struct CharacterSceneRestore;

class CharacterSceneRestoreTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.scene.character.CharacterSceneRestoreTools";

  // The record the character scene opens with for party editing: history
  // [Menu], table scrolled to 0, no earlier party comparison. A new record
  // on every call.
  static CharacterSceneRestore createRestoreDataForPartyEdit();
};

}  // namespace vavuzav::common::data::scene::character
