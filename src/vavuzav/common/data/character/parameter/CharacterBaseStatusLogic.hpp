#pragma once
// One character's base HP and attack at any level, between the key levels
// of its status rows: at a key level its row's value, between two keys the
// plain ceiling of a*(1-t) + b*t in doubles (no tolerance: rows of 15 at
// levels 1 and 4 give 16 at level 2), flat from the last key on. A level
// below the first key fails with 2268.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character::parameter {

class CharacterBaseStatusLogic final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.parameter.CharacterBaseStatusLogic";
  using StatusRows = std::remove_cvref_t<decltype(std::declval<const CharacterStatusTable::Data&>().get(0))>;
  using Getter = std::function<lang::Int(const CharacterStatusValues&)>;

  // ClientError 8013 when the status table has no entry for the id.
  CharacterBaseStatusLogic(lang::Int id, const master::runtime::ILogicAssetContainer& logicAssets);

  // The position of the last key level not above the level (2268 when
  // there is none).
  lang::Int searchRowIndex(lang::Int level) const;
  lang::Int getParameterAt(lang::Int level, const Getter& getter) const;
  lang::Int getHpAt(lang::Int level) const;
  lang::Int getAtkAt(lang::Int level) const;
  const CharacterStatusValues& getByRowIndex(lang::Int index) const;

  const lang::Int id;
  const StatusRows statusTable;
  const std::vector<lang::Int> keyLevels;
};

}  // namespace vavuzav::common::data::character::parameter
