#pragma once
// How game rules reach the loaded master tables: by the table's class.
// A class without a master path fails with ClientError 8014, a table that
// is not loaded with ClientError 8013 (the container decides which).
#include <memory>
#include <string_view>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::master::runtime {

class ILogicAssetContainer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.runtime.ILogicAssetContainer";
  virtual ~ILogicAssetContainer() = default;

  virtual std::shared_ptr<MasterTable> getMasterTable(
      const MasterTableClass& table) const = 0;

  template <class T>
  std::shared_ptr<T> getMasterTable() const {
    return std::static_pointer_cast<T>(getMasterTable(MasterTableClass::of<T>()));
  }
};

}  // namespace vavuzav::master::runtime
