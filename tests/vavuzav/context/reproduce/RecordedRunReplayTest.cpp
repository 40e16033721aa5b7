// A recorded run of a small component tree with scripted inputs, stored,
// read back and replayed, delivers the same inputs at the same frames and
// phases; a stored log that is cut or damaged replays up to the defect and
// stops there.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/reproduce/Reproduce.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "support/NoteCapture.hpp"
#include "support/ReproduceHarness.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/reproduce/FileReproduceLogSink.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"
#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"

namespace {

using jp::tenu::kabo::core::Absorb;
using jp::tenu::kabo::core::GearHolder;
using jp::tenu::kabo::core::GearHolderImpl;
using jp::tenu::kabo::reproduce::Reproduce;
using jp::tenu::kabo::reproduce::ReproduceEvent;
using vavuzav::context::reproduce::AdvancedReproduce;
using vavuzav::context::reproduce::ReproduceLogDefectKind;
using vavuzav::context::reproduce::ReproduceLogEntry;
using vavuzav::context::reproduce::ReproduceLogEntryTools;
using vztest::Delivery;
using vztest::ReproduceHarness;

// Touches by displayed frame, raised between logic steps (the per-frame
// work runs before every logic step of a frame: each touch is raised once).
class TouchPad : public GearHolderImpl {
 public:
  explicit TouchPad(std::map<int, lang::Int> script) : script_(std::move(script)) {}
  void perFrame(int displayedFrame) {
    if (auto it = script_.find(displayedFrame); it != script_.end()) {
      const lang::Int value = it->second;
      script_.erase(it);
      reproduce->notifyLog(vztest::instant(vztest::backButtonRecord(value)));
    }
  }

 private:
  std::map<int, lang::Int> script_;
  Absorb<Reproduce> reproduce{gear};
};

// The view: a touch effect on every fourth logic frame, raised inside the step.
class View : public GearHolderImpl {
 public:
  void earlyUpdate() {
    if (reproduce->frame() % 4 == 0) reproduce->notifyLog(vztest::instant(vztest::backButtonRecord(1000 + reproduce->frame(), 3)));
  }

 private:
  Absorb<Reproduce> reproduce{gear};
};

// Loadings that finish after outside work: Ready inputs whose timing is the
// world's, not the log's. Each completion handler notes the frame it ran at.
class Loader : public GearHolderImpl {
 public:
  Loader(int firstAt, int secondAt) : firstAt_(firstAt), secondAt_(secondAt) {}
  void perFrame(int displayedFrame) {
    if (displayedFrame == firstAt_ && !firstDone_) {
      firstDone_ = true;
      reproduce->notifyLogWithHandler(vztest::ready(vztest::logicReadyRecord()), [this] { handledAt.push_back(reproduce->frame()); }, nullptr);
    }
    if (displayedFrame == secondAt_ && !secondDone_) {
      secondDone_ = true;
      reproduce->notifyLogWithHandler(vztest::ready(vztest::backButtonRecord(77, 5)), [this] { handledAt.push_back(reproduce->frame()); }, nullptr);
    }
  }
  std::vector<lang::Int> handledAt;

 private:
  int firstAt_, secondAt_;
  bool firstDone_ = false, secondDone_ = false;
  Absorb<Reproduce> reproduce{gear};
};

struct GameRun {
  std::shared_ptr<AdvancedReproduce> reproduce;
  std::shared_ptr<TouchPad> touch;
  std::shared_ptr<View> view;
  std::shared_ptr<Loader> loader;
  std::unique_ptr<ReproduceHarness> h;

  GameRun(std::map<int, lang::Int> touches, int firstReady, int secondReady,
      std::shared_ptr<vavuzav::context::reproduce::ReproduceLogSink> storedLog = nullptr)
      : reproduce(std::make_shared<AdvancedReproduce>(true, std::move(storedLog))),
        touch(std::make_shared<TouchPad>(std::move(touches))),
        view(std::make_shared<View>()),
        loader(std::make_shared<Loader>(firstReady, secondReady)) {
    h = std::make_unique<ReproduceHarness>(reproduce, std::vector<std::shared_ptr<GearHolder>>{touch, view, loader});
    h->asyncUpdate = [this] {
      touch->perFrame(h->displayedFrame);
      loader->perFrame(h->displayedFrame);
    };
    h->earlyUpdate = [this] { view->earlyUpdate(); };
  }
  // Displayed frames with a changing number of logic steps each.
  void play(int displayedFrames, const std::vector<int>& stepPattern) {
    for (int i = 0; i < displayedFrames; ++i) h->frame(stepPattern[static_cast<std::size_t>(i) % stepPattern.size()]);
  }
};

TEST(RecordedRunReplay, AStoredRunReplaysToTheSameInputsAtTheSameFramesAndPhases) {
  auto fs = std::make_shared<platform::file::MemoryFileSystem>();
  const std::string path = "/storage/reproduce/run.log";

  GameRun recording({{2, 10}, {5, 11}, {6, 12}, {13, 13}, {21, 14}}, 9, 17,
                std::make_shared<vavuzav::context::reproduce::FileReproduceLogSink>(fs, path));
  recording.h->startWithoutSnapshot();
  recording.play(30, {1, 2, 0, 1, 3});
  const std::vector<Delivery> recorded = recording.h->deliveries;
  const std::string text = recording.reproduce->getDataString();
  ASSERT_GE(recorded.size(), 15u);
  ASSERT_EQ(recording.loader->handledAt.size(), 2u);
  // The file grew with the run and holds the same stored log.
  const auto bytes = fs->contents(path);
  ASSERT_EQ(std::string(bytes.begin(), bytes.end()), text);

  // Read back as the start of the client gets it.
  const auto parsed = ReproduceLogEntryTools::parse(ReproduceLogEntry::ReproduceLog{"synthetic run", text});
  ASSERT_TRUE(parsed.defect.isNone()) << parsed.defect.get().toString();
  ASSERT_EQ(static_cast<std::size_t>(parsed.log->getLength()), recorded.size());

  // Replayed with other live touches (dropped), another rhythm of logic
  // steps, the first loading finished early and the second one late.
  vztest::NoteCapture capture;
  GameRun replay({{3, 90}, {4, 91}, {6, 92}}, 2, 95);
  replay.reproduce->setReadyStallLimit(20);
  replay.h->start();
  replay.reproduce->startReplay(parsed.log->convertReplay(), 0);
  replay.play(120, {2, 1, 1, 0, 2});

  // What the replay delivered (after the blank start snapshot, up to its
  // end; the live view goes on afterwards).
  ASSERT_EQ(replay.h->replayFinished, 1);
  const auto& all = replay.h->deliveries;
  EXPECT_EQ(std::vector<Delivery>(all.begin() + 1, all.begin() + static_cast<std::ptrdiff_t>(replay.h->deliveriesAtFinish)),
            recorded);
  EXPECT_EQ(replay.loader->handledAt, recording.loader->handledAt);  // live handlers, run at the logged frames
  // The replayed run records itself again, byte for byte, before the live
  // inputs that follow its end.
  EXPECT_TRUE(replay.reproduce->getDataString().starts_with(text));
  // The late loading held the replay long enough to be reported, once.
  int stalls = 0;
  for (const auto& e : replay.h->events) stalls += e.is<ReproduceEvent::ReadyStalled>() ? 1 : 0;
  EXPECT_EQ(stalls, 1);
}

// A run of instant inputs only, so that a replay has nothing live to wait for.
struct InstantRun {
  std::vector<Delivery> deliveries;
  std::string text;
};
InstantRun recordInstantRun() {
  GameRun r({{2, 10}, {3, 11}, {7, 12}, {8, 13}, {12, 14}}, -1, -1);
  r.h->startWithoutSnapshot();
  r.play(14, {1, 2});
  return {r.h->deliveries, r.reproduce->getDataString()};
}

std::vector<Delivery> replayText(const std::string& text, vavuzav::context::reproduce::ReproduceLogParse& parsed,
                                 int& finished) {
  parsed = ReproduceLogEntryTools::parseText(text);
  GameRun replay({}, -1, -1);
  replay.h->start();
  replay.reproduce->startReplay(parsed.log->convertReplay(), 0);
  replay.play(40, {1});
  finished = replay.h->replayFinished;
  EXPECT_FALSE(replay.reproduce->isReplaying());
  // What the replay delivered; the live view goes on afterwards.
  const auto& all = replay.h->deliveries;
  return {all.begin() + 1, all.begin() + static_cast<std::ptrdiff_t>(replay.h->deliveriesAtFinish)};
}

TEST(RecordedRunReplay, ACutOrDamagedStoredLogReplaysUpToTheDefectAndStopsThere) {
  const InstantRun run = recordInstantRun();
  std::vector<std::size_t> lineStarts;  // of entry k's line
  for (std::size_t p = run.text.find('\n') + 1; p < run.text.size(); p = run.text.find('\n', p) + 1) lineStarts.push_back(p);
  ASSERT_EQ(lineStarts.size(), run.deliveries.size());
  const std::size_t k = lineStarts.size() / 2;

  struct Case {
    std::string name;
    std::string text;
    ReproduceLogDefectKind kind;
  };
  std::string damaged = run.text;
  damaged[lineStarts[k] + 14] ^= 0x04;  // inside the payload
  std::string undecodable = run.text.substr(0, lineStarts[k]) +
                            vavuzav::context::reproduce::ReproduceLogFormat::entryLine(static_cast<lang::Int>(k), "{not an entry}");
  const std::vector<Case> cases = {
      {"cut inside entry k", run.text.substr(0, lineStarts[k] + 9), ReproduceLogDefectKind::Truncated},
      {"a damaged byte in entry k", damaged, ReproduceLogDefectKind::Corrupt},
      {"entry k does not decode", undecodable, ReproduceLogDefectKind::Corrupt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vavuzav::context::reproduce::ReproduceLogParse parsed;
    int finished = 0;
    const auto delivered = replayText(c.text, parsed, finished);
    ASSERT_TRUE(parsed.defect.isSome());
    EXPECT_EQ(parsed.defect.get().kind, c.kind);
    EXPECT_EQ(parsed.defect.get().entry, static_cast<lang::Int>(k));
    EXPECT_NE(parsed.defect.get().toString().find("Entry " + std::to_string(k) + " of the stored record/replay log"),
              std::string::npos);
    // The sound entries before it, nothing of it or after it.
    EXPECT_EQ(delivered, std::vector<Delivery>(run.deliveries.begin(), run.deliveries.begin() + static_cast<std::ptrdiff_t>(k)));
    EXPECT_EQ(finished, 1);
  }
}

TEST(RecordedRunReplay, ABattleLogHoldsNoRecordLog) {
  const auto parsed = ReproduceLogEntryTools::parse(ReproduceLogEntry::BattleLog{"a", "b", "c", lang::None});
  EXPECT_EQ(parsed.log->getLength(), 0);
  ASSERT_TRUE(parsed.defect.isSome());
  EXPECT_EQ(parsed.defect.get().kind, ReproduceLogDefectKind::BadHeader);
}

}  // namespace
