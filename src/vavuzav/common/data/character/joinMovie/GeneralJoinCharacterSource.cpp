/*
 * Gathers what a join movie shows about one owned character. Speech, sounds and movie kind are
 * fetched once at construction, while names, rarity and image paths are asked of the character on
 * each call. The rarity and the movie kind together decide between special and ordinary pixel art.
 */
#include "vavuzav/common/data/character/joinMovie/GeneralJoinCharacterSource.hpp"

#include <utility>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechRepository.hpp"
#include "vavuzav/common/data/character/speech/Speech.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"

namespace vavuzav::common::data::character::joinMovie {

namespace {

// A character without an entry gets an empty map rather than null, so callers can look up keys
// without a separate check.
std::shared_ptr<const CharacterGachaSounds> soundsOf(lang::Int characterId,
                                                     const master::runtime::ILogicAssetContainer& logicAssets) {
  const auto entry = logicAssets.getMasterTable<CharacterGachaSoundTable>()->get_data().getOption(characterId);
  if (entry.isSome()) return entry.get();
  // The empty map is labelled with the sound table's type name.
  return std::make_shared<const ds::OrderedMap<lang::Int, CharacterGachaSoundRows>>(
      ds::OrderedMap<lang::Int, CharacterGachaSoundRows>::createWithExtraInfo(
          std::string(CharacterGachaSoundTable::kTypeName)));
}

}  // namespace

// The later initializers read this->character because the parameter has already been moved from.
// This relies on character being declared first in the class, as members are initialized in
// declaration order.
GeneralJoinCharacterSource::GeneralJoinCharacterSource(
    std::shared_ptr<const OwnedCharacterLogic> character,
    const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets, JoinMovieKind joinMovieKind)
    : character(std::move(character)),
      joinSpeech(this->character->getSpeechRepository()->getJoinSpeech()),
      soundTable(soundsOf(this->character->id, *logicAssets)),
      joinMovieKind(joinMovieKind) {}

bool GeneralJoinCharacterSource::useSpecial() const {
  // Rarity 4 gives special art for a kind other than Duplicated; rarity 3 never does.
  return get_rarity() > 3 && joinMovieKind != JoinMovieKind::Duplicated;
}

lang::Option<std::string> GeneralJoinCharacterSource::get_speechVoicePath() const { return joinSpeech->voicePath; }
std::string GeneralJoinCharacterSource::get_speechBody() const { return joinSpeech->get_body(); }
lang::Int GeneralJoinCharacterSource::get_rarity() const { return character->get_rarity(); }
lang::Option<std::string> GeneralJoinCharacterSource::get_nickname() const { return character->get_nickname(); }
std::string GeneralJoinCharacterSource::get_name() const { return character->get_name(); }

// Uses the same test as the animation path below, so timeline and animation come from the same set
// of art.
std::string GeneralJoinCharacterSource::getPixelArtTimelinePath() const {
  return useSpecial() ? character->getSpecialDotTimelinePath() : character->getDotTimelinePath();
}

std::string GeneralJoinCharacterSource::getPixelArtAnimationPath() const {
  return useSpecial() ? character->getSpecialPixelArtAnimationPath() : character->getPixelArtAnimationPath();
}

image::FullShotImagePathWithAttribute GeneralJoinCharacterSource::getFullShotImagePathWithAttributeWithoutEvolution()
    const {
  return character->getFullShotImagePathWithAttributeWithoutEvolution();
}

}  // namespace vavuzav::common::data::character::joinMovie
