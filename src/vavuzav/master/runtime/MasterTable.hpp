#pragma once
// The base of the master table types. A table is built over an
// IMasterSource alone, decodes its rows from the source's root when they
// are first asked for, offers them as a MasterMap, drops them on request
// (they are decoded again on the next request) and closes its source when
// its cache disposes it.
//
//   class AbilityTable final : public MasterTableOf<AbilityTable, lang::Int, std::shared_ptr<AbilityRow>> {
//    public:
//     static constexpr std::string_view kTypeName = "vavuzav.master.ability.AbilityTable";
//     using TableBase = MasterTableOf;
//     VZ_MASTER_TABLE_MEMBERS(AbilityTable)
//    protected:
//     Data buildData(asset::master::IMasterBinary& root) override;
//   };
//   // in its source, at global scope:
//   VZ_MASTER_TABLE_DEFINE(vavuzav::master::ability, AbilityTable);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/asset/master/IMasterSource.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::master::runtime {

class MasterTable {
 public:
  explicit MasterTable(std::shared_ptr<asset::master::IMasterSource> source);
  virtual ~MasterTable();
  MasterTable(const MasterTable&) = delete;
  MasterTable& operator=(const MasterTable&) = delete;

  // The table type's full dotted name.
  virtual std::string_view typeName() const = 0;
  // Forgets the decoded rows; the next get_data() decodes them again.
  void dropData() noexcept;
  // Drops the rows and closes the source.
  void dispose();
  const std::shared_ptr<asset::master::IMasterSource>& source() const noexcept { return source_; }

 protected:
  // The decoded rows, decoded from the source's root on first use and kept
  // until dropData: the table's map, as the read interface its table type
  // offers. Held untyped so that the decoding, the map's code and its
  // destruction are compiled where the table's class is defined, not in
  // every file that reads the table.
  const void* rows();

 private:
  virtual std::shared_ptr<const void> decodeRows(asset::master::IMasterBinary& root) = 0;

  std::shared_ptr<asset::master::IMasterSource> source_;
  std::shared_ptr<const void> rows_;
};

// D is the map the table's rows are decoded into: an ordered map, or for
// the keyed and list tables the lighter MasterLevelMap.
template <class Derived, class K, class V, class D = common::ds::OrderedMap<K, V>>
class MasterTableOf : public MasterTable {
 public:
  using Data = D;
  using MasterTable::MasterTable;

  std::string_view typeName() const override { return Derived::kTypeName; }
  const MasterMap<K, V>& get_data() { return *static_cast<const MasterMap<K, V>*>(rows()); }

 protected:
  virtual Data buildData(asset::master::IMasterBinary& root) = 0;

 private:
  std::shared_ptr<const void> decodeRows(asset::master::IMasterBinary& root) final {
    // Points at the read interface, which get_data casts back to.
    std::shared_ptr<const MasterMap<K, V>> rows = std::make_shared<const Data>(buildData(root));
    return rows;
  }
};

// A table type as the loaders name it: its full name and how to build one
// over a source.
struct MasterTableClass {
  std::string_view name;
  std::function<std::shared_ptr<MasterTable>(std::shared_ptr<asset::master::IMasterSource>)> create;

  // A table class that defines its own `create` (every VZ_KEYED_MASTER_TABLE
  // and VZ_LIST_MASTER_TABLE) is built there, so that naming the class
  // compiles neither its construction nor its readers.
  template <class T>
  static MasterTableClass of() {
    if constexpr (requires { &T::create; }) {
      return {T::kTypeName, &T::create};
    } else {
      return {T::kTypeName, [](std::shared_ptr<asset::master::IMasterSource> s) -> std::shared_ptr<MasterTable> {
                return std::make_shared<T>(std::move(s));
              }};
    }
  }
};

}  // namespace vavuzav::master::runtime

// The members a table class declares and its one source defines
// (VZ_MASTER_TABLE_DEFINE): with its destructor out of line the class's
// virtual table, and with it the table's readers, the map types of its
// levels and their destruction, are compiled in that source alone.
#define VZ_MASTER_TABLE_MEMBERS(Name)                                                          \
  explicit Name(std::shared_ptr<::vavuzav::asset::master::IMasterSource> source);             \
  ~Name() override;                                                                            \
  static std::shared_ptr<::vavuzav::master::runtime::MasterTable> create(                      \
      std::shared_ptr<::vavuzav::asset::master::IMasterSource> source);
// At global scope: VZ_MASTER_TABLE_DEFINE(its::name::space, Name).
#define VZ_MASTER_TABLE_DEFINE(space, Name)                                                             \
  space::Name::Name(std::shared_ptr<::vavuzav::asset::master::IMasterSource> source)                    \
      : TableBase(std::move(source)) {}                                                                 \
  space::Name::~Name() = default;                                                                       \
  std::shared_ptr<::vavuzav::master::runtime::MasterTable> space::Name::create(                         \
      std::shared_ptr<::vavuzav::asset::master::IMasterSource> source) {                                \
    return std::make_shared<Name>(std::move(source));                                                   \
  }                                                                                                     \
  static_assert(true, "")
