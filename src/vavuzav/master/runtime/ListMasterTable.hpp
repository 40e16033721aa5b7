#pragma once
// A master table that is one list of generated row records in stored order,
// without keys: get_data() offers the rows under their positions 0, 1, ...
//
//   VZ_LIST_MASTER_TABLE("vavuzav.common.data.skill", SkillReplaceStringTable, SkillReplaceStringValues,
//                        "/string/skill_replace_string");
//   for (const auto& row : table.get_data().toArray()) ...
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/master/runtime/MasterLevelMap.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::master::runtime {

template <class Derived, class Row>
class ListMasterTable : public MasterTableOf<Derived, lang::Int, std::shared_ptr<const Row>,
                                             MasterLevelMap<lang::Int, std::shared_ptr<const Row>>> {
  using Base =
      MasterTableOf<Derived, lang::Int, std::shared_ptr<const Row>, MasterLevelMap<lang::Int, std::shared_ptr<const Row>>>;

 public:
  using Base::Base;

 protected:
  // Out of the class, so not inline (see KeyedMasterTable).
  typename Base::Data buildData(asset::master::IMasterBinary& root) override;
};

template <class Derived, class Row>
auto ListMasterTable<Derived, Row>::buildData(asset::master::IMasterBinary& root) -> typename Base::Data {
  typename Base::Data rows{std::string(Derived::kTypeName)};
  lang::Int position = 0;
  for (const auto& cells : root.getTable()) {
    rows.set(position++, std::make_shared<const Row>(readRecordRow<Row>(cells, Derived::kTypeName)));
  }
  return rows;
}

}  // namespace vavuzav::master::runtime

// A list table class: as VZ_KEYED_MASTER_TABLE, without key types.
#define VZ_LIST_MASTER_TABLE(package, Name, Row, path)                                 \
  class Name final : public ::vavuzav::master::runtime::ListMasterTable<Name, Row> {   \
   public:                                                                             \
    using TableBase = ::vavuzav::master::runtime::ListMasterTable<Name, Row>;          \
    static constexpr std::string_view kTypeName = "vavuzav.master.generated." #Name;  \
    static constexpr std::string_view kMasterPath = path;                              \
    VZ_MASTER_TABLE_MEMBERS(Name)                                                      \
  }
