// The events' own tables.
#include <string>

#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventTables.hpp"
#include "vavuzav/common/data/quest/event/RankingEventTables.hpp"

namespace vztest {

// Holds the explicit instantiations of putTable for the event tables, so that the template
// definition is expanded here instead of in each test that stores one of these tables.
template void putTable<vavuzav::common::data::quest::event::AdventEventTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::event::ChallengeDungeonEventTable>(AbilityAssets&,
                                                                                        const std::string&);
template void putTable<vavuzav::common::data::quest::event::DailyWeekEventTable>(AbilityAssets&, const std::string&);
// The campaign table is a type of its own beside ExpertSingleEventTable, and each needs its own
// instantiation.
template void putTable<vavuzav::common::data::quest::event::ExpertSingleEventCampaignTable>(AbilityAssets&,
                                                                                            const std::string&);
template void putTable<vavuzav::common::data::quest::event::ExpertSingleEventTable>(AbilityAssets&, const std::string&);
// Rank assets are likewise stored apart from RankingEventTable: filling one leaves the other
// untouched by that call, so a test relying on both must put both.
template void putTable<vavuzav::common::data::quest::event::RankingEventRankAssetTable>(AbilityAssets&,
                                                                                        const std::string&);
template void putTable<vavuzav::common::data::quest::event::RankingEventTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::event::StoryEventTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::event::TowerDungeonEventTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::event::WorldStoryEventTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
