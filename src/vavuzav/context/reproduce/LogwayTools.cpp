/*
 * Lets the record/replay controller work on a LogwayKind it holds only as an opaque value: the
 * functions take untyped pointers, cast them back and are bundled into the constant that type()
 * hands out. Instant and Ready inputs carry a section command record, through which sameness and
 * text are worked out; a snapshot has no such record and takes its own branch. kindOf and
 * liveDuringReplay go the other way, from an opaque logway back to the game's value.
 */
#include "vavuzav/context/reproduce/LogwayTools.hpp"

#include <string>

#include "lang/Enum.hpp"
#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/reproduce/ReproduceDebugInput.hpp"

namespace vavuzav::context::reproduce {

namespace {

using jp::tenu::kabo::reproduce::Logway;
using jp::tenu::kabo::reproduce::LogwayKind;

const LogwayKind& of(const void* v) { return *static_cast<const LogwayKind*>(v); }

const SectionCommandRecord* logwayRecordOf(const LogwayKind& k) {
  if (const auto* p = k.getIf<LogwayKind::Instant>()) return &p->value;
  if (const auto* p = k.getIf<LogwayKind::Ready>()) return &p->value;
  return nullptr;
}

Logway::Kind kind(const void* v) {
  const LogwayKind& k = of(v);
  if (k.is<LogwayKind::Instant>()) return Logway::Kind::Instant;
  if (k.is<LogwayKind::Ready>()) return Logway::Kind::Ready;
  return Logway::Kind::Snapshot;
}

bool equal(const void* a, const void* b) { return of(a) == of(b); }

bool same(const void* a, const void* b) {
  const LogwayKind& x = of(a);
  const LogwayKind& y = of(b);
  // Equal indexes mean that both values carry a record or neither does, so the null test on `r`
  // also covers `y`, whose record is dereferenced untested below.
  if (x.index() != y.index()) return false;
  const SectionCommandRecord* r = logwayRecordOf(x);
  // Two snapshots count as the same whatever they hold; only `equal` compares their contents.
  if (r == nullptr) return true;
  // Enumerations structurally, records by identity (SectionCommandRecordTools).
  return SectionCommandRecordTools::equals(*r, *logwayRecordOf(y));
}

std::string text(const void* v) {
  const LogwayKind& k = of(v);
  const std::string name(lang::constructorName(k));
  if (const SectionCommandRecord* r = logwayRecordOf(k)) {
    return name + "(" + SectionCommandRecordTools::toString(*r) + ")";
  }
  return name + "(" + lang::show(k.as<LogwayKind::Snapshot>().value.kind) + ")";
}

constexpr Logway::Type kType{LogwayKind::kTypeName, kind, equal, same, text};

}  // namespace

const Logway::Type& LogwayTools::type() { return kType; }

const LogwayKind& LogwayTools::kindOf(const Logway& logway) {
  const LogwayKind* k = logway.getIf<LogwayKind>();
  if (k == nullptr) throw lang::TextError("not a logway of the game: " + std::string(logway.type().key));
  return *k;
}

// Unlike kindOf, this answers a logway of another type with false instead of throwing. Ready
// inputs and snapshots give false too.
bool LogwayTools::liveDuringReplay(const Logway& logway) {
  const LogwayKind* k = logway.getIf<LogwayKind>();
  if (k == nullptr) return false;
  const auto* instant = k->getIf<LogwayKind::Instant>();
  return instant != nullptr && isDebugCommand(instant->value.c);
}

}  // namespace vavuzav::context::reproduce
