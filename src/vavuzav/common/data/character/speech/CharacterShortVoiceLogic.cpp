/*
 * Turns voice name prefixes into lists of the paths that exist in the asset container. The battle
 * accessors hand their prefix to family, which applies the mute check before generateVoicePaths
 * does the probing; the skill-ready accessor makes the same check and a single probe itself.
 * Muting is decided by the character's string id.
 */
#include "vavuzav/common/data/character/speech/CharacterShortVoiceLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::common::data::character::speech {

// The container is copied into its field, not moved, because the character's initializer reads the
// same parameter afterwards.
CharacterShortVoiceLogic::CharacterShortVoiceLogic(
    lang::Int characterId, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : characterId(characterId),
      logicAssets(logicAssets),
      character(std::make_shared<const GeneralCharacterLogic>(characterId, logicAssets)) {}

bool CharacterShortVoiceLogic::noNeedVoice() const {
  return config::core::DevConfig::noPlayVoice(character->get_stringId());
}

std::vector<std::string> CharacterShortVoiceLogic::generateVoicePaths(std::string_view prefix) const {
  std::vector<std::string> out;
  for (lang::Int n = 0; n < kMaxFamilySize; ++n) {
    auto path = character->resolveVoicePath(std::string(prefix) + lang::intToText(n));
    // The first gap ends the family: with files for 0, 1 and 3, the result holds 0 and 1, and 3 is
    // not probed. Voice files must therefore be numbered without holes from 0.
    if (!logicAssets->existsVoiceFileReader(path)) break;
    out.push_back(std::move(path));
  }
  return out;
}

std::vector<std::string> CharacterShortVoiceLogic::family(std::string_view prefix) const {
  if (noNeedVoice()) return {};
  return generateVoicePaths(prefix);
}

std::vector<std::string> CharacterShortVoiceLogic::get_winVoicePaths() const { return family("battle/win_"); }
std::vector<std::string> CharacterShortVoiceLogic::get_startVoicePaths() const { return family("battle/battle_start_"); }
std::vector<std::string> CharacterShortVoiceLogic::get_skillVoicePaths() const { return family("battle/skill_"); }
std::vector<std::string> CharacterShortVoiceLogic::get_powerFlipVoicePaths() const {
  return family("battle/power_flip_");
}
std::vector<std::string> CharacterShortVoiceLogic::get_outholeVoicePaths() const { return family("battle/outhole_"); }

lang::Option<std::string> CharacterShortVoiceLogic::get_skillReadyVoicePath() const {
  if (noNeedVoice()) return lang::None;
  auto path = character->resolveVoicePath("battle/skill_ready");
  if (!logicAssets->existsVoiceFileReader(path)) return lang::None;
  return lang::Some(std::move(path));
}

}  // namespace vavuzav::common::data::character::speech
