// The daily and ranking event quests' tables.
#include <string>

#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyEventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"

namespace vztest {

// Compiles the putTable bodies for the daily and ranking event quest tables once, giving tests
// that fill these tables, directly or through putKeyedRows, a definition to link against.
template void putTable<vavuzav::common::data::quest::event::quests::DailyExpManaEventQuestOddsTable>(
    AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::event::quests::DailyExpManaEventQuestTable>(AbilityAssets&,
                                                                                                 const std::string&);
// The odds and the quests they belong to are separate table types, so a test that needs both makes
// one putTable call for each; instantiating one provides nothing for the other.
template void putTable<vavuzav::common::data::quest::event::quests::DailyWeekEventQuestOddsTable>(AbilityAssets&,
                                                                                                  const std::string&);
template void putTable<vavuzav::common::data::quest::event::quests::DailyWeekEventQuestTable>(AbilityAssets&,
                                                                                              const std::string&);
template void putTable<vavuzav::common::data::quest::event::quests::RankingEventSingleQuestTable>(AbilityAssets&,
                                                                                                  const std::string&);

}  // namespace vztest
