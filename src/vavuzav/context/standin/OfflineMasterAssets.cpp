/*
 * Builds a few rows as value structs, encodes each table with the columns offlineColumns gives for
 * its type, and puts the bytes into the caller's map. The three sound tables go under their master
 * path with the bundled suffix, the town table under its plain path.
 */
#include "vavuzav/context/standin/OfflineMasterAssets.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/town/TownContentTable.hpp"
#include "vavuzav/context/standin/OfflineMasterEncode.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace vavuzav::context::standin {

namespace {

using common::data::town::TownContentTable;
using common::data::town::TownContentValues;
using master::generated::BgmAssetTable;
using master::generated::BgmAssetValues;
using master::generated::MasterSummary;
using master::generated::SoundEffectAssetTable;
using master::generated::SoundEffectAssetValues;
using master::generated::VoiceAssetTable;
using master::generated::VoiceAssetValues;

// Loading numbers: the loading group's sounds, the global group's.
constexpr lang::Int kLoadingSounds = 0;
// Must match the numbers the resident groups book by; a row with another number would not be
// booked by either group.
constexpr lang::Int kGlobalSounds = 2;

// Fills one sound effect row; each effect starts at second 0, so only volume, priority and loading
// group vary.
SoundEffectAssetValues effect(double volume, lang::Int priority, lang::Int loading) {
  SoundEffectAssetValues v;
  v.volume = volume;
  v.start_second = 0;
  v.priority = priority;
  v.loading = loading;
  return v;
}

BgmAssetValues music(lang::Int loading) {
  BgmAssetValues v;
  v.loading = loading;
  return v;
}

TownContentValues everydayTown() {
  TownContentValues v;
  v.kind = common::data::town::TownContentKind::Normal{};
  v.string_id = "offline_everyday";
  v.background_image = "town/offline_everyday/background";
  v.background_blured_image = "town/offline_everyday/background_blured";
  v.bgm = "bgm/town/offline_everyday";
  return v;
}

std::string bundled(std::string_view path) { return std::string(path) + std::string(MasterSummary::BUNDLED_SUFFIX); }

}  // namespace

void OfflineMasterAssets::addFiles(std::map<std::string, std::vector<std::uint8_t>, std::less<>>& files) {
  // emplace keeps an entry that is already in the map, so a file added earlier under the same path
  // wins. The row keys are logical sound paths and must also stand in OfflineAssetFiles::sounds(),
  // or no .mp3 is made for them.
  files.emplace(bundled(SoundEffectAssetTable::kMasterPath),
                encodeOfflineTable<SoundEffectAssetValues>(
                    offlineColumns<SoundEffectAssetValues>(),
                    {{"sound_effect/common/se_offline_tap", effect(0.8, 1, kLoadingSounds)},
                     {"sound_effect/common/se_offline_cancel", effect(0.8, 1, kLoadingSounds)},
                     {"sound_effect/common/se_offline_reward", effect(1.0, 2, kGlobalSounds)}}));
  files.emplace(bundled(BgmAssetTable::kMasterPath),
                encodeOfflineTable<BgmAssetValues>(offlineColumns<BgmAssetValues>(),
                                                   {{"bgm/common/offline_menu", music(kGlobalSounds)}}));
  // No rows, but the table is still encoded with its columns, so a lookup of this path finds a
  // file.
  files.emplace(bundled(VoiceAssetTable::kMasterPath),
                encodeOfflineTable<VoiceAssetValues>(offlineColumns<VoiceAssetValues>(), {}));
  // The row's key is the id as text, here "1", so changing kTownContentId moves the row with it.
  files.emplace(std::string(TownContentTable::kMasterPath),
                encodeOfflineTable<TownContentValues>(offlineColumns<TownContentValues>(),
                                                      {{std::to_string(kTownContentId), everydayTown()}}));
}

}  // namespace vavuzav::context::standin
