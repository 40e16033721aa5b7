#pragma once
// The tutorial's guide character as the join movie reads it: its assets
// all under ASSET_PATH_PREFIX, its texts from the UI strings (read at each
// call), the special movie always, no join sounds (one empty table, the
// same on every call).
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/data/character/joinMovie/JoinCharacterSource.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::tutorial {

class TutorialLightJoinCharacterSource final : public character::joinMovie::JoinCharacterSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.TutorialLightJoinCharacterSource";
  static constexpr std::string_view ASSET_PATH_PREFIX = "character/light";

  explicit TutorialLightJoinCharacterSource(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  bool useSpecial() const override { return true; }
  lang::Option<std::string> get_speechVoicePath() const override;
  std::string get_speechBody() const override;
  std::shared_ptr<const character::joinMovie::CharacterGachaSounds> get_soundTable() const override {
    return soundTable_;
  }
  lang::Int get_rarity() const override { return 1; }
  lang::Option<std::string> get_nickname() const override;
  std::string get_name() const override;
  character::joinMovie::JoinMovieKind get_joinMovieKind() const override {
    return character::joinMovie::JoinMovieKind::TutorialLight;
  }
  std::string getPixelArtTimelinePath() const override;
  std::string getPixelArtAnimationPath() const override;
  // The placement of no attribute row at scale 1.
  character::image::FullShotImagePathWithAttribute getFullShotImagePathWithAttributeWithoutEvolution() const override;
  std::string getSpriteSheet() const;
  std::string getFullShotImagePath() const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<const character::joinMovie::CharacterGachaSounds> soundTable_;
};

}  // namespace vavuzav::common::data::tutorial
