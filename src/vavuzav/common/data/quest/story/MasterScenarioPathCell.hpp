#pragma once
// The cell form of a scenario path in a master row: the path text alone.
// The class a scenario path names is always the scenario command table, so
// the cell does not spell it. A row holding a scenario path (a story
// quest's values) includes this before its cells are read or written. The
// codec is a specialisation, so it lives in the cells' namespace.
#include <string>

#include "vavuzav/master/runtime/MasterCell.hpp"
#include "vavuzav/master/runtime/scenario/MasterScenarioPath.hpp"
#include "vavuzav/registry/ClassRef.hpp"

namespace vavuzav::master::runtime {

template <>
struct MasterCellCodec<scenario::MasterScenarioPath> {
  static constexpr std::string_view kScenarioCommandTable = "vavuzav.master.generated.ScenarioCommandTable";
  static scenario::MasterScenarioPath read(MasterCellReader& r) {
    return scenario::MasterScenarioPath{{{registry::ClassRef(std::string(kScenarioCommandTable)), r.text()}}};
  }
  static std::string write(const scenario::MasterScenarioPath& v, bool nested) {
    return writeTextCell(v.value.value.path, nested);
  }
};

}  // namespace vavuzav::master::runtime
