#pragma once
// What the master-table loading needs of the file reader, which implements
// it: loading one table over its part files, finding and opening one part
// file, and reading one data file into plain data.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vavuzav/asset/master/MasterStreamGetter.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::registry {
class ValueTree;
}

namespace vavuzav::asset::master {

class MasterFileReader {
 public:
  using TableHandler = std::function<void(std::shared_ptr<vavuzav::master::runtime::MasterTable>)>;
  using OpenHandler = std::function<void(std::optional<MasterStreamGetter>)>;
  using DataHandler = std::function<void(std::shared_ptr<const vavuzav::registry::ValueTree>)>;
  virtual ~MasterFileReader() = default;

  // Loads one table (a MasterReader over this reader); the handler gets the
  // table object.
  virtual void readMasterFiles(const vavuzav::master::runtime::MasterTableClass& clazz, const std::vector<std::string>& paths,
                               TableHandler handler);
  // Finds and opens one part file (a path without extension, the
  // extension). The handler gets the getter, or nothing when the file is
  // missing and the reader reports that instead of failing. It is called at
  // most once, before the call returns (local files) or later (files from a
  // development server); a reader that fails raises instead and never calls.
  virtual void openForMaster(const std::string& path, const std::string& extension, OpenHandler handler) = 0;
  // Reads one data file (a path without extension, the extension before the
  // data-file extension of the read kind) and hands its plain data over.
  virtual void readDataFile(const std::string& path, const std::string& extension, DataHandler handler) = 0;
};

}  // namespace vavuzav::asset::master
