// The tutorials' tables.
#include <string>

#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/tutorial/InduceTable.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialTables.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialTables.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"

namespace vztest {

template void putTable<vavuzav::common::data::tutorial::InduceTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::tutorial::ShortPrologueContentsTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::tutorial::StartTutorialShortenedStepTable>(AbilityAssets&,
                                                                                         const std::string&);
template void putTable<vavuzav::common::data::tutorial::StartTutorialStepTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::tutorial::TriggeredTutorialSpecificConditionTable>(AbilityAssets&,
                                                                                                 const std::string&);
template void putTable<vavuzav::common::data::tutorial::TriggeredTutorialTable>(AbilityAssets&, const std::string&);
// TutorialQuestLogicTest reaches this one through putById, which calls put, which hands the packed
// CSV source to putTable for the table type.
template void putTable<vavuzav::common::data::tutorial::TutorialQuestTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::tutorial::VideoDialogContentsTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
