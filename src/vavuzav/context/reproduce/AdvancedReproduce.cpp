#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/LogwayToolsDecl.hpp"
#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"

namespace vavuzav::context::reproduce {

AdvancedReproduce::AdvancedReproduce(bool reproduceRecord, std::shared_ptr<ReproduceLogSink> storedLog)
    : reproduceRecord_(reproduceRecord) {
  setLiveDuringReplay(&LogwayTools::liveDuringReplay);
  if (storedLog) storedWriter_ = std::make_unique<ReproduceLogWriter>(std::move(storedLog));
}

void AdvancedReproduce::recordStarted() {
  if (!reproduceRecord_) return;
  textEnded_ = false;
  textWriter_.begin();
  if (!storedWriter_) return;
  storedEnded_ = false;
  try {
    storedWriter_->begin();
  } catch (const std::exception& e) {
    storedEnded_ = true;
    note().warning(std::string("The record/replay log cannot be stored: ") + e.what());
  }
}

void AdvancedReproduce::partRecorded(const jp::tenu::kabo::reproduce::LogPart& part) {
  if (!reproduceRecord_ || (textEnded_ && (!storedWriter_ || storedEnded_))) return;
  // Recording must not stop the game: a part that cannot be stored ends
  // the stored form instead.
  auto ended = [&](const std::exception& e) {
    note().warning("The stored record/replay log ends before entry " + lang::intToText(part.id) +
                   ", which cannot be written: " + e.what() + " " + part.toString());
  };
  // One room for every part: written over it, it allocates and clears
  // nothing once it has grown to an input's size. A snapshot's room is
  // given back after it is written.
  struct Release {
    std::string& room;
    ~Release() {
      if (room.capacity() > kKeptPayloadBytes) std::string().swap(room);
    }
  } release{payloadRoom_};
  std::string_view payload;
  try {
    payload = LogPartStructCodec::encodeInRoom(payloadRoom_, part.frame, LogwayTools::kindOf(part.logway), part.phase);
  } catch (const std::exception& e) {
    // A log opens with its start snapshot, and a replay opens from a start
    // snapshot of its own: a snapshot that cannot be written is left out,
    // and the inputs after it are still stored.
    if (part.logway.kind() == jp::tenu::kabo::reproduce::Logway::Kind::Snapshot) {
      note().warning(std::string("The stored record/replay log leaves out its opening snapshot, which cannot be "
                                 "written (a replay of it opens from its own start snapshot): ") +
                     e.what());
      return;
    }
    textEnded_ = storedEnded_ = true;
    ended(e);
    return;
  }
  // Checked and summed once for both stored forms; what one refuses, the
  // other refuses too. The payload is the codec's JSON text.
  std::uint32_t checksum = 0;
  try {
    checksum = ReproduceLogFormat::checkedChecksumOfJson(
        textEnded_ ? storedWriter_->entryCount() : textWriter_.entryCount(), payload);
  } catch (const std::exception& e) {
    if (!textEnded_) {
      textEnded_ = true;
      ended(e);
    }
    if (storedWriter_ && !storedEnded_) {
      storedEnded_ = true;
      ended(e);
    }
    return;
  }
  if (!textEnded_) {
    try {
      textWriter_.append(payload, checksum);
    } catch (const std::exception& e) {
      textEnded_ = true;
      ended(e);
    }
  }
  if (storedWriter_ && !storedEnded_) {
    try {
      storedWriter_->append(payload, checksum);
    } catch (const std::exception& e) {
      storedEnded_ = true;
      ended(e);
    }
  }
}

std::string AdvancedReproduce::getDataString() const {
  if (reproduceRecord_) return text_->text();
  const auto log = getRecordLog();
  return log ? ReproduceLogEntryTools::toText(*log) : std::string();
}

}  // namespace vavuzav::context::reproduce
