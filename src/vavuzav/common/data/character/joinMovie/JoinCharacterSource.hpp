#pragma once
// What the join movie reads of the joining character: whether the special
// pixel art is shown, the join speech's voice and text, the character's
// join sound effects, its rarity, nickname and name, the kind of join, the
// pixel-art timeline and animation to play, and its full-shot image of
// evolution level 0 with its placement.
#include <memory>
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/image/FullShotImageAttribute.hpp"
#include "vavuzav/common/data/character/joinMovie/CharacterGachaSoundTable.hpp"
#include "vavuzav/common/data/character/joinMovie/JoinMovieKind.hpp"

namespace vavuzav::common::data::character::joinMovie {

class JoinCharacterSource {
 public:
  virtual ~JoinCharacterSource() = default;

  virtual bool useSpecial() const = 0;
  virtual lang::Option<std::string> get_speechVoicePath() const = 0;
  virtual std::string get_speechBody() const = 0;
  virtual std::shared_ptr<const CharacterGachaSounds> get_soundTable() const = 0;
  virtual lang::Int get_rarity() const = 0;
  virtual lang::Option<std::string> get_nickname() const = 0;
  virtual std::string get_name() const = 0;
  virtual JoinMovieKind get_joinMovieKind() const = 0;
  virtual std::string getPixelArtTimelinePath() const = 0;
  virtual std::string getPixelArtAnimationPath() const = 0;
  virtual image::FullShotImagePathWithAttribute getFullShotImagePathWithAttributeWithoutEvolution() const = 0;
};

}  // namespace vavuzav::common::data::character::joinMovie
