/*
 * Converts between the stored text of a record/replay log and the record log in memory. Reading
 * pulls checked lines from the reader, decodes each payload, checks it against the entry before it
 * and adds it as a part; writing encodes each part and appends it through the writer to a string
 * sink. Both directions work in log order and keep the entries before the first one that fails,
 * but reading reports the failure as a defect and writing as a warning.
 */
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"

#include <exception>
#include <utility>

#include "jp/tenu/kabo/core/config/GearNoteTag.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/LogPartStructTools.hpp"
#include "vavuzav/context/reproduce/ReproduceLogReader.hpp"
#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"
#include "vavuzav/context/reproduce/StringReproduceLogSink.hpp"

namespace vavuzav::context::reproduce {

// Only the second text is parsed; the first is the free label that toEntry puts there. A battle
// log gives an empty record log, not a null one, along with a header defect.
ReproduceLogParse ReproduceLogEntryTools::parse(const ReproduceLogEntry& entry) {
  if (const auto* log = entry.getIf<ReproduceLogEntry::ReproduceLog>()) return parseText(log->text1);
  return ReproduceLogParse{std::make_shared<jp::tenu::kabo::reproduce::RecordLog>(),
                           lang::Some(ReproduceLogDefect{ReproduceLogDefectKind::BadHeader, ReproduceLogDefect::kHeader,
                                                         "it is a battle log, which the battle's restore replays"})};
}

ReproduceLogParse ReproduceLogEntryTools::parseText(std::string_view text) {
  ReproduceLogParse out{std::make_shared<jp::tenu::kabo::reproduce::RecordLog>(), lang::None};
  ReproduceLogReader reader(text);
  lang::Option<LogPartStruct> previous;
  // next() gives nothing both at a proper end and at a defect, so the loop's end alone does not
  // tell which it was; reader.defect() is asked after it.
  while (auto line = reader.next()) {
    const lang::Int index = line.get().index;
    LogPartStruct entry;
    try {
      // The payload is a view into the log's text: what follows it there
      // is the parser's padding, but for the last line or so.
      const std::string_view payload = line.get().payload;
      // The second argument counts the bytes from the payload's start to the end of the whole
      // text, the payload included: a payload starting at byte 35 of a 100-byte text gives 65.
      entry = LogPartStructCodec::decode(payload,
                                         text.size() - static_cast<std::size_t>(payload.data() - text.data()));
    } catch (const std::exception& e) {
      out.defect = lang::Some(ReproduceLogDefect{ReproduceLogDefectKind::Corrupt, index,
                                                 std::string("its content does not read as an entry: ") + e.what()});
      return out;
    }
    // `previous` is empty for the first entry, so the check then gets a null pointer. A refused
    // entry is not added to the log.
    if (auto problem = LogPartStructTools::checkEntry(previous.getIf(), entry, index)) {
      out.defect = problem;
      return out;
    }
    out.log->add(LogPartStructTools::toPart(entry));
    // The entry is moved from only after toPart has read it.
    previous = lang::Some(std::move(entry));
  }
  out.defect = reader.defect();
  return out;
}

std::string ReproduceLogEntryTools::toText(const jp::tenu::kabo::reproduce::RecordLog& log) {
  auto sink = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter writer(sink);
  writer.begin();
  auto warn = [](const std::string& text) {
    jp::tenu::util::Note note({jp::tenu::kabo::core::config::GearNoteTag::Reproduce});
    note.warning(text);
  };
  for (const auto& part : *log.list) {
    std::string payload;
    try {
      payload = LogPartStructCodec::encode(LogPartStructTools::toStruct(*part));
    } catch (const std::exception& e) {
      // As when recording: an opening snapshot that cannot be written is
      // left out (a replay opens from its own start snapshot).
      if (part->logway.kind() == jp::tenu::kabo::reproduce::Logway::Kind::Snapshot) {
        // append is not reached for the snapshot left out, so it uses up no index and leaves no
        // gap in the numbering, which the reader would reject.
        warn(std::string("The stored record/replay log leaves out its opening snapshot, which cannot be written: ") +
             e.what());
        continue;
      }
      warn("The stored record/replay log ends before entry " + lang::intToText(writer.entryCount()) +
           ", which cannot be written: " + e.what());
      break;
    }
    // A refused append ends the text for every kind of part, an opening snapshot included; only a
    // failed encoding lets a snapshot be skipped.
    try {
      writer.append(payload);
    } catch (const std::exception& e) {
      warn("The stored record/replay log ends before entry " + lang::intToText(writer.entryCount()) +
           ", which cannot be written: " + e.what());
      break;
    }
  }
  return sink->text();
}

ReproduceLogEntry ReproduceLogEntryTools::toEntry(std::string label, const jp::tenu::kabo::reproduce::RecordLog& log) {
  return ReproduceLogEntry::ReproduceLog{std::move(label), toText(log)};
}

}  // namespace vavuzav::context::reproduce
