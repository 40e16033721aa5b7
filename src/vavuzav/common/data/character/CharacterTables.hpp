#pragma once
// The character tables: rows, texts, images and full-shot placement by
// character; stats by character and level; level caps, level thresholds,
// evolution bonuses and conversion experience by rarity; the over-limit step
// a rarity needs to open each mana board; the characters that join through
// the story.
#include "lang/Int.hpp"
#include "vavuzav/common/data/character/BoardOpenConditionValues.hpp"
#include "vavuzav/common/data/character/CharacterImageValues.hpp"
#include "vavuzav/common/data/character/CharacterLevelValues.hpp"
#include "vavuzav/common/data/character/CharacterStatusValues.hpp"
#include "vavuzav/common/data/character/CharacterTextValues.hpp"
#include "vavuzav/common/data/character/CharacterValues.hpp"
#include "vavuzav/common/data/character/EvolutionStatusValues.hpp"
#include "vavuzav/common/data/character/ExperienceConversionRateValues.hpp"
#include "vavuzav/common/data/character/FullShotImageAttributeValues.hpp"
#include "vavuzav/common/data/character/LevelCapValues.hpp"
#include "vavuzav/common/data/character/StoryJoinCharacterValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::character {

// character id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", CharacterTable, CharacterValues, "/character/character",
                      lang::Int);
// character id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", CharacterTextTable, CharacterTextValues,
                      "/character/character_text", lang::Int);
// character id -> evolution level -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", CharacterImageTable, CharacterImageValues,
                      "/generated/character_image", lang::Int, lang::Int);
// character id -> evolution level -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", FullShotImageAttributeTable, FullShotImageAttributeValues,
                      "/character/full_shot_image_attribute", lang::Int, lang::Int);
// character id -> level (ascending) -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", CharacterStatusTable, CharacterStatusValues,
                      "/character/character_status", lang::Int, lang::Int);
// rarity -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", LevelCapTable, LevelCapValues, "/character/level_cap",
                      lang::Int);
// rarity -> level (ascending) -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", CharacterLevelTable, CharacterLevelValues,
                      "/character/character_level", lang::Int, lang::Int);
// rarity -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", EvolutionStatusTable, EvolutionStatusValues,
                      "/character/evolution_status", lang::Int);
// rarity -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", ExperienceConversionRateTable, ExperienceConversionRateValues,
                      "/character/experience_conversion_rate", lang::Int);
// rarity -> board index -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", BoardOpenConditionTable, BoardOpenConditionValues,
                      "/mana_board/board_open_condition", lang::Int, lang::Int);
// character id -> row, in table order
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character", StoryJoinCharacterTable, StoryJoinCharacterValues,
                      "/character/story_join_character", lang::Int);

}  // namespace vavuzav::common::data::character

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::CharacterValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::CharacterTextValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::CharacterImageValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::FullShotImageAttributeValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::CharacterStatusValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::LevelCapValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::CharacterLevelValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::EvolutionStatusValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::ExperienceConversionRateValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::BoardOpenConditionValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::StoryJoinCharacterValues);
