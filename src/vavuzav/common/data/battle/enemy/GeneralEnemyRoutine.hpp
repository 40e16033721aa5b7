#pragma once
// The routine and variables of a general enemy as its tables hold them:
// subroutine id -> state id -> state row, and variable name -> variable
// row at the enemy's level. The variables never fail: an enemy without a
// variable entry, or without a level key at or above its level, has none.
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyStateValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyVariableValues.hpp"
#include "vavuzav/master/runtime/MasterLevelMap.hpp"

namespace vavuzav::common::data::battle::enemy {

struct GeneralEnemyRoutine {
  using States = master::runtime::MasterLevelMap<std::string, std::shared_ptr<const GeneralEnemyStateValues>>;
  using Subroutines = master::runtime::MasterLevelMap<lang::Int, std::shared_ptr<const States>>;
  using Variables = master::runtime::MasterLevelMap<std::string, std::shared_ptr<const GeneralEnemyVariableValues>>;
  using VariablesByLevel = master::runtime::MasterLevelMap<lang::Int, std::shared_ptr<const Variables>>;

  std::shared_ptr<const Subroutines> routine;
  std::shared_ptr<const Variables> variables;

  // The variables of `id` at `level` from a variable table's data.
  template <class Data>
  static std::shared_ptr<const Variables> variablesAt(const Data& table, const std::string& id, lang::Int level) {
    const auto byLevel =
        GeneralEnemySourceHelper::getInjectivelyWithDefault(table, id, std::make_shared<const VariablesByLevel>());
    return GeneralEnemySourceHelper::getSurjectivityWithDefault(*byLevel, level, std::make_shared<const Variables>());
  }

  std::vector<std::string> stateIds(lang::Int subroutineId) const { return routine->get(subroutineId)->keys(); }
  GeneralEnemyStateSettings state(lang::Int subroutineId, const std::string& stateId) const {
    return routine->get(subroutineId)->get(stateId)->state;
  }
  lang::Option<double> variable(const std::string& name) const {
    const auto row = variables->getOption(name);
    if (row.isNone()) return lang::None;
    return lang::Some(row.get()->value);
  }
};

}  // namespace vavuzav::common::data::battle::enemy
