#pragma once
// A scenario's table, loaded by the path a story names: under the key equal
// to that path, the scenario's command rows in play order (position ->
// row). Scenario files come with the downloaded data, so reading them is
// bounded: a table of more than MAX_SCENARIOS scenarios, a scenario of
// more than MAX_COMMANDS commands or a command naming more than MAX_FACES
// faces is refused as a corrupt file (ClientError 7052) naming the table, before any row
// past the bound is decoded. The cell grammar fixes how deep a command
// nests (its record holds texts and lists of texts only).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/story/ScenarioCommandValues.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::common::data::story {

using ScenarioCommands = common::ds::OrderedMap<lang::Int, std::shared_ptr<const ScenarioCommandValues>>;

class ScenarioCommandTable final
    : public master::runtime::MasterTableOf<ScenarioCommandTable, std::string, std::shared_ptr<const ScenarioCommands>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.ScenarioCommandTable";
  static constexpr lang::Int MAX_SCENARIOS = 64;
  static constexpr lang::Int MAX_COMMANDS = 20000;
  static constexpr std::size_t MAX_FACES = 64;
  using TableBase = MasterTableOf;
  VZ_MASTER_TABLE_MEMBERS(ScenarioCommandTable)

 protected:
  Data buildData(::vavuzav::asset::master::IMasterBinary& root) override;
};

}  // namespace vavuzav::common::data::story

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::story::ScenarioCommandValues);
