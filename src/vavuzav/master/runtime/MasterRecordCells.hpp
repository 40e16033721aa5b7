#pragma once
// Generated records and value types in master rows.
// - A record inside a cell (a list element, an option, an enumeration's
//   argument) is its fields in declared order, in parentheses: a subroutine
//   change {threshold 0.5, initial_state_id "a"} is "(0.5,a)". Optional
//   members (std::optional) that are absent at the end are left out, so
//   "(0.5,a)" also reads a record with a third, optional member.
// - A value type is its underlying value.
// - A whole row of a record type is one cell per field, in declared order
//   (readRecordRow, writeRecordRow); a row with fewer cells than fields
//   raises lang::TextError naming the table.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "lang/Enum.hpp"
#include "lang/Tie.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"

namespace vavuzav::master::runtime {

namespace detail {
// Takes any fields: asking whether a record hands its fields to a callable
// makes no tuple, where asking for the result of its tie() makes one.
struct AnyFields {
  template <class... F>
  void operator()(const F&...) const noexcept {}
};
}  // namespace detail

// Named records carry their type name; the records a schema writes in
// place (an enumeration argument `{ battle_kind : ... }`) only their field
// names.
template <class T>
concept MasterRecord = (requires(const T& r) { r.withFields(detail::AnyFields{}); } ||
                        requires(const T& r) { r.tie(); }) &&
                       (requires { T::kTypeName; } || requires { T::kFieldNames; }) && !lang::TaggedUnion<T>;

template <class T>
concept MasterValueType = requires(const T& v) {
  T::kTypeName;
  v.value;
}
&&!MasterRecord<T>;

namespace detail {
template <class T>
inline constexpr bool kIsOptionalMember = false;
template <class T>
inline constexpr bool kIsOptionalMember<std::optional<T>> = true;

template <class T>
bool isPresentMember(const T& field) noexcept {
  if constexpr (kIsOptionalMember<T>)
    return field.has_value();
  else
    return true;
}

// A whole cell, read into or written from a field of a row.
using CellParse = void (*)(void* field, std::string_view cell);
using CellWrite = std::string (*)(const void* field);
template <class T>
void parseFieldCell(void* field, std::string_view cell) {
  *static_cast<T*>(field) = parseCell<T>(cell);
}
template <class T>
std::string writeFieldRowCell(const void* field) {
  return writeCell(*static_cast<const T*>(field));
}

// The walks over a record's fields, compiled once (MasterRecordCells.cpp).
// Each table has one entry per field, in declared order; optional[i] tells
// the record's optional members (std::optional), present[i] whether such a
// member holds a value. A record's cell always holds its fields up to the
// last one that is not an optional member.
void readRecordFields(MasterCellReader& r, void* const* fields, const FieldRead* reads, const bool* optional,
                      std::size_t count);
std::string writeRecordFields(const void* const* fields, const FieldWrite* writes, const bool* optional,
                              const bool* present, std::size_t count);
void readRowCells(const asset::master::Row& cells, std::string_view table, void* const* fields,
                  const CellParse* parses, std::size_t count);
asset::master::Row writeRowCells(const void* const* fields, const CellWrite* writes, std::size_t count);
}  // namespace detail

// The tables below end in one spare entry, so that a record without fields
// gives no empty array.
template <MasterRecord R>
struct MasterCellCodec<R> {
  static R read(MasterCellReader& r) {
    R out{};
    lang::withFieldsOf(out, [&](const auto&... field) {
      void* const at[] = {detail::fieldAddress(field)..., nullptr};
      static constexpr detail::FieldRead reads[] = {
          &detail::readFieldCell<std::remove_cvref_t<decltype(field)>>..., nullptr};
      static constexpr bool optional[] = {detail::kIsOptionalMember<std::remove_cvref_t<decltype(field)>>..., false};
      detail::readRecordFields(r, at, reads, optional, sizeof...(field));
    });
    return out;
  }
  static std::string write(const R& v, bool) {
    return lang::withFieldsOf(v, [&](const auto&... field) {
      const void* const at[] = {std::addressof(field)..., nullptr};
      static constexpr detail::FieldWrite writes[] = {
          &detail::writeFieldCell<std::remove_cvref_t<decltype(field)>>..., nullptr};
      static constexpr bool optional[] = {detail::kIsOptionalMember<std::remove_cvref_t<decltype(field)>>..., false};
      const bool present[] = {detail::isPresentMember(field)..., false};
      return detail::writeRecordFields(at, writes, optional, present, sizeof...(field));
    });
  }
};

template <MasterValueType T>
struct MasterCellCodec<T> {
  using U = std::remove_cvref_t<decltype(std::declval<T>().value)>;
  static T read(MasterCellReader& r) { return T{readCellValue<U>(r)}; }
  static std::string write(const T& v, bool nested) { return writeCellValue(v.value, nested); }
};

template <MasterRecord R>
R readRecordRow(const asset::master::Row& cells, std::string_view table) {
  R out{};
  lang::withFieldsOf(out, [&](const auto&... field) {
    void* const at[] = {detail::fieldAddress(field)..., nullptr};
    static constexpr detail::CellParse parses[] = {
        &detail::parseFieldCell<std::remove_cvref_t<decltype(field)>>..., nullptr};
    detail::readRowCells(cells, table, at, parses, sizeof...(field));
  });
  return out;
}

template <MasterRecord R>
asset::master::Row writeRecordRow(const R& record) {
  return lang::withFieldsOf(record, [&](const auto&... field) {
    const void* const at[] = {std::addressof(field)..., nullptr};
    static constexpr detail::CellWrite writes[] = {
        &detail::writeFieldRowCell<std::remove_cvref_t<decltype(field)>>..., nullptr};
    return detail::writeRowCells(at, writes, sizeof...(field));
  });
}

}  // namespace vavuzav::master::runtime

// A master row type's cells are read and written in one source: the header
// that declares its tables says so at global scope, after its namespace,
// with VZ_MASTER_ROW_CELLS_EXTERN(fully::qualified::Row); exactly one source
// instantiates them with VZ_MASTER_ROW_CELLS(fully::qualified::Row). Rows
// that hold the large enumerations cost every includer seconds of compile
// time and hundreds of megabytes otherwise.
#define VZ_MASTER_ROW_CELLS_EXTERN(R)                                                                \
  extern template R vavuzav::master::runtime::readRecordRow<R>(const ::vavuzav::asset::master::Row&, \
                                                               std::string_view);                    \
  extern template ::vavuzav::asset::master::Row vavuzav::master::runtime::writeRecordRow<R>(const R&)
#define VZ_MASTER_ROW_CELLS(R)                                                                                   \
  template R vavuzav::master::runtime::readRecordRow<R>(const ::vavuzav::asset::master::Row&, std::string_view); \
  template ::vavuzav::asset::master::Row vavuzav::master::runtime::writeRecordRow<R>(const R&)
