/*
 * Decodes the scenario table from its binary form into nested ordered maps, from scenario path to
 * position to command row. Each size limit is tested as soon as the size is known: the scenario
 * count first, then the command count of each scenario, then the faces of each decoded command. A
 * breach throws, so the partly built data is dropped and no truncated table is returned.
 */
#include "vavuzav/common/data/story/ScenarioCommandTable.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/asset/master/MasterDataErrors.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::story::ScenarioCommandValues);

namespace vavuzav::common::data::story {

namespace {

[[noreturn]] void tooLarge(const std::string& what) { ::vavuzav::asset::master::throwCorrupt(what, ScenarioCommandTable::kTypeName); }

// Only the commands that bring a character in or change its face carry a face list; the rest count
// as 0 and always pass the limit.
std::size_t facesOf(const ScenarioCommandKind& command) {
  if (const auto* in = command.getIf<ScenarioCommandKind::CharacterIn>()) return in->value.character_in_face.size();
  if (const auto* face = command.getIf<ScenarioCommandKind::CharacterFace>()) {
    return face->value.character_face_face.size();
  }
  return 0;
}

}  // namespace

ScenarioCommandTable::Data ScenarioCommandTable::buildData(::vavuzav::asset::master::IMasterBinary& root) {
  const auto scenarios = root.getStringMap();
  if (scenarios->length() > MAX_SCENARIOS) {
    tooLarge("more than " + lang::show(MAX_SCENARIOS) + " scenarios in one table");
  }
  auto data = Data::createWithExtraInfo(std::string(kTypeName));
  const auto& paths = scenarios->keys();
  for (lang::Int i = 0; i < scenarios->length(); ++i) {
    // keys() and getByIndex() are walked with the same index, so the name at i belongs to the
    // entry at i.
    const std::string& path = paths[static_cast<std::size_t>(i)];
    const auto rows = scenarios->getByIndex(i)->getIntMap();
    // The limit itself is allowed: 20000 commands pass and 20001 are refused.
    if (rows->length() > MAX_COMMANDS) {
      tooLarge("the scenario " + path + " has more than " + lang::show(MAX_COMMANDS) + " commands");
    }
    auto commands = ScenarioCommands::createWithExtraInfo(std::string(kTypeName));
    const auto& positions = rows->keys();
    for (lang::Int j = 0; j < rows->length(); ++j) {
      auto row = master::runtime::readRecordRow<ScenarioCommandValues>(rows->getByIndex(j)->getRow(), kTypeName);
      // The face count is known only once the row is decoded, so this check follows the read but
      // still precedes storing the row.
      if (facesOf(row.command) > MAX_FACES) {
        tooLarge("a command of the scenario " + path + " names more than " +
                 lang::show(static_cast<lang::Int>(MAX_FACES)) + " faces");
      }
      // Stored under the position read from the file, not under the loop index j, so gaps in the
      // numbering are kept.
      commands.set(positions[static_cast<std::size_t>(j)], std::make_shared<const ScenarioCommandValues>(std::move(row)));
    }
    data.set(path, std::make_shared<const ScenarioCommands>(std::move(commands)));
  }
  return data;
}

}  // namespace vavuzav::common::data::story

// The tables' construction and destruction, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::story, ScenarioCommandTable);
