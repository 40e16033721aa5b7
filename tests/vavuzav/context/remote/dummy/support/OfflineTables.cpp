/*
 * Reads one offline master table by asking the reader for a single path and keeping the table its
 * callback hands over.
 */
#include "vavuzav/context/remote/dummy/support/OfflineTables.hpp"

#include <string>
#include <utility>

#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/context/standin/OfflineMasterFileReader.hpp"

namespace vztest {

std::shared_ptr<vavuzav::master::runtime::MasterTable> readOfflineTable(
    const vavuzav::master::runtime::MasterTableClass& table, std::string_view masterPath) {
  vavuzav::context::standin::OfflineMasterFileReader reader(std::make_shared<logic::MemoryLogicFileReader>(),
                                                           [] { return true; });
  std::shared_ptr<vavuzav::master::runtime::MasterTable> got;
  // The callback writes to a local by reference, so it has to run before this function returns.
  reader.readMasterFiles(table, {std::string(masterPath)},
                         [&](std::shared_ptr<vavuzav::master::runtime::MasterTable> t) { got = std::move(t); });
  return got;
}

}  // namespace vztest
