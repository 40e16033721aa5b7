#pragma once
// The speech lines of every character: character id -> its rows in table
// order.
#include "lang/Int.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::character::speech {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character.speech", CharacterSpeechTable,
                      master::runtime::RowsOf<CharacterSpeechValues>, "/character/character_speech", lang::Int);

}  // namespace vavuzav::common::data::character::speech

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::speech::CharacterSpeechValues);
