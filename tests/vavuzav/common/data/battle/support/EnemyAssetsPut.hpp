/*
 * Puts a master table into the test assets by encoding its node tree to file form and reading it
 * back through the reader, so tests work on tables that passed through decoding.
 */
#pragma once
// The body of EnemyAssets::put, for the sources that instantiate it.
#include <memory>
#include <string>
#include <utility>

#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vztest {

template <class T>
void EnemyAssets::put(const MasterNode& root) {
  // The file must be stored before the read below.
  reader.files["master" + std::string(T::kMasterPath) + ".orderedmap"] = vavuzav::asset::master::encodeMasterFile(root);
  std::shared_ptr<vavuzav::master::runtime::MasterTable> got;
  reader.readMasterFiles(vavuzav::master::runtime::MasterTableClass::of<T>(), {std::string(T::kMasterPath)},
                         [&](auto t) { got = std::move(t); });
  // Filed under the type name, so a second put of the same table type replaces the first.
  tables[std::string(T::kTypeName)] = got;
}

}  // namespace vztest
