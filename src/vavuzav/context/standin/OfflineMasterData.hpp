#pragma once
// The offline client's master data: the few tables the root logic's own
// sections read once the global data are loaded (the invitation system's
// configuration), the quests the developer's quest clear reads
// (OfflineMasterQuests) and those the fake server's other developer
// commands read (the banner and the items, OfflineMasterGacha), made here
// with values of our own, since the offline fake server ships no downloaded
// master files. The loading stand-in lists them in the global group;
// OfflineMasterFileReader answers their files. Each file is encoded as the
// master-data tool packs its source.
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
  // real server (the fake server, a replay's empty one), which downloads
  // nothing.
  static bool inUse(const config::core::DevConfig& config);
  // The tables, as a loading group lists them.
  static std::vector<asset::logic::MasterGroupAssetPath> tables();
  // The encoded file of a table's master path ("/attention/attention_config"),
  // or null when the set has none.
  static const std::vector<std::uint8_t>* file(std::string_view masterPath);
};

}  // namespace vavuzav::context::standin
