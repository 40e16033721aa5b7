#pragma once
// The tables the logic asset container reads itself: UI strings, icon
// tags, room configuration values, voice volumes, and the sound effect and
// background music rows that groups book sounds from.
#include <string>

#include "vavuzav/master/generated/BgmAssetValues.hpp"
#include "vavuzav/master/generated/IconTagValues.hpp"
#include "vavuzav/master/generated/RoomConfigValues.hpp"
#include "vavuzav/master/generated/SoundEffectAssetValues.hpp"
#include "vavuzav/master/generated/UiStringValues.hpp"
#include "vavuzav/master/generated/VoiceAssetValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::master::generated {

VZ_KEYED_MASTER_TABLE("vavuzav.master.generated", UiStringTable, UiStringValues, "/string/ui_string", std::string);
VZ_KEYED_MASTER_TABLE("vavuzav.master.generated", IconTagTable, IconTagValues, "/string/icon_tag", std::string);
VZ_KEYED_MASTER_TABLE("vavuzav.master.generated", RoomConfigTable, RoomConfigValues, "/config/room_config",
                      std::string);
// voice path -> row
VZ_KEYED_MASTER_TABLE("vavuzav.master.generated", VoiceAssetTable, VoiceAssetValues, "/asset/voice_asset", std::string);
// sound effect path -> row
VZ_KEYED_MASTER_TABLE("vavuzav.master.generated", SoundEffectAssetTable, SoundEffectAssetValues,
                      "/asset/sound_effect_asset", std::string);
// music path -> row
VZ_KEYED_MASTER_TABLE("vavuzav.master.generated", BgmAssetTable, BgmAssetValues, "/asset/bgm_asset", std::string);

}  // namespace vavuzav::master::generated

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::UiStringValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::IconTagValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::RoomConfigValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::VoiceAssetValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::SoundEffectAssetValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::BgmAssetValues);
