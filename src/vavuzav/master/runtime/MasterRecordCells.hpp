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
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "lang/Enum.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"

namespace vavuzav::master::runtime {

// Named records carry their type name; the records a schema writes in
// place (an enumeration argument `{ battle_kind : ... }`) only their field
// names.
template <class T>
concept MasterRecord = requires(const T& r) { r.tie(); } &&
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

// How many leading fields a record's cell always holds: up to the last
// field that is not an optional member.
template <class R>
constexpr std::size_t requiredFields() {
  using Tuple = decltype(std::declval<const R&>().tie());
  return []<std::size_t... I>(std::index_sequence<I...>) {
    std::size_t n = 0;
    ((n = kIsOptionalMember<std::remove_cvref_t<std::tuple_element_t<I, Tuple>>> ? n : I + 1), ...);
    return n;
  }(std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

template <class R, class F>
void eachField(R& record, F&& f) {
  auto t = std::as_const(record).tie();
  std::apply([&](const auto&... field) { (f(const_cast<std::remove_cvref_t<decltype(field)>&>(field)), ...); }, t);
}
}  // namespace detail

template <MasterRecord R>
struct MasterCellCodec<R> {
  static R read(MasterCellReader& r) {
    constexpr std::size_t required = detail::requiredFields<R>();
    R out{};
    r.expect('(');
    r.asNested();
    std::size_t i = 0;
    detail::eachField(out, [&](auto& field) {
      const std::size_t at = i++;
      if (at >= required && r.peek() == ')') return;  // absent trailing optional members
      if (at > 0) r.expect(',');
      field = readCellValue<std::remove_cvref_t<decltype(field)>>(r);
    });
    r.expect(')');
    return out;
  }
  static std::string write(const R& v, bool) {
    // The fields written: every required one, and optional members up to
    // the last one present.
    std::size_t count = detail::requiredFields<R>();
    std::size_t i = 0;
    detail::eachField(const_cast<R&>(v), [&](const auto& field) {
      ++i;
      if constexpr (detail::kIsOptionalMember<std::remove_cvref_t<decltype(field)>>)
        if (field.has_value() && i > count) count = i;
    });
    std::string s = "(";
    i = 0;
    detail::eachField(const_cast<R&>(v), [&](const auto& field) {
      const std::size_t at = i++;
      if (at >= count) return;
      if (at > 0) s += ',';
      s += writeCellValue(field, true);
    });
    return s + ")";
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
  std::size_t i = 0;
  detail::eachField(out, [&](auto& field) {
    if (i >= cells.size()) {
      throw lang::TextError(std::string(table) + ": row has " +
                            lang::intToText(static_cast<std::int64_t>(cells.size())) + " cells");
    }
    field = parseCell<std::remove_cvref_t<decltype(field)>>(cells[i]);
    ++i;
  });
  return out;
}

template <MasterRecord R>
asset::master::Row writeRecordRow(const R& record) {
  asset::master::Row cells;
  detail::eachField(const_cast<R&>(record), [&](const auto& field) { cells.push_back(writeCell(field)); });
  return cells;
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
