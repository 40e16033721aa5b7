#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LoggedInvitationJson.hpp"
#include "vavuzav/registry/JsonAppend.hpp"
#include "vavuzav/registry/JsonTextWriter.hpp"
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

// The entry is a record of three fields, written in the order of their
// names: {"f":frame,"k":logged,"p":phase}, the logged input written in
// place (without making the entry, which copied the input only to write
// it). `text` is the string `w` writes in, which the registry's walk of the
// logged input writes in too.
static_assert(LogPartStruct::kFieldNames == std::array<std::string_view, 3>{"f", "k", "p"});
void writeEntry(registry::JsonTextWriter& w, std::string& text, lang::Int frame,
                const jp::tenu::kabo::reproduce::LogwayKind& logged, lang::Int phase) {
  const registry::TypeDescriptor& type = loggedType();
  // An invitation, which comes every second while the invitation system
  // polls, is written whole at once when its texts are plain.
  if (LoggedInvitationJson::writeEntry(w, frame, logged, phase)) return;
  w.beginObject();
  w.memberKey("f");
  w.integer(frame);
  w.memberKey("k");
  // An invitation with texts to escape is written without the registry's
  // walk too, in the same text.
  if (!LoggedInvitationJson::write(w, logged)) {
    w.resumeAt(registry::writeJsonTextInRoom(entryWriter(), type, logged, text, w.end()));
  }
  w.memberKey("p");
  w.integer(phase);
  w.endObject();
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
  const std::size_t kept = out.size();
  try {
    registry::JsonTextWriter w(out);
    writeEntry(w, out, frame, logged, phase);
    w.finish();
  } catch (...) {
    out.resize(kept);
    throw;
  }
}

std::string_view LogPartStructCodec::encodeInRoom(std::string& room, lang::Int frame,
                                                  const jp::tenu::kabo::reproduce::LogwayKind& logged,
                                                  lang::Int phase) {
  registry::JsonTextWriter w(room, 0, {});
  writeEntry(w, room, frame, logged, phase);
  return std::string_view(room.data(), w.finishInRoom());
}

LogPartStruct LogPartStructCodec::decode(std::string_view text) { return decode(text, text.size()); }

LogPartStruct LogPartStructCodec::decode(std::string_view text, std::size_t readable) {
  // One reader a thread, kept: its parser's buffers then serve every line
  // of a log, where a reader made per line allocated them for each.
  thread_local const registry::TypedSerializer reader;
  return reader.fromJsonText<LogPartStruct>(entryType(), text, readable);
}

}  // namespace vavuzav::context::reproduce
