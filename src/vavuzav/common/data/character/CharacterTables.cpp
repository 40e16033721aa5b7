// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/character/CharacterTables.hpp"

// Each row type listed here has a matching VZ_MASTER_ROW_CELLS_EXTERN line at the end of the
// header. When adding a row type, extend both lists.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::CharacterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::CharacterTextValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::CharacterImageValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::FullShotImageAttributeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::CharacterStatusValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::LevelCapValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::CharacterLevelValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::EvolutionStatusValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::ExperienceConversionRateValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::BoardOpenConditionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::character::StoryJoinCharacterValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, CharacterTable);
// The name must match a table declared with VZ_KEYED_MASTER_TABLE in the header, inside the
// namespace given as the first argument. Row type, path and keys are stated only there, so
// changing a key needs no edit here.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, CharacterTextTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, CharacterImageTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, FullShotImageAttributeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, CharacterStatusTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, LevelCapTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, CharacterLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, EvolutionStatusTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, ExperienceConversionRateTable);
// Keyed by rarity and then board index, and the one table here whose path lies under /mana_board
// instead of /character or /generated.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, BoardOpenConditionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::character, StoryJoinCharacterTable);
