// The event quests' tables.
#include <string>

#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"

namespace vztest {

// Provides the linkable putTable definitions for the event quest tables, each taking the assets to
// fill and the table's source text.
template void putTable<vavuzav::common::data::quest::event::quests::AdventEventQuestTable>(AbilityAssets&,
                                                                                           const std::string&);
template void putTable<vavuzav::common::data::quest::event::quests::ChallengeDungeonEventQuestTable>(
    AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::event::quests::ExpertSingleEventQuestTable>(AbilityAssets&,
                                                                                                 const std::string&);
template void putTable<vavuzav::common::data::quest::event::quests::StoryEventSingleQuestTable>(AbilityAssets&,
                                                                                                const std::string&);
template void putTable<vavuzav::common::data::quest::event::quests::TowerDungeonEventQuestTable>(AbilityAssets&,
                                                                                                 const std::string&);
// Boss battle quests of a world story event and its other quests are two table types, in step with
// the two identity kinds that carry codes 19 and 18. Rows put under one type are therefore not
// rows of the other, even when their ids match, and both instantiations are needed.
template void putTable<vavuzav::common::data::quest::event::quests::WorldStoryEventBossBattleQuestTable>(
    AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::event::quests::WorldStoryEventQuestTable>(AbilityAssets&,
                                                                                               const std::string&);

}  // namespace vztest
