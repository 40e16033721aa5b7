#pragma once
// A race and a character tag of characters, over their master rows, each
// read when the object is built: an id without a row fails there (8601),
// never later.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/data/ability/CharacterTagValues.hpp"
#include "vavuzav/common/data/ability/RaceValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character::parameter {

class RaceLogic final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.parameter.RaceLogic";

  RaceLogic(std::string id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  const std::string& get_name() const { return values->name; }

  const std::string id;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const ability::RaceValues> values;
};

class CharacterTagLogic final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.parameter.CharacterTagLogic";

  CharacterTagLogic(std::string id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  const std::string& get_name() const { return values->name; }

  const std::string id;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const ability::CharacterTagValues> values;
};

}  // namespace vavuzav::common::data::character::parameter
