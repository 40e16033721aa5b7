#pragma once
// Operation tables over the C++ values of one registry entry, by kind. The
// serializer walks a value through these without knowing its C++ type; the
// generated registry makes one table per entry from the templates of
// Glue.hpp. Pointers are to the C++ type the entry's key is held in.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::registry {

// Continuations for values reached through a temporary (a bit of a bool
// vector, the halves of a 64-bit integer).
using VisitConst = void (*)(void* ctx, const void* value);
using VisitMut = void (*)(void* ctx, void* value);

using FieldAccess = void* (*)(void* record);

struct RecordOps {
  const void* (*view)(const void* v);  // the record, or nullptr for a null reference
  void* (*fresh)(void* v);             // the record to read every field into (a new one for a reference)
  void (*setNull)(void* v);            // a null reference, or the blank record
  const FieldAccess* fields;           // one per descriptor field, in the descriptor's order
};

inline constexpr std::size_t kNoConstructor = static_cast<std::size_t>(-1);

struct EnumOps {
  std::size_t (*index)(const void* v);               // kNoConstructor when the value has none
  void (*select)(void* v, std::size_t index);        // that constructor with blank parameters
  std::size_t (*params)(const void* v, void** out);  // the current constructor's parameters
  void (*clear)(void* v);                            // the type's default value
};

// The most a sequence reserves up front: a count read from the input is a
// hint, and a document that fails early must not have cost more.
inline constexpr std::size_t kMostReservedBytes = std::size_t{256} << 20;

struct SequenceOps {
  std::size_t (*size)(const void* v);
  void (*each)(const void* v, VisitConst f, void* ctx);
  void (*clear)(void* v);
  void (*reserve)(void* v, std::size_t n);          // room for n elements, at most kMostReservedBytes
  void (*append)(void* v, VisitMut f, void* ctx);  // f fills the new element
  void* (*emplaceBack)(void* v);                   // a new blank element; nullptr for a bit vector
};

using MapVisit = void (*)(void* ctx, lang::Int intKey, std::string_view textKey, const void* value);

struct MapOps {
  std::size_t (*size)(const void* v);
  void (*each)(const void* v, MapVisit f, void* ctx);  // in key order
  void (*clear)(void* v);
  void* (*atInt)(void* v, lang::Int key);               // the entry's value, made blank when new
  void* (*atText)(void* v, std::string_view key);
};

struct AbstractOps {
  bool (*isNull)(const void* v);  // nullptr when the C++ type has no null
  void (*setNull)(void* v);       // null, or the type's blank value
  void (*inner)(const void* v, VisitConst f, void* ctx);
  void (*edit)(void* v, VisitMut f, void* ctx);  // f fills the underlying value
  void* (*innerMut)(void* v);  // the underlying value to fill (a null made present), or nullptr when it is a temporary
  // A value type over a sequence that holds its elements in place, one after
  // another in at most two runs (`serialElements()`): their count, the first
  // run's first element in `*first` and its length in `*firstRun`, the
  // second run's first element in `*second`, and the bytes from one element
  // to the next in `*stride`, read where they lie. nullptr for every other
  // type.
  std::size_t (*elements)(const void* v, const void** first, std::size_t* firstRun, const void** second,
                          std::size_t* stride);
};

struct PrimitiveOps {
  bool (*isNull)(const void* v);  // nullptr when the C++ type has no null
  void (*setNull)(void* v);       // null, or 0 / false
  lang::Int (*getInt)(const void* v);
  void (*setInt)(void* v, lang::Int x);
  double (*getFloat)(const void* v);
  void (*setFloat)(void* v, double x);
  bool (*getBool)(const void* v);
  void (*setBool)(void* v, bool x);
};

}  // namespace vavuzav::registry
