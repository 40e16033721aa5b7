// The replay check: the inputs a replay delivered against those of the
// stored log it replayed, by frame, phase and stored form; the first
// difference named; a stored log read up to its defect.
#include "vavuzav/mainrun/ReplayCheck.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ReproduceHarness.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"
#include "vavuzav/context/reproduce/StringReproduceLogSink.hpp"

namespace {

using vavuzav::context::reproduce::LogPartStruct;
using vavuzav::context::reproduce::LogPartStructCodec;
using vavuzav::context::reproduce::ReproduceLogDefectKind;
using vavuzav::context::reproduce::ReproduceLogWriter;
using vavuzav::context::reproduce::StringReproduceLogSink;
using vavuzav::mainrun::ReplayCheck;

// The phase defaults to 0, which the check prints as OutFrame; phase 1 is printed as InFrame. The
// frame, the phase and the button value can thus each be varied alone.
LogPartStruct back(lang::Int frame, lang::Int value, lang::Int phase = 0) {
  return {frame, vztest::instant(vztest::backButtonRecord(value)), jp::tenu::kabo::reproduce::ReproducePhase{phase}};
}
LogPartStruct logicReady(lang::Int frame) {
  return {frame, vztest::ready(vztest::logicReadyRecord()), jp::tenu::kabo::reproduce::ReproducePhase{0}};
}

// Builds a log in memory through the real writer and codec, so the text has the same entry
// numbering and checksums as a written log. The sink is shared with the writer because its text is
// read back here after the last append; begin() has to come before the first entry.
std::string stored(const std::vector<LogPartStruct>& entries) {
  auto sink = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter writer(sink);
  writer.begin();
  for (const auto& e : entries) writer.append(LogPartStructCodec::encode(e));
  return sink->text();
}

TEST(ReplayCheck, TheFirstDifferenceIsNamedByFramePhaseAndInput) {
  // Two inputs share logic frame 30, so a frame number alone does not identify an input. The
  // expected texts therefore also give its position, counted from 0: back(30, 1) is input 2.
  const std::vector<LogPartStruct> run{logicReady(0), back(30, 0), back(30, 1), back(31, 0, 1), back(90, 0)};
  // Each row changes the run in one respect and gives the start of the expected report. In "a
  // later frame" inputs 0 and 1 agree and input 2 moves from frame 30 to 40, so the report is
  // headed by the recorded frame, 30. When the recorded side has run out, as in "more", the
  // heading takes the replayed frame, 95.
  const struct {
    const char* name;
    std::vector<LogPartStruct> replayed;
    const char* text;
  } cases[] = {
      {"the same", run, "identical: 5 inputs delivered at their recorded frames and phases"},
      {"a later frame", {logicReady(0), back(30, 0), back(40, 1), back(41, 0, 1), back(90, 0)},
       "first difference at logic frame 30, input 2: recorded logic frame 30 OutFrame "
       "Instant([SectionCommandRecord index: -1, command: BackButton(1)]); replayed logic frame 40 OutFrame "
       "Instant([SectionCommandRecord index: -1, command: BackButton(1)])"},
      {"another phase", {logicReady(0), back(30, 0), back(30, 1), back(31, 0, 0), back(90, 0)},
       "first difference at logic frame 31, input 3: recorded logic frame 31 InFrame"},
      {"another value", {logicReady(0), back(30, 1), back(30, 1), back(31, 0, 1), back(90, 0)},
       "first difference at logic frame 30, input 1: recorded logic frame 30 OutFrame "
       "Instant([SectionCommandRecord index: -1, command: BackButton(0)]); replayed logic frame 30 OutFrame "
       "Instant([SectionCommandRecord index: -1, command: BackButton(1)])"},
      {"a Ready input missing", {back(30, 0), back(30, 1), back(31, 0, 1), back(90, 0)},
       "first difference at logic frame 0, input 0: recorded logic frame 0 OutFrame Ready("},
      {"fewer", {logicReady(0), back(30, 0), back(30, 1)},
       "first difference at logic frame 31, input 3: recorded logic frame 31 InFrame "
       "Instant([SectionCommandRecord index: -1, command: BackButton(0)]); replayed nothing more"},
      {"more", {logicReady(0), back(30, 0), back(30, 1), back(31, 0, 1), back(90, 0), back(95, 4)},
       "first difference at logic frame 95, input 5: recorded nothing more; replayed logic frame 95 OutFrame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto check = ReplayCheck::compare(stored(run), stored(c.replayed));
    // rfind with position 0 can match only at the very start, which makes this a prefix test. Rows
    // may therefore stop early, as the Ready row does before the long text of its record.
    EXPECT_EQ(check.toString().rfind(c.text, 0), 0u) << check.toString();
    // The row's name decides the expected verdict, so renaming "the same" would turn this
    // expectation round.
    EXPECT_EQ(check.identical(), std::string(c.name) == "the same");
    // Both counts cover the whole log, even when the first difference is found at input 0.
    EXPECT_EQ(check.recordedInputs, 5);
    EXPECT_EQ(check.replayedInputs, static_cast<lang::Int>(c.replayed.size()));
    EXPECT_TRUE(check.defect.isNone());
  }
}

TEST(ReplayCheck, ACutOrDamagedLogIsComparedUpToItsDefect) {
  // Four inputs in the full log, of which the prefix holds entries 0 and 1. Entry 2 is the one
  // that gets cut or damaged below.
  const std::vector<LogPartStruct> run{logicReady(0), back(30, 0), back(30, 1), back(90, 0)};
  const std::string whole = stored(run);
  const std::string prefix = stored({logicReady(0), back(30, 0)});
  std::string damaged = whole;
  // The checksum of entry 2 no longer matches its payload.
  const auto entry2 = damaged.find("\n2 ");
  // Both rows compute from this offset, so a failed search must end the test: npos + 8 would wrap
  // round to a small length and cut the log in the wrong place.
  ASSERT_NE(entry2, std::string::npos);
  // The search starts at entry 2 because entry 1 holds a BackButton as well. One letter is
  // replaced by another, so the payload keeps its length and just its content disagrees with the
  // checksum.
  damaged[damaged.find("BackButton", entry2) + 1] = 'x';
  const struct {
    const char* name;
    // For the cut row, entry2 is the offset of the line break before the entry. Keeping 8
    // characters from there leaves the break, the number, the space and five more characters, so
    // the entry has begun but is not complete.
    std::string recorded;
    ReproduceLogDefectKind kind;
    lang::Int entry;
  } cases[] = {
      {"cut inside entry 2", whole.substr(0, entry2 + 8), ReproduceLogDefectKind::Truncated, 2},
      {"entry 2 damaged", damaged, ReproduceLogDefectKind::Corrupt, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The replay delivered just what can still be read of the recorded log, which is the case that
    // has to count as identical.
    const auto check = ReplayCheck::compare(c.recorded, prefix);
    ASSERT_TRUE(check.defect.isSome());
    EXPECT_EQ(check.defect.get().kind, c.kind);
    EXPECT_EQ(check.defect.get().entry, c.entry);
    // Entries 0 and 1 are counted; the defective entry and the intact one after it are not.
    EXPECT_EQ(check.recordedInputs, 2);
    EXPECT_TRUE(check.identical()) << check.toString();
    // A replay that went on past the defect is a difference.
    EXPECT_FALSE(ReplayCheck::compare(c.recorded, whole).identical());
  }
}

}  // namespace
