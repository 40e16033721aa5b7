#pragma once
// The join movie's view of an owned character. The join speech (2265 when
// the character has none: no source is built), the sound effects and the
// kind are fixed when it is built. The sound effects are the sound table's
// own entry for the character, shared with the table and with every other
// source of that character; a character without one gets a new empty map.
// The special pixel art is shown for rarity 4 and above unless the
// character joins as a duplicate.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/data/character/joinMovie/JoinCharacterSource.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character {
class OwnedCharacterLogic;
}

namespace vavuzav::common::data::character::speech {
class Speech;
}

namespace vavuzav::common::data::character::joinMovie {

class GeneralJoinCharacterSource final : public JoinCharacterSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.joinMovie.GeneralJoinCharacterSource";

  GeneralJoinCharacterSource(std::shared_ptr<const OwnedCharacterLogic> character,
                             const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets,
                             JoinMovieKind joinMovieKind);

  bool useSpecial() const override;
  lang::Option<std::string> get_speechVoicePath() const override;
  std::string get_speechBody() const override;
  std::shared_ptr<const CharacterGachaSounds> get_soundTable() const override { return soundTable; }
  lang::Int get_rarity() const override;
  lang::Option<std::string> get_nickname() const override;
  std::string get_name() const override;
  JoinMovieKind get_joinMovieKind() const override { return joinMovieKind; }
  std::string getPixelArtTimelinePath() const override;
  std::string getPixelArtAnimationPath() const override;
  image::FullShotImagePathWithAttribute getFullShotImagePathWithAttributeWithoutEvolution() const override;

  const std::shared_ptr<const OwnedCharacterLogic> character;
  const std::shared_ptr<const speech::Speech> joinSpeech;
  const std::shared_ptr<const CharacterGachaSounds> soundTable;
  const JoinMovieKind joinMovieKind;
};

}  // namespace vavuzav::common::data::character::joinMovie
