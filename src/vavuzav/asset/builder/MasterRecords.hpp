#pragma once
// The master group entry of a catalogue record: its table class by the
// record's class name; a class this layer does not know loads as a table
// that waits for its class (UnboundMasterTable).
#include <string>
#include <vector>

#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"

namespace vavuzav::asset::builder {

struct MasterRecords {
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.MasterRecords";
  static logic::MasterGroupAssetPath of(std::string key, std::vector<std::string> filePaths,
                                        const ::vavuzav::master::runtime::MasterAssetPath& classRecord);
  // One file: the record's path, under that path.
  static logic::MasterGroupAssetPath oneFile(const ::vavuzav::master::runtime::MasterAssetPath& record);
};

}  // namespace vavuzav::asset::builder
