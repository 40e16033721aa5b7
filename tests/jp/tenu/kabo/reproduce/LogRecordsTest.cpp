// Log parts, the record log and the replay log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "jp/tenu/kabo/reproduce/ReplayLog.hpp"
#include "support/ReproduceHarness.hpp"

namespace {

using jp::tenu::kabo::reproduce::LogPart;
using jp::tenu::kabo::reproduce::LogPartPtr;
using jp::tenu::kabo::reproduce::Logway;
using jp::tenu::kabo::reproduce::RecordLog;
using jp::tenu::kabo::reproduce::ReplayLog;

// The id is not given here; it reads -1 until setId or RecordLog's add assigns one.
LogPartPtr part(lang::Int phase, lang::Int frame, Logway k) { return std::make_shared<LogPart>(phase, frame, std::move(k)); }

TEST(LogPart, SameMeansPhaseKindAndRecordButNotFrame) {
  using vztest::backButtonRecord;
  struct Case {
    const char* name;
    LogPartPtr a, b;
    bool same;
  };
  // Rows differ in one respect at a time. Frames 3 and 9 still count as the same, while another
  // phase, command value, entrance or kind does not.
  const std::vector<Case> cases = {
      {"ready, other frame", part(0, 3, vztest::ready(backButtonRecord(1))), part(0, 9, vztest::ready(backButtonRecord(1))), true},
      {"ready, other phase", part(0, 3, vztest::ready(backButtonRecord(1))), part(1, 3, vztest::ready(backButtonRecord(1))), false},
      {"ready, other command", part(0, 3, vztest::ready(backButtonRecord(1))), part(0, 3, vztest::ready(backButtonRecord(0))), false},
      {"ready, other entrance", part(0, 3, vztest::ready(backButtonRecord(1, 2))), part(0, 3, vztest::ready(backButtonRecord(1, 3))), false},
      {"instant against ready", part(0, 3, vztest::instant(backButtonRecord(1))), part(0, 3, vztest::ready(backButtonRecord(1))), false},
      {"instant, equal", part(1, 3, vztest::instant(backButtonRecord(1))), part(1, 4, vztest::instant(backButtonRecord(1))), true},
      {"snapshots of other states", part(0, 0, vztest::snapshot()), part(0, 0, vztest::snapshot()), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a->isSame(*c.b), c.same) << c.name;
    // Compared in both directions, since the answer must not depend on which part is asked.
    EXPECT_EQ(c.b->isSame(*c.a), c.same) << c.name;
  }
}

TEST(LogPart, TextFormNamesFrameInputPhaseAndId) {
  // Phase 1 prints as InFrame and phase 0 as OutFrame. The record was made without an entrance,
  // which shows as index: -1.
  auto p = part(1, 5, vztest::instant(vztest::backButtonRecord(0)));
  EXPECT_EQ(p->toString(),
            "[LogPart 5 logway=Instant([SectionCommandRecord index: -1, command: BackButton(0)]) phase=InFrame id=-1]");
  auto s = part(0, 0, vztest::snapshot());
  s->setId(0);
  EXPECT_EQ(s->toString(), "[LogPart 0 logway=Snapshot(Blank) phase=OutFrame id=0]");
  // A phase number outside the known ones gives an empty name, not an error.
  EXPECT_EQ(part(7, 0, vztest::snapshot())->toString(), "[LogPart 0 logway=Snapshot(Blank) phase= id=-1]");
}

TEST(RecordLog, IdsArePositionsAndAReplayLogSharesTheListWithAFixedLength) {
  RecordLog log;
  std::vector<LogPartPtr> parts;
  for (int i = 0; i < 10; ++i) {
    // i / 3 gives the frames 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, so several parts share a frame and the
    // ids 0 to 9 can come only from the position in the list.
    parts.push_back(part(0, i / 3, vztest::instant(vztest::backButtonRecord(i))));
    log.add(parts.back());
  }
  EXPECT_EQ(parts.front()->id, 0);
  EXPECT_EQ(parts.back()->id, 9);
  EXPECT_EQ(log.getLength(), 10);

  auto replay = log.convertReplay();
  EXPECT_EQ(replay->list, log.list);  // the same list, not a copy
  // The shared list now holds 11 parts, but the replay took its length, 10, when it was converted
  // and stops there.
  log.add(part(0, 4, vztest::instant(vztest::backButtonRecord(99))));
  EXPECT_EQ(replay->length, 10);
  std::vector<lang::Int> read;
  while (replay->hasNext()) read.push_back(replay->next()->id);
  EXPECT_EQ(read, (std::vector<lang::Int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));  // not the part added later
  // Reading past the end returns null and does not raise.
  EXPECT_EQ(replay->next(), nullptr);
}

TEST(ReplayLog, NextPartFrameFollowsThePositionAndKeepsItsLastValueAtTheEnd) {
  auto list = std::make_shared<ReplayLog::List>();
  ReplayLog empty(list);
  EXPECT_FALSE(empty.hasNext());
  EXPECT_EQ(empty.nextPartFrame, 0);

  for (lang::Int f : {0, 0, 4, 7}) list->push_back(part(0, f, vztest::snapshot()));
  ReplayLog log(list);
  std::vector<lang::Int> frames;
  while (log.hasNext()) {
    // Read before next(): the value belongs to the part about to be handed out, for example 4
    // while the position is 2.
    frames.push_back(log.nextPartFrame);
    log.next();
  }
  EXPECT_EQ(frames, (std::vector<lang::Int>{0, 0, 4, 7}));
  // No part is left to supply a frame, so the last one, 7, stays.
  EXPECT_EQ(log.nextPartFrame, 7);

  log.setPosition(2);
  EXPECT_EQ(log.nextPartFrame, 4);
  log.setPosition(40);  // past the end
  EXPECT_FALSE(log.hasNext());
  // The position before was 2, whose part has frame 4; a jump past the end leaves that value as it
  // was.
  EXPECT_EQ(log.nextPartFrame, 4);
  log.setPosition(-3);  // counts as the start
  EXPECT_TRUE(log.hasNext());
  EXPECT_EQ(log.nextPartFrame, 0);
}

}  // namespace
