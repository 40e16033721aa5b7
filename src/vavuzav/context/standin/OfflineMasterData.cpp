#include "vavuzav/context/standin/OfflineMasterData.hpp"

#include <map>
#include <string>
#include <utility>

#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/context/standin/OfflineMasterAssets.hpp"
#include "vavuzav/context/standin/OfflineMasterEncode.hpp"
#include "vavuzav/context/standin/OfflineMasterGacha.hpp"
#include "vavuzav/context/standin/OfflineMasterQuests.hpp"
#include "vavuzav/master/generated/MasterSummaryRows.hpp"
#include "vavuzav/master/generated/ServiceTables.hpp"

namespace vavuzav::context::standin {

namespace {

using common::data::attention::config::AttentionConfigLogic;
using common::data::attention::config::AttentionConfigTable;
using common::data::attention::config::AttentionConfigValues;

// The invitation configuration's one row: polling starts a few seconds
// after a scene that takes invitations is entered, and every pause is
// minutes long, so an offline run never sees one end.
AttentionConfigValues attentionConfig() {
  AttentionConfigValues v;
  v.polling_delay.normal_seconds_range = {5, 10};
  v.polling_delay.battle_seconds_range = {10, 20};
  v.multi_attention_lifetime_seconds = 60;
  v.attention_animation_time_seconds = 3;
  v.contribution_score_rate_to_parasite = 0.1;
  v.attention_log_interval_seconds = 60;
  v.disable.finish.duration_seconds = 30;
  v.disable.decline = {300, 3, 600};
  v.disable.unintent_disconnect.duration_seconds = 60;
  v.disable.intent_disconnect.duration_seconds = 300;
  v.disable.remote_error.duration_seconds = 60;
  v.disable.expire = {3, 600};
  return v;
}

using master::generated::AdjustEventTable;
using master::generated::AdjustEventValues;
using master::generated::GameSystemUnlockTable;
using master::generated::GameSystemUnlockValues;

// The unlock rows: the boss battles wait for the second quest of main
// chapter 1 (the run clears it), the dungeons for ranks an offline player
// does not reach; every other system is open.
std::vector<std::pair<std::string, GameSystemUnlockValues>> gameSystemUnlocks() {
  return {
      {"boss_battle", {0, 1001002, "メインクエスト1-2をクリアすると解放されます"}},
      {"challenge_dungeon", {10, 0, "プレイヤーランク10で解放されます"}},
      {"tower_dungeon", {30, 0, "プレイヤーランク30で解放されます"}},
  };
}

// The analytics events' tokens, of our own making.
std::vector<std::pair<std::string, AdjustEventValues>> adjustEvents() {
  return {{"first_purchase", {"p3x9vd"}}, {"tutorial_complete", {"t8k2mq"}}};
}

const std::map<std::string, std::vector<std::uint8_t>, std::less<>>& files() {
  static const std::map<std::string, std::vector<std::uint8_t>, std::less<>> made = [] {
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> all{
      {std::string(AttentionConfigTable::kMasterPath),
       encodeOfflineTable<AttentionConfigValues>({"#id", "polling_delay", "multi_attention_lifetime_seconds",
                                      "attention_animation_time_seconds", "contribution_score_rate_to_parasite",
                                      "attention_log_interval_seconds", "disable"},
                                     {{std::to_string(AttentionConfigLogic::ATTENTION_CONFIG_ID), attentionConfig()}})},
      {std::string(GameSystemUnlockTable::kMasterPath),
       encodeOfflineTable<GameSystemUnlockValues>(offlineColumns<GameSystemUnlockValues>(), gameSystemUnlocks())},
      {std::string(AdjustEventTable::kMasterPath),
       encodeOfflineTable<AdjustEventValues>(offlineColumns<AdjustEventValues>(), adjustEvents())},
    };
    for (auto& [path, bytes] : OfflineMasterQuests::files()) all.emplace(std::move(path), std::move(bytes));
    OfflineMasterGacha::addFiles(all);
    OfflineMasterAssets::addFiles(all);
    return all;
  }();
  return made;
}

// A table without rows (the packer wants a key and a value column).
const std::vector<std::uint8_t>& emptyTable() {
  static const std::vector<std::uint8_t> made = asset::master::encodeMasterFile(
      asset::master::packCsvSource(asset::master::writeCsv(asset::master::Table{{"#id", "value"}})));
  return made;
}

// Whether a master path names a file of the catalogue: a table's main file
// or one of the parts it has.
bool inCatalogue(std::string_view masterPath) {
  for (const auto& row : master::generated::catalogue::kRows) {
    if (!masterPath.starts_with(row.path)) continue;
    const std::string_view rest = masterPath.substr(row.path.size());
    if (rest.empty() || (row.bundled && rest == "_bundled") || (row.iosBundled && rest == "_iosbundled")) return true;
  }
  return false;
}

}  // namespace

bool OfflineMasterData::inUse(const config::core::DevConfig& config) {
  return config.offlineMasterData || !config.remote.is<config::kind::RemoteKind::RealRemote>();
}

std::vector<asset::logic::MasterGroupAssetPath> OfflineMasterData::tables() {
  auto all = std::vector<asset::logic::MasterGroupAssetPath>{
      asset::logic::MasterGroupAssetPath::of<AttentionConfigTable>(),
      asset::logic::MasterGroupAssetPath::of<GameSystemUnlockTable>(),
      asset::logic::MasterGroupAssetPath::of<AdjustEventTable>()};
  for (auto& table : OfflineMasterQuests::tables()) all.push_back(std::move(table));
  for (auto& table : OfflineMasterGacha::tables()) all.push_back(std::move(table));
  return all;
}

const std::vector<std::uint8_t>* OfflineMasterData::file(std::string_view masterPath) {
  const auto& all = files();
  if (const auto it = all.find(masterPath); it != all.end()) return &it->second;
  return inCatalogue(masterPath) ? &emptyTable() : nullptr;
}

}  // namespace vavuzav::context::standin
