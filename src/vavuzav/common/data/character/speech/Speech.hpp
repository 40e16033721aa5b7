#pragma once
// One line a character says outside battle, over its speech row: its kind
// and text, its voice (the row's voice name resolved under the character's
// voice directory, once, when built) and whether the player may hear and
// see it at an evolution level v:
//   home line, constraint 0: released always, viewable while v <= 0
//   home line, constraint 1: released and viewable when v > 0
//   home line, constraint 2: released and viewable always
//   evolution line of level L: released and viewable when v >= L (2027
//     when L is below 0)
//   join line: released and viewable always
// A home line of any other constraint is neither.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechValues.hpp"

namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
}

namespace vavuzav::common::data::character::speech {

class Speech {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.speech.Speech";

  Speech(std::shared_ptr<const GeneralCharacterLogic> character, CharacterSpeechValues values);

  const CharacterSpeechKind& get_kind() const { return values.kind; }
  const std::string& get_body() const { return values.speech; }
  // Some level for an evolution line (2027 when it is below 0), else None.
  lang::Option<lang::Int> get_evolutionLevel() const;
  bool hasVoice() const { return voicePath.isSome(); }
  bool hasReleased(lang::Int evolutionLevel) const;
  bool isViewable(lang::Int evolutionLevel) const;

  const std::shared_ptr<const GeneralCharacterLogic> character;
  const CharacterSpeechValues values;
  const lang::Option<std::string> voicePath;
};

}  // namespace vavuzav::common::data::character::speech
