/*
 * Judges from the kind of a speech row whether the line is released or viewable, and resolves its
 * voice path. isViewable decides home lines itself and leaves the other kinds to hasReleased.
 * Evolution levels taken from the row pass through checkedLevel before they are used.
 */
#include "vavuzav/common/data/character/speech/Speech.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character::speech {

namespace {

lang::Option<std::string> resolvedVoice(const GeneralCharacterLogic& character, const CharacterSpeechValues& values) {
  if (values.voice_path.isNone()) return lang::None;
  return lang::Some(character.resolveVoicePath(values.voice_path.get()));
}

lang::Int checkedLevel(lang::Int level) {
  if (level < 0) throw error::ClientError(2027, "角色进化等级必须在0以上 value:" + lang::intToText(level));
  return level;
}

}  // namespace

// The parameters hide the members of the same name and are already moved from when voicePath is
// built, hence this->. It also relies on character and values being declared before voicePath.
Speech::Speech(std::shared_ptr<const GeneralCharacterLogic> character, CharacterSpeechValues values)
    : character(std::move(character)), values(std::move(values)), voicePath(resolvedVoice(*this->character, this->values)) {}

lang::Option<lang::Int> Speech::get_evolutionLevel() const {
  if (const auto* e = values.kind.getIf<CharacterSpeechKind::Evolution>()) {
    return lang::Some(checkedLevel(e->value.evolution_level));
  }
  return lang::None;
}

bool Speech::hasReleased(lang::Int evolutionLevel) const {
  if (const auto* home = values.kind.getIf<CharacterSpeechKind::Home>()) {
    switch (home->value.constraint) {
      case 0:
      case 2:
        return true;
      case 1:
        return evolutionLevel > 0;
      default:
        return false;
    }
  }
  if (const auto* e = values.kind.getIf<CharacterSpeechKind::Evolution>()) {
    return evolutionLevel >= checkedLevel(e->value.evolution_level);
  }
  return true;
}

bool Speech::isViewable(lang::Int evolutionLevel) const {
  if (const auto* home = values.kind.getIf<CharacterSpeechKind::Home>()) {
    switch (home->value.constraint) {
      case 0:
        // Here the two judgements part: at level 1 a constraint 0 line is still released but no
        // longer viewable, while constraint 1 lines become viewable.
        return evolutionLevel <= 0;
      case 1:
        return evolutionLevel > 0;
      case 2:
        return true;
      default:
        return false;
    }
  }
  return hasReleased(evolutionLevel);
}

}  // namespace vavuzav::common::data::character::speech
