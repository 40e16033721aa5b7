#pragma once
// The common base of every enemy source (small enemies, general bosses,
// funnels, breakable blocks): built once from master rows before a battle,
// read-only afterwards but for the special variables the battle stores.
// The constructor fixes the strength values (EnemyStrength) from the level
// row and the curve tables, each curve value the row of the first level key
// at or above `level`; a subclass then adds its units, cut-in markers and
// action markers.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/CharacterGroup.hpp"
#include "vavuzav/common/data/ability/GenderKind.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyElementKind.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyLevelValues.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyMasterId.hpp"
#include "vavuzav/common/data/battle/funnel/GeneralFunnelValues.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/master/generated/RaceId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}
namespace vavuzav::battle::action::dsl {
struct ActionDsl;
}

namespace vavuzav::common::data::battle::enemy {

struct WeakPointSource {
  std::string name;
  bool omniazimuth = false;
  bool operator==(const WeakPointSource&) const = default;
};

struct UnitSource {
  std::string body;
  bool dontApplyDamage = false;
  std::vector<WeakPointSource> weakPoints;
  bool operator==(const UnitSource&) const = default;
};

// The columns every kind's values record has.
struct EnemyValues {
  EnemyElementKind element;
  std::vector<master::generated::RaceId> race;
  ability::GenderKind gender;
  std::string marker_timeline_path;
  std::string shadow_animation_path;
};

// The record a general boss assembles from its row for the base.
struct BossEnemyValues : EnemyValues {
  lang::Int num_stun_state_frames = 0;
  lang::Int num_wince_state_frames = 0;
  std::string human_readable_name;
  bool resist_element_resistance = false;
  bool enhance_debuff_decreasing_rate = false;
  bool enhance_toughness = false;
  bool enable_color_offset = false;
  lang::Option<std::string> extra_character_animation_path;
};

// What a subclass hands the base: its kind, master id, level, values
// record, level row, quest element, scalings and hit-point corrections.
struct EnemySourceParameterCommon {
  EnemyMasterId id;
  lang::Int level = 0;
  EnemyLevelValues levels;
  general::ElementKind questsElement;
  double hpScalingBossBattle = 1;
  double tpScalingBossBattle = 1;
  double hpCorrectionValueSelf = 1;
};

namespace ConstructorParameter_ {
struct Boss : EnemySourceParameterCommon {
  BossEnemyValues values;
  double hpCorrectionValueDescendant = 1;
};
struct Funnel : EnemySourceParameterCommon {
  funnel::GeneralFunnelValues values;
};
struct Zako : EnemySourceParameterCommon {
  EnemyValues values;
};
}  // namespace ConstructorParameter_

class ConstructorParameter
    : public lang::Enum<ConstructorParameter_::Boss, ConstructorParameter_::Funnel, ConstructorParameter_::Zako> {
 public:
  using Enum::Enum;
  using Boss = ConstructorParameter_::Boss;
  using Funnel = ConstructorParameter_::Funnel;
  using Zako = ConstructorParameter_::Zako;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.enemy.ConstructorParameter";
  static constexpr std::array<std::string_view, 3> kConstructors{"Boss", "Funnel", "Zako"};
};

class EnemySourceBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.enemy.EnemySourceBase";
  EnemySourceBase(const ConstructorParameter& parameter,
                  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  virtual ~EnemySourceBase() = default;
  EnemySourceBase(const EnemySourceBase&) = delete;
  EnemySourceBase& operator=(const EnemySourceBase&) = delete;

  // For the battle runtime.
  void setSpecialVariable(const std::string& name, lang::Int value) { specialVariables[name] = value; }
  lang::Option<lang::Int> getSpecialVariable(const std::string& name) const;
  bool matchCharacterGroup(const std::vector<ability::CharacterGroup>& groups) const;

  general::ElementKind get_element() const;
  std::string get_foreAnimation() const;
  const std::string& get_backAnimation() const noexcept { return values_.shadow_animation_path; }
  const std::string& get_markerTimeline() const noexcept { return values_.marker_timeline_path; }
  const std::vector<master::generated::RaceId>& get_race() const noexcept { return values_.race; }
  ability::GenderKind get_gender() const noexcept { return values_.gender; }

  // Marker timeline, back and fore animations, the extra animation, the
  // name texture and one texture per cut-in text, in that order.
  virtual void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;

  EnemyMasterId id;
  std::string kindId;
  lang::Int level = 0;
  lang::Int clv = 0;
  lang::Int slv = 0;
  general::ElementKind questsElement;
  lang::Int hp = 0;
  lang::Int atk = 0;
  lang::Int tp = 0;
  double hpScalingBossBattle = 1;
  double tpScalingBossBattle = 1;
  double hpCorrectionValueSelf = 1;
  double hpCorrectionValueDescendant;
  lang::Option<std::string> humanReadableName;
  lang::Int numStunStateFrames = 0;
  lang::Int numWinceStateFrames = 0;
  bool resistElementResistance = false;
  bool enhanceDebuffDecreasingRate = false;
  bool enhanceToughness = false;
  bool enableColorOffset = false;
  bool dieWhenAllWeakPointsAreBroken = true;
  lang::Option<std::string> extraAnimation;
  std::vector<UnitSource> unitSources;
  ds::OrderedMap<std::string, std::string> enemyCutins;
  ds::OrderedMap<std::string, std::vector<std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl>>>
      enemyActions;
  std::map<std::string, lang::Int> specialVariables;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 protected:
  void setUnit(std::string body, bool dontApplyDamage, std::vector<WeakPointSource> weakPoints);
  void setCutinMarker(const std::string& marker, const lang::Option<std::string>& text);
  void setActionMarker(const std::string& marker, const std::vector<std::string>& paths);

 private:
  EnemyValues values_;
};

}  // namespace vavuzav::common::data::battle::enemy
