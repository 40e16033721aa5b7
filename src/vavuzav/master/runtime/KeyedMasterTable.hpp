#pragma once
// A master table of generated row records under one or more key levels,
// each a text or an integer key read in stored order:
//
//   // zako id -> level -> row
//   class GeneralZakoTable final : public KeyedMasterTable<GeneralZakoTable, GeneralZakoValues, std::string, lang::Int>
//   {
//     ...kTypeName, kMasterPath...
//   };
//   table.get_data().get("z1")->get(10)->routine_id
//
// The leaf under the last key is one row, read cell by cell into the
// record (readRecordRow); with RowsOf<R> as the row type the leaf is the
// list of its rows in stored order. Every level is a MasterLevelMap that
// carries the table's name as its missing-key information.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/master/runtime/MasterLevelMap.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::master::runtime {

// A leaf of many rows.
template <class R>
struct RowsOf {};

namespace detail {

template <class Row>
struct Leaf {
  using Type = std::shared_ptr<const Row>;
  static Type read(asset::master::IMasterBinary& node, std::string_view table) {
    return std::make_shared<const Row>(readRecordRow<Row>(node.getRow(), table));
  }
};
template <class Row>
struct Leaf<RowsOf<Row>> {
  using Type = std::shared_ptr<const std::vector<Row>>;
  static Type read(asset::master::IMasterBinary& node, std::string_view table) {
    std::vector<Row> rows;
    for (const auto& cells : node.getTable()) rows.push_back(readRecordRow<Row>(cells, table));
    return std::make_shared<const std::vector<Row>>(std::move(rows));
  }
};

template <class Row, class... Keys>
struct Level;
template <class Row>
struct Level<Row> {
  using Value = typename Leaf<Row>::Type;
  static Value read(asset::master::IMasterBinary& node, std::string_view table) { return Leaf<Row>::read(node, table); }
};
template <class Row, class K, class... Rest>
struct Level<Row, K, Rest...> {
  using Inner = typename Level<Row, Rest...>::Value;
  using Map = MasterLevelMap<K, Inner>;
  using Value = std::shared_ptr<const Map>;
  static void readInto(Map& map, asset::master::IMasterBinary& node, std::string_view table) {
    std::shared_ptr<asset::master::IMasterBinaryMap<K>> children;
    if constexpr (std::is_same_v<K, std::string>) {
      children = node.getStringMap();
    } else {
      static_assert(std::is_same_v<K, lang::Int>, "master keys are texts or integers");
      children = node.getIntMap();
    }
    const auto& keys = children->keys();
    for (lang::Int i = 0; i < children->length(); ++i) {
      map.set(keys[static_cast<std::size_t>(i)], Level<Row, Rest...>::read(*children->getByIndex(i), table));
    }
  }
  static Value read(asset::master::IMasterBinary& node, std::string_view table) {
    auto map = std::make_shared<Map>(std::string(table));
    readInto(*map, node, table);
    return map;
  }
};

}  // namespace detail

template <class Derived, class Row, class FirstKey, class... Keys>
class KeyedMasterTable
    : public MasterTableOf<Derived, FirstKey, typename detail::Level<Row, Keys...>::Value,
                           typename detail::Level<Row, FirstKey, Keys...>::Map> {
  using Base = MasterTableOf<Derived, FirstKey, typename detail::Level<Row, Keys...>::Value,
                             typename detail::Level<Row, FirstKey, Keys...>::Map>;

 public:
  using Base::Base;

 protected:
  // Out of the class, so not inline: where a table's library instantiates
  // it explicitly (its rows hold long vocabularies), an `extern template`
  // keeps every other file from instantiating the row readers, even where
  // the compiler would inline them.
  typename Base::Data buildData(asset::master::IMasterBinary& root) override;
};

template <class Derived, class Row, class FirstKey, class... Keys>
auto KeyedMasterTable<Derived, Row, FirstKey, Keys...>::buildData(asset::master::IMasterBinary& root) ->
    typename Base::Data {
  typename Base::Data data{std::string(Derived::kTypeName)};
  detail::Level<Row, FirstKey, Keys...>::readInto(data, root, Derived::kTypeName);
  return data;
}

}  // namespace vavuzav::master::runtime

// A table class: the package of its C++ home, its name, its master path,
// its row record and its key types. Its full name is the master catalogue's
// for the class ("vavuzav.master.generated." Name) whatever its home, so that
// the catalogue finds the table's path by it. Its construction, destruction
// and readers are defined in one source, with
// VZ_MASTER_TABLE_DEFINE(its::name::space, Name) at global scope.
#define VZ_KEYED_MASTER_TABLE(package, Name, Row, path, ...)                                       \
  class Name final : public ::vavuzav::master::runtime::KeyedMasterTable<Name, Row, __VA_ARGS__> { \
   public:                                                                                         \
    using TableBase = ::vavuzav::master::runtime::KeyedMasterTable<Name, Row, __VA_ARGS__>;        \
    static constexpr std::string_view kTypeName = "vavuzav.master.generated." #Name;              \
    static constexpr std::string_view kMasterPath = path;                                          \
    VZ_MASTER_TABLE_MEMBERS(Name)                                                                  \
  }
