#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"

#include <charconv>
#include <cstddef>
#include <cstring>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LoggedInvitationJson.hpp"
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

// `before`, the number and `after` appended as one text: the frame and
// the phase with the text around them were six appends of a few bytes.
template <std::size_t B, std::size_t A>
void appendFramed(std::string& out, const char (&before)[B], lang::Int value, const char (&after)[A]) {
  constexpr std::size_t kMaxDigits = 11;  // "-2147483648"
  char text[B - 1 + kMaxDigits + A - 1];
  std::memcpy(text, before, B - 1);
  char* at = std::to_chars(text + B - 1, text + B - 1 + kMaxDigits, value).ptr;
  std::memcpy(at, after, A - 1);
  // By pointer and length: an append of an iterator range goes through the
  // string's general replace, which cost more than the bytes it wrote.
  out.append(text, static_cast<std::size_t>(at + A - 1 - text));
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
    appendFramed(out, "{\"f\":", frame, ",\"k\":");
    // An invitation, which comes every second while the invitation system
    // polls, is written without the registry's walk, in the same text.
    if (!LoggedInvitationJson::append(out, logged)) registry::appendJsonText(entryWriter(), type, logged, out);
    appendFramed(out, ",\"p\":", phase, "}");
  } catch (...) {
    out.resize(kept);
    throw;
  }
}

LogPartStruct LogPartStructCodec::decode(std::string_view text) {
  return registry::TypedSerializer().fromJsonText<LogPartStruct>(entryType(), text);
}

}  // namespace vavuzav::context::reproduce
