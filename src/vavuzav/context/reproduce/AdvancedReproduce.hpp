#pragma once
// The record/replay controller the composition root builds, with the
// configuration's recording switch. During a replay it still executes the
// live developer commands (LogwayTools::liveDuringReplay).
//
// Recording on: every recorded part is also written, as it is recorded, to
// the stored form of the current log (one appended line, nothing
// rewritten), kept in memory and, when a sink is given, in that sink too (a
// file, so that a crash keeps the log). Recording off: nothing is encoded
// while playing; the stored form is made when it is asked for.
//
// getDataString gives the current log in stored form, for error reports;
// a ReproduceLogEntry made from it replays the run. A part that cannot be
// written (a value of a type not yet described, an entry too long) ends the
// stored form before it, with a warning: what is stored is always a sound
// log, never one with a gap. The one exception is the snapshot a log opens
// with: a replay opens from its own start snapshot, so a snapshot that
// cannot be written is left out (with a warning) and the inputs after it
// are stored.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/Reproduce.hpp"
#include "vavuzav/context/reproduce/ReproduceLogSink.hpp"
#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"
#include "vavuzav/context/reproduce/StringReproduceLogSink.hpp"

namespace vavuzav::context::reproduce {

class AdvancedReproduce : public jp::tenu::kabo::reproduce::Reproduce {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.reproduce.AdvancedReproduce";

  explicit AdvancedReproduce(bool reproduceRecord, std::shared_ptr<ReproduceLogSink> storedLog = nullptr);

  bool reproduceRecord() const noexcept { return reproduceRecord_; }
  // The current record log in stored form.
  std::string getDataString() const;
  std::string toString() const override { return "[AdvancedReproduce " + Reproduce::toString() + "]"; }

 protected:
  void recordStarted() override;
  void partRecorded(const jp::tenu::kabo::reproduce::LogPart& part) override;

 private:
  bool reproduceRecord_;
  std::shared_ptr<StringReproduceLogSink> text_ = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter textWriter_{text_};
  std::unique_ptr<ReproduceLogWriter> storedWriter_;
  // Set when an entry could not be written (to memory, to the sink): that
  // stored form ends there until the next log begins.
  bool textEnded_ = false;
  bool storedEnded_ = false;
  // The room the part being written is written in (LogPartStructCodec::
  // encodeInRoom), kept for the next one up to this size.
  static constexpr std::size_t kKeptPayloadBytes = std::size_t{64} << 10;
  std::string payloadRoom_;
};

}  // namespace vavuzav::context::reproduce
