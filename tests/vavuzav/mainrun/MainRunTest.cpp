// The main run end to end, in one process: a scripted run stored, its log
// replayed with identical inputs, and a cut log replayed up to its cut and
// reported.
#include "vavuzav/mainrun/MainRun.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "jp/tenu/kabo/reproduce/ReproducePhase.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "support/ReproduceHarness.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"
#include "vavuzav/context/reproduce/StringReproduceLogSink.hpp"

namespace {

using vavuzav::mainrun::MainRun;
using vavuzav::mainrun::MainRunOptions;

struct Outcome {
  int status = -1;
  std::vector<std::string> lines;
  bool has(const std::string& piece) const {
    for (const auto& l : lines) {
      if (l.find(piece) != std::string::npos) return true;
    }
    return false;
  }
  std::string all() const {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
  }
};

Outcome run(MainRunOptions options) {
  jp::tenu::util::Delay::resetForTesting();
  Outcome r;
  r.status = MainRun::run(options, [&](const std::string& line) { r.lines.push_back(line); });
  return r;
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MainRun, ARecordedRunReplaysWithIdenticalInputsAndACutLogUpToItsCut) {
  const auto dir = std::filesystem::temp_directory_path() / ("vz-mainrun-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string log = (dir / "run.log").string();
  MainRunOptions options;
  options.frames = 240;
  options.script = "20 back\n100 send [\"BackButton\",3]\n100 back\n";
  options.scriptName = "test script";
  options.recordPath = log;
  const Outcome recorded = run(options);
  ASSERT_EQ(recorded.status, 0) << recorded.all();
  EXPECT_TRUE(recorded.has("input: BackButton BackButton(3) (script line 2)")) << recorded.all();
  EXPECT_TRUE(recorded.has("3 scripted inputs given")) << recorded.all();
  // The back key went through the key events to the gateway: down, up.
  EXPECT_TRUE(recorded.has("input: the back key (script line 1)")) << recorded.all();
  EXPECT_TRUE(recorded.has("record: ")) << recorded.all();

  MainRunOptions replay;
  replay.frames = 240;
  replay.replayPath = log;
  const Outcome replayed = run(replay);
  EXPECT_EQ(replayed.status, 0) << replayed.all();
  EXPECT_TRUE(replayed.has("replay: identical: ")) << replayed.all();
  EXPECT_FALSE(replayed.has("input: ")) << "a replay gives no scripted input";

  // Cut inside the last entry: the replay plays what is before the cut,
  // says where the log ends, and fails.
  const std::string text = read(log);
  ASSERT_GT(text.size(), 20u);
  {
    std::ofstream out(log, std::ios::binary | std::ios::trunc);
    out << text.substr(0, text.size() - 10);
  }
  const Outcome cut = run(replay);
  EXPECT_EQ(cut.status, 1) << cut.all();
  EXPECT_TRUE(cut.has("cut")) << cut.all();
  EXPECT_TRUE(cut.has("replay: identical: ")) << cut.all();
  EXPECT_TRUE(cut.has("read up to its defect at entry")) << cut.all();

  replay.replayPath = (dir / "missing.log").string();
  EXPECT_EQ(run(replay).status, 2);
  std::filesystem::remove_all(dir);
}

// The device's data: kept in the data directory when the run asks for it
// (an owner-only directory; the second run says it starts from what the
// first stored, and a stored file that does not decode is set aside, not
// lost), never touched by a run that keeps nothing or by a replay, and a
// directory that cannot be made ends the run with one error line.
TEST(MainRun, TheDevicesDataIsKeptInTheDataDirectoryOnlyWhenTheRunAsks) {
  namespace fs = std::filesystem;
  const auto dir = fs::temp_directory_path() / ("vz-mainrun-data-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  MainRunOptions options;
  options.frames = 60;
  options.script = "10 back\n";
  options.scriptName = "test script";
  options.keepData = true;
  options.dataDirectory = (dir / "data").string();
  options.recordPath = (dir / "run.log").string();
  const Outcome first = run(options);
  ASSERT_EQ(first.status, 0) << first.all();
  EXPECT_TRUE(first.has("storage: " + options.dataDirectory + ": nothing stored there yet: a new device")) << first.all();
  const auto device = dir / "data" / "dummy" / "device";
  ASSERT_TRUE(fs::exists(device));
  EXPECT_EQ(fs::status(dir / "data").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(device).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const std::string deviceBytes = read(device.string());

  {
    std::ofstream garbage(dir / "data" / "dummy" / "misc_data", std::ios::binary);
    garbage << "not a stored record";
  }
  options.recordPath.clear();
  const Outcome second = run(options);
  ASSERT_EQ(second.status, 0) << second.all();
  EXPECT_TRUE(second.has("storage: " + options.dataDirectory + ": started from the data an earlier run stored there"))
      << second.all();
  EXPECT_EQ(read(device.string()), deviceBytes);
  EXPECT_EQ(read((dir / "data" / "dummy" / "misc_data.broken").string()), "not a stored record");

  // Nothing of the disk for a run that keeps nothing, nor for a replay.
  MainRunOptions ephemeral = options;
  ephemeral.keepData = false;
  ephemeral.dataDirectory = (dir / "ephemeral").string();
  const Outcome kept = run(ephemeral);
  EXPECT_EQ(kept.status, 0) << kept.all();
  EXPECT_FALSE(kept.has("storage: ")) << kept.all();
  EXPECT_FALSE(fs::exists(dir / "ephemeral"));
  MainRunOptions replay;
  replay.frames = 60;
  replay.replayPath = (dir / "run.log").string();
  replay.keepData = true;
  replay.dataDirectory = (dir / "replay").string();
  const Outcome replayed = run(replay);
  EXPECT_EQ(replayed.status, 0) << replayed.all();
  EXPECT_FALSE(fs::exists(dir / "replay"));

  MainRunOptions blocked = options;
  {
    std::ofstream file(dir / "a-file");
  }
  blocked.dataDirectory = (dir / "a-file" / "data").string();
  const Outcome refused = run(blocked);
  EXPECT_EQ(refused.status, 2) << refused.all();
  int errors = 0;
  for (const auto& l : refused.lines) errors += l.find("error: ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(errors, 1) << refused.all();
  EXPECT_TRUE(refused.has("error: the data directory " + blocked.dataDirectory + " cannot be made: ")) << refused.all();
  EXPECT_FALSE(refused.has("summary: ")) << refused.all();
  fs::remove_all(dir);
}

// The application's events and a link, given as the runtime gives them,
// reach the log as Activity and Invoke inputs, and their replay is
// identical; the link's query never reaches the run's lines.
TEST(MainRun, TheApplicationsEventsAndAnOpenedLinkAreRecordedAndReplayed) {
  const auto dir = std::filesystem::temp_directory_path() / ("vz-mainrun-device-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string log = (dir / "run.log").string();
  MainRunOptions options;
  options.frames = 200;
  options.script = "40 deactivate\n80 activate\n120 open vantorel://profile?id=4242\n";
  options.scriptName = "test script";
  options.recordPath = log;
  const Outcome recorded = run(options);
  ASSERT_EQ(recorded.status, 0) << recorded.all();
  EXPECT_TRUE(recorded.has("input: the application deactivated (script line 1)")) << recorded.all();
  EXPECT_TRUE(recorded.has("input: the application opened with vantorel://profile (script line 3)")) << recorded.all();
  EXPECT_FALSE(recorded.has("4242")) << recorded.all();
  const std::string stored = read(log);
  EXPECT_NE(stored.find(R"(["Activity",["Deactivate"]])"), std::string::npos) << stored;
  EXPECT_NE(stored.find(R"(["Activity",["Activate"]])"), std::string::npos) << stored;
  EXPECT_NE(stored.find(R"(["Invoke",["OpenUrl",["PlayerProfile",4242]]])"), std::string::npos) << stored;

  MainRunOptions replay;
  replay.frames = 200;
  replay.replayPath = log;
  const Outcome replayed = run(replay);
  EXPECT_EQ(replayed.status, 0) << replayed.all();
  EXPECT_TRUE(replayed.has("replay: identical: ")) << replayed.all();
  std::filesystem::remove_all(dir);
}

// A stored log whose Ready input never happens again in this build (an
// outside completion the replay waits for): the replay holds, reports the
// stall with the input, and the check names the missing input.
TEST(MainRun, AReplayHeldOnAReadyInputThatNeverComesIsReportedAsAStall) {
  using namespace vavuzav::context::reproduce;
  auto sink = std::make_shared<StringReproduceLogSink>();
  ReproduceLogWriter writer(sink);
  writer.begin();
  writer.append(LogPartStructCodec::encode(
      {5, vztest::ready(vztest::backButtonRecord(77)), jp::tenu::kabo::reproduce::ReproducePhase{0}}));
  const auto path = std::filesystem::temp_directory_path() / ("vz-mainrun-stall-" + std::to_string(::getpid()));
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << sink->text();
  }
  MainRunOptions replay;
  replay.frames = 700;
  replay.replayPath = path.string();
  const Outcome held = run(replay);
  std::filesystem::remove(path);
  EXPECT_EQ(held.status, 1) << held.all();
  EXPECT_TRUE(held.has("replay: stalled at logic frame 5, waiting for the live twin of [LogPart 5")) << held.all();
  EXPECT_TRUE(held.has("Replay has been held at frame 5 for 600 frames")) << held.all();
  EXPECT_TRUE(held.has("replay: first difference at logic frame 5, input 0: recorded logic frame 5 OutFrame Ready("))
      << held.all();
}

// A scripted input the logic fails on goes to the soft restart, as an
// input from the platform does, and the run goes on; an error at every
// start ends the run after three restarts, non-zero.
TEST(MainRun, AScriptedInputThatFailsRestartsAndRepeatedFailuresEndTheRun) {
  const std::string missing = "send [\"FileNotFound\",[\"Error\",\"master/config/config.csv\"]]";
  MainRunOptions once;
  once.frames = 120;
  once.script = "10 " + missing + "\n40 send [\"SplashView\",[\"DisplayTapped\"]]\n";
  once.scriptName = "test script";
  const Outcome restarted = run(once);
  EXPECT_EQ(restarted.status, 0) << restarted.all();
  EXPECT_TRUE(restarted.has("restart after 1 error(s)")) << restarted.all();
  EXPECT_TRUE(restarted.has("scene: CompanyLogo")) << restarted.all();
  EXPECT_TRUE(restarted.has("scene CompanyLogo")) << restarted.all();
  EXPECT_FALSE(restarted.has("fatal:")) << restarted.all();

  MainRunOptions always = once;
  always.script = "10 " + missing + "\n20 " + missing + "\n30 " + missing + "\n40 " + missing + "\n50 " + missing + "\n";
  const Outcome ended = run(always);
  EXPECT_EQ(ended.status, 3) << ended.all();
  int fatals = 0;
  for (const auto& l : ended.lines) fatals += l.find("fatal: ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(fatals, 1) << ended.all();
  EXPECT_TRUE(ended.has("the client gave up")) << ended.all();
}

// The title logs the player in against the fake server, and a developer
// command that needs the global data is held with its reason until the
// client goes on to the home screen, whose loading brings them: then it
// runs against the fake server and the player changes; the stored log
// starts at that snapshot and its replay shows the same change. With the
// login failed by a time-out, then by the maintenance code, each error
// dialog shows, the back key closes it, the title logs in again and the
// player loads after both. A fault that cannot be read ends the run first.
TEST(MainRun, TheTitleLogsInAndGoesOnPastTheServersFaults) {
  MainRunOptions options;
  options.frames = 120;
  options.script =
      "5 send [\"GlobalDebug\",[\"UserManipulate\",[\"SetStamina\",50]]]\n"
      "10 send [\"GlobalDebug\",[\"ChangeScene\",[\"Title\"]]]\n40 back\n70 back\n";
  options.scriptName = "test script";
  const Outcome plain = run(options);
  ASSERT_EQ(plain.status, 0) << plain.all();
  EXPECT_TRUE(plain.has("developer command UserManipulate SetStamina held: it waits for the global data after the "
                        "tutorial")) << plain.all();
  EXPECT_TRUE(plain.has("server: initialize answered")) << plain.all();
  EXPECT_TRUE(plain.has("player loaded: stamina 100, free mana 10000, free stones 3000, ")) << plain.all();
  const std::vector<std::string> afterLogin = {"player loaded: stamina 100", "scene: Home",
                                               "server: debugSetStamina answered", "player: stamina 50, "};
  std::size_t seen = 0;
  for (const auto& line : plain.lines) {
    if (seen < afterLogin.size() && line.find(afterLogin[seen]) != std::string::npos) ++seen;
  }
  EXPECT_EQ(seen, afterLogin.size()) << plain.all();
  EXPECT_TRUE(plain.has("1 changes of the player, 0 dialogs, 1 developer commands held, 0 warnings, scene Home")) << plain.all();
  EXPECT_FALSE(plain.has("C8013")) << plain.all();
  EXPECT_FALSE(plain.has("restart after")) << plain.all();

  const auto dir = std::filesystem::temp_directory_path() / ("vz-mainrun-login-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  MainRunOptions recording = options;
  recording.recordPath = (dir / "run.log").string();
  ASSERT_EQ(run(recording).status, 0);
  MainRunOptions replay;
  replay.frames = options.frames;
  replay.replayPath = recording.recordPath;
  const Outcome replayed = run(replay);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(replayed.status, 0) << replayed.all();
  EXPECT_TRUE(replayed.has("player: stamina 50, ")) << replayed.all();
  EXPECT_TRUE(replayed.has("replay: identical: ")) << replayed.all();

  options.serverFaults = {"initialize=timeout", "load=101"};
  const Outcome faulted = run(options);
  ASSERT_EQ(faulted.status, 0) << faulted.all();
  const std::vector<std::string> inOrder = {"server: initialize failed: time-out (injected)",
                                            "dialog: Error \"网络连接超时，连接断开\"",
                                            "input: the back key",
                                            "scene: Title (again)",
                                            "server: load failed: 101 (injected)",
                                            "dialog: Error \"现在正在进行维护。\"",
                                            "input: the back key",
                                            "player loaded: "};
  std::size_t next = 0;
  for (const auto& line : faulted.lines) {
    if (next < inOrder.size() && line.find(inOrder[next]) != std::string::npos) ++next;
  }
  EXPECT_EQ(next, inOrder.size()) << "missing \"" << (next < inOrder.size() ? inOrder[next] : "") << "\"\n"
                                  << faulted.all();
  EXPECT_TRUE(faulted.has(", 2 dialogs, ")) << faulted.all();

  for (const char* bad : {"load", "=101", "load=", "load=abc", "load=0", "load=10x"}) {
    MainRunOptions wrong = options;
    wrong.serverFaults = {bad};
    EXPECT_EQ(run(wrong).status, 2) << bad;
  }
}

// The developer's quest clear reaches the fake server once the player's
// world is loaded; its first-clear items land in the client's player at
// once, and the clear the server kept comes with the next login's load.
// A second clear of the same quest gives nothing.
TEST(MainRun, ADevelopersQuestClearReachesTheFakeServerAndItsRewardTheClientsPlayer) {
  MainRunOptions options;
  options.frames = 150;
  const std::string clear =
      "send [\"GlobalDebug\",[\"QuestManipulate\",[\"QuestClear\",[\"Single\",[\"Normal\",1001001]]]]]";
  const std::string title = "send [\"GlobalDebug\",[\"ChangeScene\",[\"Title\"]]]";
  options.script = "10 " + title + "\n40 " + clear + "\n60 " + title + "\n90 " + clear + "\n";
  options.scriptName = "test script";
  const Outcome r = run(options);
  ASSERT_EQ(r.status, 0) << r.all();
  const std::vector<std::string> inOrder = {
      "player loaded: stamina 100, free mana 10000, free stones 3000, paid stones 0, 0 characters, 0 items, "
      "0 quests cleared",
      "server: debugQuestClear answered",
      "player: stamina 100, free mana 10000, free stones 3000, paid stones 0, 0 characters, 3 items, 0 quests cleared; "
      "changed: 0 items -> 3 items",
      "server: load answered",
      "player: stamina 100, free mana 10000, free stones 3000, paid stones 0, 0 characters, 3 items, 1 quests cleared; "
      "changed: 0 quests cleared -> 1 quests cleared",
      "server: debugQuestClear answered",
      "2 changes of the player, 0 dialogs"};
  std::size_t next = 0;
  for (const auto& line : r.lines) {
    if (next < inOrder.size() && line.find(inOrder[next]) != std::string::npos) ++next;
  }
  EXPECT_EQ(next, inOrder.size()) << "missing \"" << (next < inOrder.size() ? inOrder[next] : "") << "\"\n" << r.all();
}

// After the login the developer's commands reach the fake server and its
// answers land in the client's player, one line each: stones bought (paid
// first, under the cap), every item of the offline item table at half its
// maximum count (999, 99 and 10: 499 + 49 + 5), a free draw of the
// offline banner, and completed missions whose present arrives; a banner
// the gacha table lacks fails and changes nothing.
TEST(MainRun, TheDevelopersCommandsChangeTheFakePlayerAndTheClientsPlayerFollows) {
  MainRunOptions options;
  options.frames = 150;
  options.script =
      "10 send [\"GlobalDebug\",[\"ChangeScene\",[\"Title\"]]]\n"
      "80 send [\"GlobalDebug\",[\"UserManipulate\",[\"PurchaseVmoney\",0,1200]]]\n"
      "90 send [\"GlobalDebug\",[\"ItemManipulate\",[\"SetHalfAllItem\"]]]\n"
      "100 send [\"GlobalDebug\",[\"CharacterManipulate\",[\"AddCharacterByGachaId\",1]]]\n"
      "110 send [\"GlobalDebug\",[\"CharacterManipulate\",[\"AddCharacterByGachaId\",9]]]\n"
      "120 send [\"GlobalDebug\",[\"UserManipulate\",[\"SetMissionComplete\",\"all\"]]]\n";
  options.scriptName = "test script";
  const Outcome r = run(options);
  ASSERT_EQ(r.status, 0) << r.all();
  const std::vector<std::string> inOrder = {
      "player loaded: stamina 100, free mana 10000, free stones 3000, paid stones 0, 0 characters, 0 items, 0 quests cleared",
      "server: debugPurchaseVmoney answered",
      "player: stamina 100, free mana 10000, free stones 3000, paid stones 1200, 0 characters, 0 items, 0 quests cleared",
      "server: debugSetHalfAllItem answered",
      "player: stamina 100, free mana 10000, free stones 3000, paid stones 1200, 0 characters, 553 items, 0 quests cleared",
      "server: debugAddCharacterByGachaId answered",
      "player: stamina 100, free mana 10000, free stones 3000, paid stones 1200, 1 characters, 553 items, 0 quests cleared",
      "server: debugAddCharacterByGachaId failed: ",
      "server: debugChangeMissionComplete answered",
      "player: stamina 100, free mana 10000, free stones 3000, paid stones 1200, 1 characters, 553 items, "
      "0 quests cleared, presents waiting"};
  std::size_t seen = 0;
  for (const auto& line : r.lines) {
    if (seen < inOrder.size() && line.find(inOrder[seen]) != std::string::npos) ++seen;
  }
  EXPECT_EQ(seen, inOrder.size()) << r.all();
  EXPECT_TRUE(r.has("4 changes of the player")) << r.all();
}

// Over real HTTP (the fake server's world on 127.0.0.1, libcurl): the
// title's sign-up and load go to the loopback server and the player loads
// as in the process; an injected time-out is a real one (the server holds
// its reply back), a server the run does not know is refused.
TEST(MainRun, TheTitleLogsInOverTheLoopbackServer) {
  MainRunOptions options;
  options.frames = 60;
  options.script = "10 send [\"GlobalDebug\",[\"ChangeScene\",[\"Title\"]]]\n40 back\n";
  options.scriptName = "test script";
  options.server = "loopback";
  const Outcome r = run(options);
  ASSERT_EQ(r.status, 0) << r.all();
  EXPECT_TRUE(r.has("server: the fake server's world on http://127.0.0.1:")) << r.all();
  EXPECT_TRUE(r.has("wire: POST tool/signup, ")) << r.all();
  EXPECT_TRUE(r.has("player loaded: stamina 100, free mana 10000, free stones 3000, ")) << r.all();

  // The server holds the reply back: the request times out for real.
  options.serverFaults = {"initialize=timeout"};
  options.frames = 400;
  const Outcome late = run(options);
  ASSERT_EQ(late.status, 0) << late.all();
  EXPECT_TRUE(late.has("server: initialize failed: time-out (injected: the server held its reply)")) << late.all();
  EXPECT_TRUE(late.has("dialog: Error \"网络连接超时，连接断开\"")) << late.all();

  MainRunOptions unknown = options;
  unknown.server = "remote";
  EXPECT_EQ(run(unknown).status, 2);
}

}  // namespace
