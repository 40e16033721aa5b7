#pragma once
// The offline client's master data, standing for the master files a device
// has from its package and its downloads, since the offline fake server
// ships none: the few tables with rows of our own that the client reads
// (the invitation system's configuration; the quests the developer's quest
// clear reads, OfflineMasterQuests; the banner and the items of the fake
// server's other developer commands, OfflineMasterGacha; the sounds the
// resident groups book and the town backdrop, OfflineMasterAssets), and
// every other file of the master catalogue as a table without rows, so
// the groups' master lists load whole. OfflineMasterFileReader answers
// them. Each file is encoded as the master-data tool packs its source.
#include <cstdint>
#include <string_view>
#include <vector>

#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::context::standin {

class OfflineMasterData {
 public:
  // Whether a configuration's client reads the set: every one without the
  // real server (the fake server, a replay's empty one: they download
  // nothing), and one whose real server serves no downloads.
  static bool inUse(const config::core::DevConfig& config);
  // The tables, as a loading group lists them.
  static std::vector<asset::logic::MasterGroupAssetPath> tables();
  // The encoded file of a table's master path ("/attention/attention_config",
  // "/asset/bgm_asset_bundled"): the set's rows, an empty table for any
  // other file of the catalogue, null for a path the catalogue lacks.
  static const std::vector<std::uint8_t>* file(std::string_view masterPath);
};

}  // namespace vavuzav::context::standin
