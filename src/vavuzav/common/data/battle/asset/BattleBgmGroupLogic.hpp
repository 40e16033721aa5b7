#pragma once
// A floor's battle music, from its group row (or none): the normal, tsunagi
// and boss lists, one path per music phase, the last path serving every
// later phase.
//   NormalAndTsunagi(p)  normal [p_normal], tsunagi [p_tsunagi], no boss
//   NormalAndBoss(p)     as above, boss [p_boss]
//   Custom(...)          the three columns' lists (empty when absent)
//   CustomGeneralTsunagi as Custom, useGeneralTsunagi true
// Boss music is played only when asked for and present; the fanfare is the
// common path whenever there is normal music. A floor without a group
// plays and books nothing.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/asset/BattleBgmGroupPeek.hpp"
#include "vavuzav/common/data/battle/asset/BattleBgmGroupValues.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::battle::asset {

class BattleBgmGroupLogic final : public BattleBgmGroupPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.asset.BattleBgmGroupLogic";
  static constexpr std::string_view kFanfarePath = "bgm/common/vantorel_battle_fanfare";

  explicit BattleBgmGroupLogic(const lang::Option<BattleBgmGroupValues>& values);

  // The normal, then tsunagi, then boss paths, each list in order (the
  // fanfare is booked by the asset groups).
  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;
  lang::Option<std::string> resolveBgm(const ::vavuzav::scene::battle::battle::sound::BattleBgmKind& kind,
                                       ::vavuzav::scene::battle::battle::sound::BattleBgmPhase phase) const override;
  // The list's entry at the phase, lowered to the last; None for an empty
  // list.
  static lang::Option<std::string> getBgm(const std::vector<std::string>& list,
                                          ::vavuzav::scene::battle::battle::sound::BattleBgmPhase phase);

  std::vector<std::string> normalBgmIds;
  std::vector<std::string> tsunagiBgmIds;
  std::vector<std::string> bossBgmIds;
  bool useGeneralTsunagi = false;
};

}  // namespace vavuzav::common::data::battle::asset
