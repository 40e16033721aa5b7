#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"

#include <charconv>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/registry/JsonAppend.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::reproduce {

namespace {

// Enumerations by constructor name: a log stays readable by a build whose
// enumerations gained constructors, and by a person.
// Looked up once: every recorded input is written through it, and the
// registry does not change after it is built.
// A type the registry lacks is none here and fails only when it is used.
const registry::TypeDescriptor* entryTypeOrNone() {
  static const registry::TypeDescriptor* const d = registry::SerializedTypeRegistry::lookup(LogPartStruct::kTypeName);
  return d;
}

const registry::TypeDescriptor* loggedTypeOrNone() {
  static const registry::TypeDescriptor* const d =
      registry::SerializedTypeRegistry::lookup(jp::tenu::kabo::reproduce::LogwayKind::kTypeName);
  return d;
}

const registry::TypeDescriptor& entryType() {
  const registry::TypeDescriptor* d = entryTypeOrNone();
  if (d == nullptr) throw lang::TextError("the stored log entry type is not registered");
  return *d;
}

const registry::TypeDescriptor& loggedType() {
  const registry::TypeDescriptor* d = loggedTypeOrNone();
  if (d == nullptr) throw lang::TextError("the logged input type is not registered");
  return *d;
}

// The writer of every recorded input, made once: writing only reads the
// registry and the settings, which a writer made per input copied each time.
const registry::TypedSerializer& entryWriter() {
  static const registry::TypedSerializer s;
  return s;
}

void appendInt(std::string& out, lang::Int value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

void LogPartStructCodec::initStatic() {
  entryTypeOrNone();
  loggedTypeOrNone();
  entryWriter();
}

std::string LogPartStructCodec::encode(const LogPartStruct& entry) {
  return registry::TypedSerializer().toJsonText(entryType(), entry);
}

std::string LogPartStructCodec::encode(lang::Int frame, const jp::tenu::kabo::reproduce::LogwayKind& logged,
                                       lang::Int phase) {
  std::string out;
  appendEncoded(out, frame, logged, phase);
  return out;
}

void LogPartStructCodec::appendEncoded(std::string& out, lang::Int frame,
                                       const jp::tenu::kabo::reproduce::LogwayKind& logged, lang::Int phase) {
  // The entry is a record of three fields, written in the order of their
  // names: {"f":frame,"k":logged,"p":phase}. The logged input is written in
  // place, after the text before it.
  const std::size_t kept = out.size();
  try {
    const registry::TypeDescriptor& type = loggedType();
    out += "{\"f\":";
    appendInt(out, frame);
    out += ",\"k\":";
    registry::appendJsonText(entryWriter(), type, logged, out);
    out += ",\"p\":";
    appendInt(out, phase);
    out += '}';
  } catch (...) {
    out.resize(kept);
    throw;
  }
}

LogPartStruct LogPartStructCodec::decode(std::string_view text) {
  return registry::TypedSerializer().fromJsonText<LogPartStruct>(entryType(), text);
}

}  // namespace vavuzav::context::reproduce
