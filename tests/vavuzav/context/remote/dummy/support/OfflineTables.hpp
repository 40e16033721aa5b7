#pragma once
// One table of the offline master data set, read as the client reads it:
// through the offline set's reader over a device that holds no files.
//
//   assets->tables["..."] = vztest::readOfflineTable(MasterTableClass::of<T>(), T::kMasterPath);
//
// Compiled once in OfflineTables.cpp: the in-memory device it reads over
// (the logic fixtures) costs every test that names it seconds to parse.
#include <memory>
#include <string_view>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vztest {

// The table as read (null when the reader gave none).
std::shared_ptr<vavuzav::master::runtime::MasterTable> readOfflineTable(
    const vavuzav::master::runtime::MasterTableClass& table, std::string_view masterPath);

}  // namespace vztest
