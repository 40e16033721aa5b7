#pragma once
// A master table loaded before its class is known: the groups' lists name
// every table of the catalogue by class name, and the loader of the logic
// layer knows the classes of its own layer only. The table holds its
// source; the first lookup by its class builds the table of that class
// over the same source, once, and every later lookup gets that one. Read
// untyped (by path alone) it answers as a table of no class, so the
// class check refuses it (10000) instead of handing it out as another type.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::asset::logic {

class UnboundMasterTable final : public vavuzav::master::runtime::MasterTable {
 public:
  using Table = std::shared_ptr<vavuzav::master::runtime::MasterTable>;
  UnboundMasterTable(std::string className, std::shared_ptr<asset::master::IMasterSource> source);

  std::string_view typeName() const override { return untypedName_; }
  const std::string& className() const noexcept { return className_; }

  // The table a lookup gets: a bound table for an unbound one of clazz's
  // name, the table itself otherwise (an unbound one without a class).
  static Table bound(const Table& table, const vavuzav::master::runtime::MasterTableClass* clazz);

 private:
  std::shared_ptr<const void> decodeRows(asset::master::IMasterBinary& root) override;

  std::string className_;
  std::string untypedName_;
  Table bound_;
};

}  // namespace vavuzav::asset::logic
