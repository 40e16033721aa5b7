#pragma once
// The power flip of one speciality type in one element: its row of the
// power-flip table, read once when built (a missing id fails there, 8601),
// whose three columns are the action programs of charge levels 1 to 3.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/character/BattleCharacterOwner.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/skill/PowerFlipActionValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::battle::action::dsl {
struct ActionDsl;
}

namespace vavuzav::common::data::skill {

class PowerFlipLogic final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.skill.PowerFlipLogic";

  PowerFlipLogic(std::string id, general::ElementKind element,
                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // The three program keys "<path>:<element>", levels 1 to 3 in order;
  // whoever the owner is.
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                             character::BattleCharacterOwner owner) const;

  // The loaded programs (8037 for one not loaded).
  std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> get_powerFlipActionLv1() const;
  std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> get_powerFlipActionLv2() const;
  std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> get_powerFlipActionLv3() const;
  const std::string& get_powerFlipActionDslPathLv1() const { return values->power_flip_action1; }
  const std::string& get_powerFlipActionDslPathLv2() const { return values->power_flip_action2; }
  const std::string& get_powerFlipActionDslPathLv3() const { return values->power_flip_action3; }

  const std::string id;
  const general::ElementKind element;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const PowerFlipActionValues> values;
};

}  // namespace vavuzav::common::data::skill
