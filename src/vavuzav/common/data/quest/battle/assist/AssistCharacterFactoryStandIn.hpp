#pragma once
// The assist character factory this client runs with while the battle's
// running simulation is not part of it: it builds the summoned multiball
// from the assist rows of the character id, as the assist gimmicks read
// them.
//   pixel art      "character/<id>/pixelart/pixelart"
//   element        Red: the assist rows carry none
//   effects        the ready effect, appear and disappear layouts given
//   cut-in image   the invoked skill's cut-in image, else
//                  "character/<id>/ui/skill_cutin_0"
//   action         the invoked skill's program path and its name at the
//                  skill level given, when the row invokes a skill
//   joining cut-in the cut-in row (id, cut-in id): its name, text and
//                  voices; none when the character has no such row
//   voices         the invoked skill's voices, else none
// A character id the assist table lacks, or an invoked skill the skill
// table lacks, raises ClientError 8601.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/data/quest/battle/assist/AssistCharacterFactory.hpp"

namespace vavuzav::common::data::quest::battle::assist {

class AssistCharacterFactoryStandIn final : public AssistCharacterFactory {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.battle.assist.AssistCharacterFactoryStandIn";

  std::shared_ptr<const SummonsMultiball> createSummonsMultiball(
      SquadSpawnerKind spawner, lang::Int cutinId, const std::string& characterId, lang::Int level,
      lang::Int skillLevel, const lang::Option<lang::Int>& extra, const MultiballReadyEffectKind& readyEffect,
      const std::string& appearAnimation, const std::string& disappearAnimation,
      const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets) const override;
};

}  // namespace vavuzav::common::data::quest::battle::assist
