#pragma once
// The one encoding of typed cells in master rows (docs/ARCHITECTURE.md,
// "Master-row cells"). Reading is directed by the column's type:
//   integer      strict decimal, signed 32-bit ("-12"; no "+", blanks or leading zeros)
//   real         -?digits(.digits)?([Ee][+-]?digits)?, read exactly
//   boolean      true | false
//   text         the whole cell as it stands; inside a list or an
//                enumeration's arguments: bare when non-empty and free of
//                , ( ) [ ] ' — else in single quotes, '' for a quote
//   enumeration  the constructor's name, with its arguments in parentheses
//                when it has any: Red, Heal(30,Some), Buff(Attack,[1,2])
//   list         [a,b,c], [] when empty, [)] for one absent element
//   option       an empty cell or argument slot is none; anything else is
//                the value (so a some-of-empty-text is written '')
//   optional     a record's optional member (std::optional): as an option,
//   member       except that absent members at the end of a record are
//                left out with their commas, so records that master rows
//                never give such a member keep their cells
//   Box<T>       as T
//   keyed object a list of (name,value) pairs, [(speed,2),(label,'a b')];
//                a name given twice breaks the encoding
// A cell that breaks the encoding raises ClientError 7053. Other value
// types (identifier wrappers) specialise MasterCellCodec<T> with
// read(MasterCellReader&) and write(const T&, bool nested).
#include <array>
#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "lang/Box.hpp"
#include "lang/Enum.hpp"
#include "lang/EnumParameters.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/Tie.hpp"

namespace vavuzav::master::runtime {

inline constexpr lang::Int kBadCellCode = 7053;

class MasterCellReader {
 public:
  MasterCellReader(std::string_view text, bool nested) : text_(text), nested_(nested) {}
  bool nested() const noexcept { return nested_; }
  bool atEnd() const noexcept { return pos_ >= text_.size(); }
  char peek() const noexcept { return atEnd() ? '\0' : text_[pos_]; }
  // At a slot's end: the end of the text, or "," ")" "]" when nested.
  bool atSlotEnd() const noexcept;
  void expect(char c);
  bool accept(char c);
  // A bare token up to the next "," ")" "]" (the whole rest at top level).
  std::string_view token();
  // A text value as the encoding writes it at this level.
  std::string text();
  // The slot's text as it stands, unread: at top level the rest of the
  // cell; nested, up to the "," ")" or "]" that ends the slot outside any
  // parentheses, brackets or quoted text (7053 when those are not closed).
  std::string_view slot();
  std::string_view name();
  // Reads a nested value: the reader for an argument or element slot.
  MasterCellReader& asNested() {
    nested_ = true;
    return *this;
  }
  [[noreturn]] void fail(std::string_view what) const;

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool nested_;
};

template <class T, class = void>
struct MasterCellCodec;

template <class T>
T readCellValue(MasterCellReader& r) {
  return MasterCellCodec<T>::read(r);
}
template <class T>
std::string writeCellValue(const T& v, bool nested) {
  return MasterCellCodec<T>::write(v, nested);
}

// A whole cell.
template <class T>
T parseCell(std::string_view cell) {
  MasterCellReader r(cell, false);
  T v = readCellValue<T>(r);
  if (!r.atEnd()) r.fail("text after the value");
  return v;
}
template <class T>
std::string writeCell(const T& value) {
  return writeCellValue(value, false);
}

// Scalars.
lang::Int readIntCell(MasterCellReader& r);
double readRealCell(MasterCellReader& r);
bool readBoolCell(MasterCellReader& r);
std::string writeRealCell(double v);
std::string writeTextCell(const std::string& v, bool nested);

template <>
struct MasterCellCodec<lang::Int> {
  static lang::Int read(MasterCellReader& r) { return readIntCell(r); }
  static std::string write(lang::Int v, bool) { return std::to_string(v); }
};
template <>
struct MasterCellCodec<double> {
  static double read(MasterCellReader& r) { return readRealCell(r); }
  static std::string write(double v, bool) { return writeRealCell(v); }
};
template <>
struct MasterCellCodec<bool> {
  static bool read(MasterCellReader& r) { return readBoolCell(r); }
  static std::string write(bool v, bool) { return v ? "true" : "false"; }
};
template <>
struct MasterCellCodec<std::string> {
  static std::string read(MasterCellReader& r) { return r.text(); }
  static std::string write(const std::string& v, bool nested) { return writeTextCell(v, nested); }
};

template <class T>
struct MasterCellCodec<lang::Box<T>> {
  static lang::Box<T> read(MasterCellReader& r) { return lang::Box<T>(readCellValue<T>(r)); }
  static std::string write(const lang::Box<T>& v, bool nested) { return writeCellValue(*v, nested); }
};

template <class T>
struct MasterCellCodec<lang::Option<T>> {
  static lang::Option<T> read(MasterCellReader& r) {
    if (r.atSlotEnd()) return lang::None;
    return lang::Some(readCellValue<T>(r));
  }
  static std::string write(const lang::Option<T>& v, bool nested) {
    if (v.isNone()) return "";
    std::string s = writeCellValue(v.get(), nested);
    if (s.empty()) {
      // An empty writing would read back as none.
      if constexpr (std::is_same_v<T, std::string>) {
        if (!nested) return s;  // top-level text: none and empty cannot be told apart
        return "''";
      }
    }
    return s;
  }
};

template <class T>
struct MasterCellCodec<std::optional<T>> {
  static std::optional<T> read(MasterCellReader& r) {
    lang::Option<T> v = MasterCellCodec<lang::Option<T>>::read(r);
    if (v.isNone()) return std::nullopt;
    return std::optional<T>(std::move(v.get()));
  }
  static std::string write(const std::optional<T>& v, bool nested) {
    if (!v.has_value()) return "";
    return MasterCellCodec<lang::Option<T>>::write(lang::Option<T>(lang::Some(*v)), nested);
  }
};

// A list whose one element writes as nothing (an absent option) would read
// back as the empty list "[]": it is written "[)]", its one empty slot
// closed by ")" (which no element may begin with), and reads back whole.
template <class T>
struct MasterCellCodec<std::vector<T>> {
  static std::vector<T> read(MasterCellReader& r) {
    r.expect('[');
    std::vector<T> out;
    r.asNested();
    if (r.accept(')')) {
      r.expect(']');
      MasterCellReader emptySlot(std::string_view(), true);
      out.push_back(readCellValue<T>(emptySlot));
      return out;
    }
    if (!r.accept(']')) {
      for (;;) {
        out.push_back(readCellValue<T>(r));
        if (r.accept(']')) break;
        r.expect(',');
      }
    }
    return out;
  }
  static std::string write(const std::vector<T>& v, bool) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i) s += ',';
      s += writeCellValue(v[i], true);
    }
    if (v.size() == 1 && s.size() == 1) return "[)]";
    return s + "]";
  }
};

template <class V, class Less>
struct MasterCellCodec<std::map<std::string, V, Less>> {
  static std::map<std::string, V, Less> read(MasterCellReader& r) {
    r.expect('[');
    std::map<std::string, V, Less> out;
    r.asNested();
    if (!r.accept(']')) {
      for (;;) {
        r.expect('(');
        std::string name = r.text();
        r.expect(',');
        V value = readCellValue<V>(r);
        r.expect(')');
        if (!out.emplace(std::move(name), std::move(value)).second) r.fail("a name given twice");
        if (r.accept(']')) break;
        r.expect(',');
      }
    }
    return out;
  }
  static std::string write(const std::map<std::string, V, Less>& m, bool) {
    std::string s = "[";
    for (const auto& [name, value] : m) {
      if (s.size() > 1) s += ',';
      s += '(' + writeTextCell(name, true) + ',' + writeCellValue(value, true) + ')';
    }
    return s + "]";
  }
};

template <class E>
requires lang::PlainEnum<E>
struct MasterCellCodec<E> {
  static E read(MasterCellReader& r) {
    std::string_view n = r.name();
    const auto& names = lang::EnumInfo<E>::kConstructors;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == n) return static_cast<E>(i);
    r.fail("no constructor " + std::string(n) + " in " + std::string(lang::EnumInfo<E>::kTypeName));
  }
  static std::string write(E v, bool) { return std::string(lang::constructorName(v)); }
};

namespace detail {
// The walks over the fields of a payload or a record are each one loop
// compiled once, over the fields' addresses and one reader or writer per
// field type: what is compiled per type is only those two tables.
using FieldRead = void (*)(MasterCellReader& r, void* field);
using FieldWrite = std::string (*)(const void* field);
template <class T>
void readFieldCell(MasterCellReader& r, void* field) {
  *static_cast<T*>(field) = readCellValue<T>(r);
}
// A field inside a cell, so nested.
template <class T>
std::string writeFieldCell(const void* field) {
  return writeCellValue(*static_cast<const T*>(field), true);
}
// The address of a field the walk writes: the object walked is ours and not
// const, only its withFields hands out const references.
template <class T>
void* fieldAddress(const T& field) noexcept {
  return const_cast<T*>(std::addressof(field));
}

// "(a,b,c)": count fields read in turn, nested.
void readArguments(MasterCellReader& r, void* const* fields, const FieldRead* reads, std::size_t count);
// Appends "(a,b,c)".
void writeArguments(std::string& out, const void* const* fields, const FieldWrite* writes, std::size_t count);

template <class E, std::size_t I>
E readConstructor(MasterCellReader& r) {
  using C = typename E::Variant::template Alternative<I>;
  C c{};
  lang::withFieldsOf(c, [&](const auto&... field) {
    if constexpr (sizeof...(field) > 0) {
      void* const at[] = {fieldAddress(field)...};
      static constexpr FieldRead reads[] = {&readFieldCell<std::remove_cvref_t<decltype(field)>>...};
      readArguments(r, at, reads, sizeof...(field));
    }
  });
  return E(std::move(c));
}
// Appends the arguments of constructor I, which v holds.
template <class E, std::size_t I>
void writeConstructorArguments(const E& v, std::string& s) {
  lang::withFieldsOf(*v.v.template getIf<I>(), [&](const auto&... field) {
    if constexpr (sizeof...(field) > 0) {
      const void* const at[] = {std::addressof(field)...};
      static constexpr FieldWrite writes[] = {&writeFieldCell<std::remove_cvref_t<decltype(field)>>...};
      writeArguments(s, at, writes, sizeof...(field));
    }
  });
}
template <class E, std::size_t... I>
void writeArgumentsByIndex(const E& v, std::string& s, std::index_sequence<I...>) {
  using Writer = void (*)(const E&, std::string&);
  static constexpr std::array<Writer, sizeof...(I)> writers{&writeConstructorArguments<E, I>...};
  writers[v.index()](v, s);
}
template <class E, std::size_t... I>
E readByIndex(MasterCellReader& r, std::size_t index, std::index_sequence<I...>) {
  using Reader = E (*)(MasterCellReader&);
  static constexpr std::array<Reader, sizeof...(I)> readers{&readConstructor<E, I>...};
  return readers[index](r);
}

// One constructor's arguments: a reader and a writer per parameter, over
// the parameter's unboxed address (a box's cell is its value's). A large
// generated enumeration (lang::IndexedPayloads) reads and writes its cells
// through one table of them, one entry per constructor: no function is
// compiled per constructor, only per parameter type.
struct ArgumentCells {
  const FieldRead* reads;
  const FieldWrite* writes;
  std::size_t count;
};
template <class Types>
struct ArgumentCellsOf;
template <class... F>
struct ArgumentCellsOf<lang::ParameterTypes<F...>> {
  static constexpr FieldRead kReads[] = {&readFieldCell<F>..., nullptr};
  static constexpr FieldWrite kWrites[] = {&writeFieldCell<F>..., nullptr};
  static constexpr ArgumentCells kValue{kReads, kWrites, sizeof...(F)};
};
// The arguments of a constructor with any, in parentheses; none otherwise.
void readArgumentCells(MasterCellReader& r, void* const* fields, const ArgumentCells& cells);
void writeArgumentCells(std::string& out, const void* const* fields, const ArgumentCells& cells);
}  // namespace detail

// An enumeration with arguments reads and writes through two function
// templates rather than inline members, so that a header may declare them
// extern for a large vocabulary (VZ_MASTER_UNION_CELLS_EXTERN) and one
// source compile them (VZ_MASTER_UNION_CELLS).
template <class E>
E readUnionCell(MasterCellReader& r) {
  std::string_view n = r.name();
  for (std::size_t i = 0; i < E::kConstructors.size(); ++i) {
    if (E::kConstructors[i] != n) continue;
    if constexpr (lang::IndexedPayloads<E>) {
      E e;
      e.selectBlank(i);
      void* at[lang::kMaxParameters<E> + 1];
      e.parameterAddresses(at);
      detail::readArgumentCells(r, at, lang::byConstructor<E, detail::ArgumentCellsOf>[i]);
      return e;
    } else {
      return detail::readByIndex<E>(r, i, std::make_index_sequence<E::kCount>{});
    }
  }
  r.fail("no constructor " + std::string(n) + " in " + std::string(E::kTypeName));
}
template <class E>
std::string writeUnionCell(const E& v) {
  if (v.v.valueless_by_exception()) throw std::bad_variant_access();
  std::string s(lang::constructorName(v));
  if constexpr (lang::IndexedPayloads<E>) {
    void* at[lang::kMaxParameters<E> + 1];
    v.parameterAddresses(at);
    detail::writeArgumentCells(s, at, lang::byConstructor<E, detail::ArgumentCellsOf>[v.index()]);
  } else {
    detail::writeArgumentsByIndex(v, s, std::make_index_sequence<E::kCount>{});
  }
  return s;
}

template <class E>
requires lang::TaggedUnion<E>
struct MasterCellCodec<E> {
  static E read(MasterCellReader& r) { return readUnionCell<E>(r); }
  static std::string write(const E& v, bool) { return writeUnionCell<E>(v); }
};

}  // namespace vavuzav::master::runtime

// At global scope, with the enumeration's full name (see readUnionCell).
#define VZ_MASTER_UNION_CELLS_EXTERN(E)                                                                        \
  extern template E vavuzav::master::runtime::readUnionCell<E>(::vavuzav::master::runtime::MasterCellReader&); \
  extern template std::string vavuzav::master::runtime::writeUnionCell<E>(const E&)
#define VZ_MASTER_UNION_CELLS(E)                                                                        \
  template E vavuzav::master::runtime::readUnionCell<E>(::vavuzav::master::runtime::MasterCellReader&); \
  template std::string vavuzav::master::runtime::writeUnionCell<E>(const E&)
