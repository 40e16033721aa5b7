#pragma once
// The offline master data's gacha and item tables: one character banner
// the developer's gacha command draws from, and a few items with their
// maximum counts for the all-items commands. Made here with values of our
// own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"

namespace vavuzav::context::standin {

class OfflineMasterGacha {
 public:
  // The banner's id.
  static constexpr lang::Int kGachaId = 1;
  static std::vector<asset::logic::MasterGroupAssetPath> tables();
  // Adds the tables' encoded files under their master paths.
  static void addFiles(std::map<std::string, std::vector<std::uint8_t>, std::less<>>& files);
};

}  // namespace vavuzav::context::standin
