/*
 * Splits each log or debug text into pieces and hands each piece first to one replaceable debug
 * output, stderr by default, then to the dispatcher's listeners.
 */
#include "vavuzav/context/Trace.hpp"

#include <cstdio>
#include <utility>

#include "jp/tenu/util/Note.hpp"
#include "vavuzav/context/TraceLines.hpp"

namespace vavuzav::context {

namespace {

// Built on the first call, so a trace made during another file's static initialisation still finds
// a working output.
Trace::DebugOutput& debugOutput() {
  static Trace::DebugOutput output = [](const std::string& piece) { std::fprintf(stderr, "%s\n", piece.c_str()); };
  return output;
}

}  // namespace

jp::tenu::kabo::core::handler::GenericGearDispatcher<const std::string&>& Trace::dispatcher() {
  static jp::tenu::kabo::core::handler::GenericGearDispatcher<const std::string&> listeners;
  return listeners;
}

// The call is made only for its side effect: it constructs the static dispatcher now instead of at
// the first trace.
void Trace::init() { (void)dispatcher(); }

void Trace::setupForNote() { jp::tenu::util::Note::setDisplayFunction(&Trace::defaultLog, &Trace::defaultDebug); }

void Trace::defaultLog(const std::string& value, const lang::SourcePos& pos) {
  splitTrace(jp::tenu::util::Note::logLine(value, pos));
}

void Trace::defaultDebug(const std::string& value, const lang::SourcePos& pos) {
  splitTrace(jp::tenu::util::Note::debugLine(value, pos));
}

void Trace::splitTrace(std::string_view text) {
  for (const auto& piece : splitTraceLines(text)) {
    // An empty output mutes this step alone; the listeners below still get the piece.
    if (debugOutput()) debugOutput()(piece);
    dispatcher().execute(piece);
  }
}

// Replaces the previous output for all later pieces, without chaining to it.
void Trace::setDebugOutput(DebugOutput output) { debugOutput() = std::move(output); }

}  // namespace vavuzav::context
