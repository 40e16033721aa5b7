#pragma once
// The stored form of a record/replay log: UTF-8 text, one entry a line, so
// that a log streams, grows by appending one line per entry and survives a
// cut tail (a last line without its line feed is an entry cut short).
//
//   vavuzav-reproduce-log 1                   header: format name, version
//   0 9f3a06c1 {"f":0,"k":[2,{...}],"p":0}    entry: index, checksum, payload
//   1 07b2e4d8 {"f":0,"k":[1,{...}],"p":0}
//
// index: decimal, from 0, one more on every line; checksum: CRC-32 of the
// payload bytes, eight lowercase hexadecimal digits; payload: the entry as
// the type registry's serializer writes it, without line breaks. Lines end
// with "\n" ("\r\n" is read too, for logs that passed through a mail or a
// text editor). What a payload holds is the business of the layer above.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::context::reproduce {

struct ReproduceLogFormat {
  static constexpr std::string_view kName = "vavuzav-reproduce-log";
  static constexpr lang::Int kVersion = 1;
  // The first line, without its line feed.
  static constexpr std::string_view kHeader = "vavuzav-reproduce-log 1";
  // The longest payload written or read: a snapshot holds the whole logic
  // state, save data included, but nothing near this.
  static constexpr std::size_t kMaxPayloadBytes = std::size_t{64} << 20;
  // The most entries one log holds (index digits are bounded by it).
  static constexpr lang::Int kMaxEntries = 99'999'999;
  // Writing refuses a payload it cannot store (a line break in it, or too
  // long) with this code.
  static constexpr lang::Int kUnstorableCode = 6004;

  // The header line with its line feed.
  static std::string headerLine();
  // One entry line with its line feed. TenuError kUnstorableCode when the
  // payload is empty, holds a line break or exceeds kMaxPayloadBytes, or the
  // index is outside 0..kMaxEntries-1.
  static std::string entryLine(lang::Int index, std::string_view payload);
  // Room for an entry line's head: the index, the checksum and their spaces.
  static constexpr std::size_t kMaxHeadBytes = 24;
  // The head of the payload's entry line ("index checksum "), written into
  // `room`; what the line holds after it is the payload and its line feed.
  // Refuses what entryLine refuses, with the same errors.
  static std::string_view entryHead(lang::Int index, std::string_view payload, char (&room)[kMaxHeadBytes]);
  // What entryHead checks of the payload, and its checksum: a payload
  // written to several logs is scanned and summed once. Refuses what
  // entryLine refuses of a payload, naming it entry `index`.
  static std::uint32_t checkedChecksum(lang::Int index, std::string_view payload);
  // checkedChecksum of a payload that is JSON text as the type registry's
  // serializer writes it, which holds no line break (it escapes every
  // control byte of a text, and nothing else it writes has one): it is not
  // scanned for one, the longest part of checking a recorded input.
  static std::uint32_t checkedChecksumOfJson(lang::Int index, std::string_view payload);
  // entryHead of a payload whose checkedChecksum is `checksum`; refuses an
  // index entryLine refuses.
  static std::string_view entryHead(lang::Int index, std::uint32_t checksum, char (&room)[kMaxHeadBytes]);
  static std::uint32_t checksum(std::string_view payload);
};

}  // namespace vavuzav::context::reproduce
