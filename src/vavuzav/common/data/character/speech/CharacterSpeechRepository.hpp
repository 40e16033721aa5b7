#pragma once
// A character's speeches: its home lines (judged at the repository's
// evolution level), its evolution lines and its join line, each in table
// order. The home and the evolution lines are built once, on first use; a
// cache holds only a list built whole, so a failure leaves the repository
// usable. Missing lines are ClientError 2265.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechValues.hpp"
#include "vavuzav/common/data/character/speech/Speech.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character::speech {

using Speeches = std::vector<std::shared_ptr<const Speech>>;

class CharacterSpeechRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.speech.CharacterSpeechRepository";

  // Builds the master character (8013 without its row), then takes the
  // character's speech rows (8601 when the table has none for it).
  CharacterSpeechRepository(lang::Int characterId, lang::Int evolutionLevel,
                            std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  const Speeches& getAllHomeSpeeches() const;
  const Speeches& getAllEvolutionSpeeches() const;
  // The home lines viewable at the repository's evolution level, as a new
  // list; none: 2265.
  Speeches getViewableHomeSpeeches() const;
  // The first evolution line of that level; an evolution line of a level
  // below 0 met before it fails the walk with 2027; none: 2265.
  std::shared_ptr<const Speech> getSpecificEvolutionSpeech(lang::Int evolutionLevel) const;
  // A new speech of the first join line at every call; none: 2265.
  std::shared_ptr<const Speech> getJoinSpeech() const;

  const lang::Int characterId;
  const lang::Int evolutionLevel;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const GeneralCharacterLogic> character;
  const std::shared_ptr<const std::vector<CharacterSpeechValues>> master;

 private:
  template <class Kind>
  Speeches speechesOfKind() const;

  mutable std::optional<Speeches> homeSpeechesCache_;
  mutable std::optional<Speeches> evolutionSpeechesCache_;
};

}  // namespace vavuzav::common::data::character::speech
