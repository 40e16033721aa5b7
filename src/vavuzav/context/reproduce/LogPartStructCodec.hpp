#pragma once
// One stored log entry as text and back, through the type registry's
// serializer: the payload of one line of a stored log (ReproduceLogFormat).
// Text fields the schema marks secret are written empty, so credentials
// never reach a stored log.
#include <cstddef>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogwayKindFwd.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/reproduce/LogPartStructFwd.hpp"

namespace vavuzav::context::reproduce {

struct LogPartStructCodec {
  // Text without line breaks. Fails (with the serializer's error) for a
  // value that cannot be written, such as one of a type not yet described.
  static std::string encode(const LogPartStruct& entry);
  // The same text for the entry of these parts, written without making the
  // entry: recording every input copied the logged input only to write it.
  static std::string encode(lang::Int frame, const jp::tenu::kabo::reproduce::LogwayKind& logged,
                            lang::Int phase);
  // That text appended to `out`, in its room (a recorder keeps one string
  // for every input it writes); on a failure `out` is left as it was.
  static void appendEncoded(std::string& out, lang::Int frame, const jp::tenu::kabo::reproduce::LogwayKind& logged,
                            lang::Int phase);
  // The same text written at the start of `room`, over its bytes, which
  // are room kept for the next entry: the room is grown as a text needs and
  // never cut back, so that a recorder writing one entry after another
  // clears nothing (a string's resize fills every byte it adds). The text
  // is the view returned, valid until the room is written again; on a
  // failure the room's bytes are unspecified.
  static std::string_view encodeInRoom(std::string& room, lang::Int frame,
                                       const jp::tenu::kabo::reproduce::LogwayKind& logged, lang::Int phase);
  // Fails with a text that says what is wrong when the text is not an
  // entry; the serializer bounds the nesting and sizes it accepts.
  static LogPartStruct decode(std::string_view text);
  // The same for a text followed in the caller's memory by more bytes:
  // `readable` bytes from text.data() may be read (a line of a whole log,
  // the lines after it), so that the parser need not copy the text.
  static LogPartStruct decode(std::string_view text, std::size_t readable);
  // Looks the entry's and the logged input's types up in the type
  // registry; once, at start-up (the codec also looks them up on first use
  // in a program that skips start-up).
  static void initStatic();
};

}  // namespace vavuzav::context::reproduce
