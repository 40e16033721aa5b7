// Entries read back from a stored log are checked against what recording
// writes; a part and its stored form carry the same frame, phase and input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ReproduceHarness.hpp"
#include "vavuzav/context/reproduce/LogPartStructTools.hpp"

namespace {

using jp::tenu::kabo::reproduce::LogPart;
using jp::tenu::kabo::reproduce::ReproducePhase;
using vavuzav::context::reproduce::LogPartStruct;
using vavuzav::context::reproduce::LogPartStructTools;
using vavuzav::context::reproduce::ReproduceLogDefectKind;

// Takes the phase before the input, while the struct is filled in the order frame, input, phase.
LogPartStruct entry(lang::Int f, lang::Int p, jp::tenu::kabo::reproduce::LogwayKind k) { return {f, std::move(k), ReproducePhase{p}}; }
// An entrance of -1 is accepted by the check, so cases that leave it out test only their frame and
// phase; -2 is the first value refused.
LogPartStruct back(lang::Int f, lang::Int p, lang::Int entrance = -1) { return entry(f, p, vztest::instant(vztest::backButtonRecord(1, entrance))); }

TEST(StoredEntry, APartAndItsStoredFormCarryTheSameFramePhaseAndInput) {
  // The part's constructor takes the phase first and the frame second, so this is phase 1 at frame
  // 12, and the stored form must show f 12 and p 1.
  LogPart part(1, 12, vztest::ready(vztest::backButtonRecord(4, 2)), [] {}, [] { return true; });
  // An id other than -1 makes its loss visible: the stored form has no place for it, so the part
  // read back starts again at -1.
  part.setId(7);
  const LogPartStruct stored = LogPartStructTools::toStruct(part);
  EXPECT_EQ(stored.f, 12);
  EXPECT_EQ(stored.p.value, 1);
  EXPECT_EQ(stored.k, part.logway);
  const auto back = LogPartStructTools::toPart(stored);
  // Holds although the ids differ, 7 here and -1 there: sameness does not depend on the id.
  EXPECT_TRUE(back->isSame(part));
  EXPECT_EQ(back->frame, 12);
  EXPECT_EQ(back->id, -1);  // given again when it joins a record log
  // The two callbacks passed to the part are not in the stored form either, so both are empty
  // after reading back.
  EXPECT_FALSE(back->completeHandler);
  EXPECT_FALSE(back->isDispatcherAlive);
}

TEST(StoredEntry, EntriesRecordingNeverWritesAreRefusedWithTheReason) {
  const LogPartStruct start = entry(0, 0, vztest::snapshot());
  struct Case {
    const char* name;
    // None means that the entry opens the log.
    lang::Option<LogPartStruct> previous;
    LogPartStruct e;
    lang::Option<ReproduceLogDefectKind> kind;  // none: accepted
    // A piece of the expected detail text, not the whole of it; left empty for accepted entries,
    // where it is not looked at.
    std::string reason;
  };
  // Phase 1 is in-frame and phase 0 out-frame, and within a frame the in-frame input comes first.
  // So frame 4 phase 1 may be followed by frame 4 phase 0, but not the other way round, while
  // frame 5 phase 1 may follow frame 4 phase 0. Frames may be skipped, as from 4 to 6, but never
  // go back.
  const std::vector<Case> cases = {
      {"the start snapshot", lang::None, start, lang::None, ""},
      {"an input first", lang::None, back(2, 1), lang::None, ""},
      {"a snapshot at frame 3 first", lang::None, entry(3, 0, vztest::snapshot()), lang::Some(ReproduceLogDefectKind::OutOfOrder), "at frame 0"},
      {"a second snapshot", lang::Some(back(4, 0)), entry(4, 0, vztest::snapshot()), lang::Some(ReproduceLogDefectKind::OutOfOrder), "only ever opens"},
      {"a later frame", lang::Some(back(4, 0)), back(6, 1), lang::None, ""},
      {"in-frame after out-frame, next frame", lang::Some(back(4, 0)), back(5, 1), lang::None, ""},
      {"out-frame after in-frame, same frame", lang::Some(back(4, 1)), back(4, 0), lang::None, ""},
      {"the frame goes back", lang::Some(back(4, 0)), back(3, 0), lang::Some(ReproduceLogDefectKind::OutOfOrder), "comes after frame 4"},
      {"in-frame after out-frame, same frame", lang::Some(back(4, 0)), back(4, 1), lang::Some(ReproduceLogDefectKind::OutOfOrder), "after an out-frame one"},
      {"in-frame at frame 0", lang::Some(start), back(0, 1), lang::Some(ReproduceLogDefectKind::OutOfOrder), "no in-frame phase"},
      {"an unknown phase", lang::Some(start), back(1, 2), lang::Some(ReproduceLogDefectKind::Corrupt), "phase 2"},
      {"no phase", lang::Some(start), back(1, -1), lang::Some(ReproduceLogDefectKind::Corrupt), "phase -1"},
      {"a negative frame", lang::Some(start), back(-1, 0), lang::Some(ReproduceLogDefectKind::Corrupt), "negative"},
      {"a Ready inside a step", lang::Some(start), entry(2, 1, vztest::ready(vztest::backButtonRecord(1))), lang::Some(ReproduceLogDefectKind::Corrupt), "Ready"},
      {"an entrance below -1", lang::Some(start), back(1, 0, -2), lang::Some(ReproduceLogDefectKind::Corrupt), "entrance index -2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The 9 is the entry's position in the log as the caller counts it; the check does not work it
    // out but must hand it back in the defect.
    const auto got = LogPartStructTools::checkEntry(c.previous.getIf(), c.e, 9);
    // Must be an ASSERT: the lines below read both options, which is only valid when the two
    // agree. A mismatch ends the whole test, so later cases do not run.
    ASSERT_EQ(got.isSome(), c.kind.isSome());
    if (got.isNone()) continue;
    EXPECT_EQ(got.get().kind, c.kind.get());
    EXPECT_EQ(got.get().entry, 9);
    EXPECT_NE(got.get().detail.find(c.reason), std::string::npos) << got.get().detail;
  }
}

}  // namespace
