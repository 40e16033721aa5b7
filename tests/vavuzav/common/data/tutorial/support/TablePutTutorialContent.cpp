// The stories', tips' and town's tables the tutorials show.
#include <string>

#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/story/StoryTables.hpp"
#include "vavuzav/common/data/tips/AdviceTextTables.hpp"
#include "vavuzav/common/data/town/TownContentTable.hpp"

namespace vztest {

// A program may hold only one explicit instantiation definition of a template for the same
// arguments, so a table listed here must not be listed in another source file too. The table's
// full type has to be included above.
template void putTable<vavuzav::common::data::story::ScreenColorEffectPresetTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::story::StoryCharacterTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::tips::AdviceTextQuestGroupTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::tips::AdviceTextTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::town::TownContentTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
