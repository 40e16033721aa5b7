#pragma once
// How the enemy state machine reads an enemy's routine: subroutines 1 to 4
// of states keyed by state id; subroutine 1 has no change record, the
// changes into 2 to 4 come from optional columns of the enemy's row.
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyStateSettings.hpp"

namespace vavuzav::common::data::battle::enemy {

class GeneralEnemySource {
 public:
  virtual ~GeneralEnemySource() = default;
  virtual std::string getInitialPosition() const = 0;
  virtual std::string getStartStateId() const = 0;
  virtual std::string getInitialStateId() const = 0;
  // ClientError 8601 for a subroutine or state the routine lacks.
  virtual std::vector<std::string> getStateIdsBySubroutineId(lang::Int subroutineId) const = 0;
  virtual GeneralEnemyStateSettings getStateValues(lang::Int subroutineId, const std::string& stateId) const = 0;
  virtual lang::Option<double> getSubroutineChangeThreshold2() const = 0;
  virtual lang::Option<double> getSubroutineChangeThreshold3() const = 0;
  virtual lang::Option<double> getSubroutineChangeThreshold4() const = 0;
  virtual lang::Option<std::string> getSubroutineChangeInitialState2() const = 0;
  virtual lang::Option<std::string> getSubroutineChangeInitialState3() const = 0;
  virtual lang::Option<std::string> getSubroutineChangeInitialState4() const = 0;
  // None for a name the enemy has no variable of at its level.
  virtual lang::Option<double> resolveVariable(const std::string& name) const = 0;
};

}  // namespace vavuzav::common::data::battle::enemy
