#pragma once
// How game rules reach the loaded master tables (by the table's class) and
// action programs (by their path). A class without a master path fails with
// ClientError 8014, a table that is not loaded with ClientError 8013 (the
// container decides which); a program that is not loaded with 8037.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::battle::action::dsl {
struct ActionDsl;
}

namespace vavuzav::master::runtime {

class ILogicAssetContainer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.runtime.ILogicAssetContainer";
  static constexpr lang::Int kActionNotLoadedCode = 8037;
  virtual ~ILogicAssetContainer() = default;

  virtual std::shared_ptr<MasterTable> getMasterTable(const MasterTableClass& table) const = 0;

  template <class T>
  std::shared_ptr<T> getMasterTable() const {
    return std::static_pointer_cast<T>(getMasterTable(MasterTableClass::of<T>()));
  }

  // The loaded program of a path (the bare path, without the element its
  // load key carries). A container that holds no programs answers
  // ClientError 8037 "<path>的动画尚未加载" for every path.
  virtual std::shared_ptr<const battle::action::dsl::ActionDsl> getActionDsl(const std::string& path) const;
};

}  // namespace vavuzav::master::runtime
