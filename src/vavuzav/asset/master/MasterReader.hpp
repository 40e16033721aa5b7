#pragma once
// One table load: opens the table's source and, once it is open, builds the
// table object over it and hands it to the complete handler.
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/master/MasterFileReader.hpp"
#include "vavuzav/asset/master/MasterSource.hpp"

namespace vavuzav::asset::master {

class MasterReader {
 public:
  MasterReader(MasterFileReader& reader, vavuzav::master::runtime::MasterTableClass clazz, std::vector<std::string> paths,
               MasterFileReader::TableHandler completeHandler);
  void run();
  const std::shared_ptr<MasterSource>& masterSource() const noexcept { return masterSource_; }

 private:
  vavuzav::master::runtime::MasterTableClass clazz_;
  MasterFileReader::TableHandler completeHandler_;
  std::shared_ptr<MasterSource> masterSource_;
};

}  // namespace vavuzav::asset::master
