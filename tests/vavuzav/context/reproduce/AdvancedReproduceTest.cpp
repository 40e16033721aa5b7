// The composition root's controller: the stored form of the current log,
// kept as the run goes or made when asked for, and never holding a gap
// (an opening snapshot that cannot be written is left out, not a gap).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/NoteCapture.hpp"
#include "support/ReproduceHarness.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"
#include "vavuzav/context/reproduce/StringReproduceLogSink.hpp"

namespace {

using vavuzav::context::reproduce::AdvancedReproduce;
using vavuzav::context::reproduce::LogicStatus;
using vavuzav::context::reproduce::SnapshotImpl;
using vavuzav::context::reproduce::SnapshotKind;
using vavuzav::context::reproduce::ReproduceLogEntryTools;
using vavuzav::context::reproduce::StringReproduceLogSink;

void play(vztest::ReproduceHarness& h) {
  h.asyncUpdate = [&] {
    if (h.displayedFrame % 3 == 0) h.r().notifyLog(vztest::instant(vztest::backButtonRecord(h.displayedFrame)));
  };
  h.earlyUpdate = [&] {
    if (h.r().frame() % 5 == 0) h.r().notifyLog(vztest::instant(vztest::backButtonRecord(-h.r().frame(), 1)));
  };
  h.startWithoutSnapshot();
  h.frames(12);
}

TEST(AdvancedReproduce, TheStoredFormIsTheSameWhetherKeptAsTheRunGoesOrMadeWhenAskedFor) {
  auto on = std::make_shared<AdvancedReproduce>(true);
  auto off = std::make_shared<AdvancedReproduce>(false);
  vztest::ReproduceHarness a(on), b(off);
  play(a);
  play(b);
  ASSERT_GT(on->getRecordLog()->getLength(), 5);
  EXPECT_EQ(on->getDataString(), off->getDataString());
  EXPECT_EQ(on->getDataString(), ReproduceLogEntryTools::toText(*on->getRecordLog()));
  const auto parsed = ReproduceLogEntryTools::parseText(on->getDataString());
  EXPECT_TRUE(parsed.defect.isNone());
  EXPECT_EQ(parsed.log->getLength(), on->getRecordLog()->getLength());

  // A new log (a snapshot applied) starts the stored form anew.
  on->clear();
  on->notifyLog(vztest::instant(vztest::backButtonRecord(5)));
  EXPECT_EQ(ReproduceLogEntryTools::parseText(on->getDataString()).log->getLength(), 1);
}

// Recording takes the codec's JSON text as one line without looking for a
// line break in it: every control byte of a text is written escaped, and
// the stored form holds the input whole on its own line.
TEST(AdvancedReproduce, AnInputWithEveryControlByteIsStoredOnOneLine) {
  auto sink = std::make_shared<StringReproduceLogSink>();
  auto on = std::make_shared<AdvancedReproduce>(true, sink);
  auto off = std::make_shared<AdvancedReproduce>(false);
  vztest::ReproduceHarness a(on), b(off);
  std::string note = "line\nfeed\r\nend";
  for (char c = 1; c < 0x20; ++c) note += c;
  const auto input = vztest::instant(vavuzav::context::SectionCommandRecord{
      vavuzav::context::SectionCommand::Attention{vavuzav::context::attention::AttentionInput::Note{note}},
      vavuzav::context::HookDispatcherIndex{-1}});
  for (auto* h : {&a, &b}) {
    h->startWithoutSnapshot();
    h->frames(1);
    h->r().notifyLog(input);
  }
  EXPECT_EQ(on->getDataString(), off->getDataString());
  EXPECT_EQ(sink->text(), on->getDataString());
  const std::string text = on->getDataString();
  std::size_t lines = 0;
  for (char c : text) {
    EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);
    lines += c == '\n';
  }
  EXPECT_EQ(lines, 2u);  // the header and the input
  const auto parsed = ReproduceLogEntryTools::parseText(text);
  EXPECT_TRUE(parsed.defect.isNone());
  ASSERT_EQ(parsed.log->getLength(), 1);
  EXPECT_EQ(vztest::text(parsed.log->list->at(0)->logway), vztest::text(input));
}

TEST(AdvancedReproduce, APartThatCannotBeStoredEndsTheStoredFormButNotTheRun) {
  vztest::NoteCapture capture;
  auto sink = std::make_shared<StringReproduceLogSink>();
  auto reproduce = std::make_shared<AdvancedReproduce>(true, sink);
  vztest::ReproduceHarness h(reproduce);
  h.startWithoutSnapshot();
  h.frames(2);
  reproduce->notifyLog(vztest::instant(vztest::backButtonRecord(1)));
  // A note that is not UTF-8 cannot be written as JSON text.
  reproduce->notifyLog(vztest::instant(vavuzav::context::SectionCommandRecord{
      vavuzav::context::SectionCommand::Attention{vavuzav::context::attention::AttentionInput::Note{"\xff"}},
      vavuzav::context::HookDispatcherIndex{-1}}));
  reproduce->notifyLog(vztest::instant(vztest::backButtonRecord(2)));
  EXPECT_EQ(h.deliveries.size(), 3u);  // every input still reached the logic
  EXPECT_EQ(reproduce->getRecordLog()->getLength(), 3);

  const auto parsed = ReproduceLogEntryTools::parseText(reproduce->getDataString());
  EXPECT_TRUE(parsed.defect.isNone());  // a shorter log, never one with a gap
  EXPECT_EQ(parsed.log->getLength(), 1);
  EXPECT_EQ(sink->text(), reproduce->getDataString());
  bool warned = false;
  for (const auto& l : capture.lines) warned |= l.text.find("ends before entry 1") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST(AdvancedReproduce, AnOpeningSnapshotThatCannotBeWrittenIsLeftOutAndTheInputsAfterItAreStored) {
  vztest::NoteCapture capture;
  auto sink = std::make_shared<StringReproduceLogSink>();
  auto on = std::make_shared<AdvancedReproduce>(true, sink);
  auto off = std::make_shared<AdvancedReproduce>(false);
  vztest::ReproduceHarness a(on), b(off);
  // The logic status holds a player name that is not UTF-8: the snapshot
  // cannot be written as JSON text.
  auto status = std::make_shared<vavuzav::context::reproduce::LogicStatus>();
  vavuzav::common::data::save::LoadedData loaded;
  loaded.player = std::make_shared<vavuzav::common::data::save::PlayerSaveData>();
  loaded.player->userInfo.name = "\xff\xfe";
  status->loadedData = lang::Some(loaded);
  for (auto* h : {&a, &b}) {
    h->start(jp::tenu::kabo::reproduce::LogwayKind::Snapshot{vavuzav::context::reproduce::SnapshotImpl{
        vavuzav::context::reproduce::SnapshotKind::Blank{}, status}});
    h->frames(2);
    h->r().notifyLog(vztest::instant(vztest::backButtonRecord(1)));
    h->frames(1);
    h->r().notifyLog(vztest::instant(vztest::backButtonRecord(2)));
  }
  ASSERT_EQ(on->getRecordLog()->getLength(), 3);
  for (const std::string& text : {on->getDataString(), off->getDataString(), sink->text()}) {
    const auto parsed = ReproduceLogEntryTools::parseText(text);
    EXPECT_TRUE(parsed.defect.isNone());
    ASSERT_EQ(parsed.log->getLength(), 2);
    EXPECT_EQ(vztest::text(parsed.log->list->at(0)->logway), vztest::text(vztest::instant(vztest::backButtonRecord(1))));
    EXPECT_EQ(parsed.log->list->at(1)->frame, 3);
  }
  bool warned = false;
  for (const auto& l : capture.lines) warned |= l.text.find("leaves out its opening snapshot") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
