#pragma once
// The offline master data's sound and town tables: the sound effects and
// music the resident groups book by loading number (0 for the loading
// group, 2 for the global one), the voices' table (no rows: no voice is
// played offline) and one everyday town backdrop for the home screen.
// Made here with values of our own. The sound tables are the package's
// part of their tables, as a fresh device has them, so both resident
// groups read the same rows.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vavuzav::context::standin {

class OfflineMasterAssets {
 public:
  // The town content's id.
  static constexpr long long kTownContentId = 1;
  // Adds the tables' encoded files under their master paths.
  static void addFiles(std::map<std::string, std::vector<std::uint8_t>, std::less<>>& files);
};

}  // namespace vavuzav::context::standin
