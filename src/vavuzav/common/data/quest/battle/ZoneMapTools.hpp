#pragma once
// The zones of a floor as the battle and its loading read them: each zone
// of the zone table under the floor's zone id, in zone order, with the
// quest's enemy level and recommended element and the zone's scripted
// actions. Movie dialogs are scripted only until the quest is first
// cleared; a caller asks for them with keepMovieDialogs.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/zone/ZoneActionValues.hpp"
#include "vavuzav/common/data/battle/zone/ZoneSourceValues.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::battle {

class ZoneMapTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.ZoneMapTools";
  using ZoneMap = ds::OrderedMap<lang::Int, data::battle::zone::ZoneSourceValues>;
  using Actions = std::vector<data::battle::zone::ZoneActionValues>;

  // ClientError 8601 when the zone table lacks the zone id.
  static ZoneMap createOrderedMapFromValues(const std::string& zoneId, lang::Int enemyLevel,
                                            general::ElementKind recommendedElement, bool keepMovieDialogs,
                                            const master::runtime::ILogicAssetContainer& logicAssets);
  // Empty where the action table holds nothing for the zone.
  static Actions getZoneActions(const std::string& zoneId, lang::Int zoneIndex, bool keepMovieDialogs,
                                const master::runtime::ILogicAssetContainer& logicAssets);
  static Actions removeMovieDialogs(const Actions& actions);
};

}  // namespace vavuzav::common::data::quest::battle
