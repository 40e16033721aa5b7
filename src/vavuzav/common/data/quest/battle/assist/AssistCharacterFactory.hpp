#pragma once
// The battle runtime's maker of an assist character's summoned multiball.
// The battle quest asks it with the values of its master row; what comes
// back is handed on unchanged.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/battle/assist/MultiballReadyEffectKind.hpp"
#include "vavuzav/common/data/quest/battle/assist/SquadSpawnerKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::battle::assist {

struct SummonsMultiball;

class AssistCharacterFactory {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.assist.AssistCharacterFactory";
  virtual ~AssistCharacterFactory() = default;

  // `extra` is always none for a quest's assist character.
  virtual std::shared_ptr<const SummonsMultiball> createSummonsMultiball(
      SquadSpawnerKind spawner, lang::Int cutinId, const std::string& characterId, lang::Int level,
      lang::Int skillLevel, const lang::Option<lang::Int>& extra, const MultiballReadyEffectKind& readyEffect,
      const std::string& appearAnimation, const std::string& disappearAnimation,
      const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets) const = 0;
};

}  // namespace vavuzav::common::data::quest::battle::assist
