// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/character/CharacterTables.hpp"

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
