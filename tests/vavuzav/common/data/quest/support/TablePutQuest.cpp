// The quest categories, the other quests' tables and the battle fields,
// floors and zones they name.
#include <string>

#include "vavuzav/common/data/battle/asset/BattleBgmGroupTable.hpp"
#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/PhaseQuestRewardTable.hpp"
#include "vavuzav/common/data/quest/common/QuestTables.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestRankTable.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestTables.hpp"

namespace vztest {

// Explicitly instantiates the putTable template for the quest category and rank tables, the
// character, practice and skill-preview quests, and the battle, zone, field, floor and phase
// reward tables. Each line makes the compiler generate the whole body here from the template's
// definition, so a test that sees only a declaration can still link against it. Nothing in this
// unit runs, and no line depends on another, so their order is free; they stand sorted by
// qualified name.
template void putTable<vavuzav::common::data::battle::asset::BattleBgmGroupTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::battle::zone::ZoneActionTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::battle::zone::ZoneTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::battle::FieldDataTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::battle::FieldTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::battle::FloorTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::battle::PhaseQuestRewardTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::common::QuestCategoryTable>(AbilityAssets&, const std::string&);
// A table may be listed in one unit only: a program may hold a single explicit instantiation
// definition of each specialization, and a second one elsewhere breaks that rule, often without a
// message. A new line also needs the table's header among the includes.
template void putTable<vavuzav::common::data::quest::normal::character::CharacterQuestTable>(AbilityAssets&,
                                                                                             const std::string&);
template void putTable<vavuzav::common::data::quest::practice::PracticeQuestTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::quest::repository::model::QuestRankTable>(AbilityAssets&,
                                                                                        const std::string&);
template void putTable<vavuzav::common::data::quest::skillPreview::SkillPreviewQuestTable>(AbilityAssets&,
                                                                                           const std::string&);

}  // namespace vztest
