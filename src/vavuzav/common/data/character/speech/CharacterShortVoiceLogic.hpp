#pragma once
// A character's short battle voices, found by probing the voice store: a
// family ("battle/win_", "battle/skill_", ...) is the names prefix + 0,
// prefix + 1, ... up to the first number without a voice file, and never
// more than 512 of them (0 to 511); the skill-ready voice is one name.
// Characters whose voices the build configuration mutes have none, and no
// file is probed for them. Nothing is kept between calls: each accessor
// probes anew.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
}

namespace vavuzav::common::data::character::speech {

class CharacterShortVoiceLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.speech.CharacterShortVoiceLogic";
  // The most voices a family holds.
  static constexpr lang::Int kMaxFamilySize = 512;

  // Builds the master character of the id (8013 without its row).
  CharacterShortVoiceLogic(lang::Int characterId, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  bool noNeedVoice() const;
  std::vector<std::string> get_winVoicePaths() const;
  std::vector<std::string> get_startVoicePaths() const;
  std::vector<std::string> get_skillVoicePaths() const;
  std::vector<std::string> get_powerFlipVoicePaths() const;
  std::vector<std::string> get_outholeVoicePaths() const;
  lang::Option<std::string> get_skillReadyVoicePath() const;
  // The family of any prefix, muted or not.
  std::vector<std::string> generateVoicePaths(std::string_view prefix) const;

  const lang::Int characterId;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const GeneralCharacterLogic> character;

 private:
  std::vector<std::string> family(std::string_view prefix) const;
};

}  // namespace vavuzav::common::data::character::speech
