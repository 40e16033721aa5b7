// The main, ex and boss-battle chapters' tables.
#include <string>

#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"

namespace vztest {

// Generates putTable for the rows that chapters are laid out with. Main and ex chapters get four
// tables each: chapters, quests, stage nodes and node positions; boss battles get two, quests and
// stage nodes. The lines have to stand in vztest or a namespace enclosing it, because an explicit
// instantiation must be in a namespace that encloses its template.
template void putTable<vavuzav::common::data::quest::normal::bossBattle::BossBattleQuestTable>(AbilityAssets&,
                                                                                               const std::string&);
template void putTable<vavuzav::common::data::quest::normal::bossBattle::BossBattleStageNodeTable>(AbilityAssets&,
                                                                                                   const std::string&);
// Both parameter types are spelled out and have to match the template's own. If its signature
// changes, these lines stop compiling until they follow it.
template void putTable<vavuzav::common::data::quest::normal::single::ExChapterTable>(AbilityAssets&,
                                                                                     const std::string&);
template void putTable<vavuzav::common::data::quest::normal::single::ExQuestTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::normal::single::ExStageNodePositionTable>(AbilityAssets&,
                                                                                               const std::string&);
template void putTable<vavuzav::common::data::quest::normal::single::ExStageNodeTable>(AbilityAssets&,
                                                                                       const std::string&);
// The main tables are types of their own, so the ex lines above do nothing for them. A call for a
// table that no unit instantiates compiles where only the declaration is visible, then fails at
// the link.
template void putTable<vavuzav::common::data::quest::normal::single::MainChapterTable>(AbilityAssets&,
                                                                                       const std::string&);
template void putTable<vavuzav::common::data::quest::normal::single::MainQuestTable>(AbilityAssets&,
                                                                                     const std::string&);
template void putTable<vavuzav::common::data::quest::normal::single::MainStageNodePositionTable>(AbilityAssets&,
                                                                                                 const std::string&);
template void putTable<vavuzav::common::data::quest::normal::single::MainStageNodeTable>(AbilityAssets&,
                                                                                         const std::string&);

}  // namespace vztest
