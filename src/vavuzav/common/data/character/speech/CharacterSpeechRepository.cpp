/*
 * Filters one character's speech rows by kind and wraps the matches in Speech objects that share
 * the repository's character. The full home and evolution lists are filled on demand from const
 * getters, and the viewable and by-level lookups scan those lists. The join line bypasses the
 * caches and is built straight from the rows.
 */
#include "vavuzav/common/data/character/speech/CharacterSpeechRepository.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechTable.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character::speech {

CharacterSpeechRepository::CharacterSpeechRepository(
    lang::Int characterId, lang::Int evolutionLevel,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : characterId(characterId),
      evolutionLevel(evolutionLevel),
      logicAssets(logicAssets),
      character(std::make_shared<const GeneralCharacterLogic>(characterId, logicAssets)),
      master(logicAssets->getMasterTable<CharacterSpeechTable>()->get_data().get(characterId)) {}

template <class Kind>
Speeches CharacterSpeechRepository::speechesOfKind() const {
  Speeches out;
  for (const auto& row : *master) {
    if (row.kind.is<Kind>()) out.push_back(std::make_shared<const Speech>(character, row));
  }
  return out;
}

const Speeches& CharacterSpeechRepository::getAllHomeSpeeches() const {
  // The optional tells "not built yet" from "built and empty", so a character without home rows is
  // not filtered again at each call. The returned reference points into the cache and is valid
  // only as long as the repository lives.
  if (!homeSpeechesCache_) homeSpeechesCache_ = speechesOfKind<CharacterSpeechKind::Home>();
  return *homeSpeechesCache_;
}

const Speeches& CharacterSpeechRepository::getAllEvolutionSpeeches() const {
  if (!evolutionSpeechesCache_) evolutionSpeechesCache_ = speechesOfKind<CharacterSpeechKind::Evolution>();
  return *evolutionSpeechesCache_;
}

Speeches CharacterSpeechRepository::getViewableHomeSpeeches() const {
  Speeches out;
  for (const auto& s : getAllHomeSpeeches()) {
    // Only the pointer is copied, so the new list shares its Speech objects with the cache.
    if (s->isViewable(evolutionLevel)) out.push_back(s);
  }
  if (out.empty()) {
    throw error::ClientError(2265, "ID: " + lang::intToText(characterId) + "角色的主城台词不存在");
  }
  return out;
}

std::shared_ptr<const Speech> CharacterSpeechRepository::getSpecificEvolutionSpeech(lang::Int level) const {
  for (const auto& s : getAllEvolutionSpeeches()) {
    // The list holds evolution lines only, for which get_evolutionLevel returns Some or throws, so
    // get() never meets None here.
    if (s->get_evolutionLevel().get() == level) return s;
  }
  throw error::ClientError(2265, "对应进化等级" + lang::intToText(level) + "的进化台词不存在");
}

std::shared_ptr<const Speech> CharacterSpeechRepository::getJoinSpeech() const {
  for (const auto& row : *master) {
    if (row.kind.is<CharacterSpeechKind::Join>()) return std::make_shared<const Speech>(character, row);
  }
  throw error::ClientError(2265, lang::intToText(characterId) + "的加入台词不存在");
}

}  // namespace vavuzav::common::data::character::speech
