#pragma once
// The client's main run: boots the client on the headless runtime, gives it
// the scripted inputs of a person (MainRunScript), and prints one line per
// notable event and a summary line at the end.
//
// With a record path, every top object writes its record/replay log to
// that file as it is recorded (a restart after an error starts the file
// anew with the new run's log). With a replay path, the first start
// replays the stored log (a cut or damaged one up to its defect, which is
// reported) on the replay's overrides (the empty server client), the
// script is not given (the log holds the person's inputs), and after the
// frames the inputs the replay delivered are checked against the log's:
// identical, or the first difference (frame, phase, input). A replay held
// on an input that has not happened again is reported with the input.
//
// With the server "loopback" the fake server's framed requests go over
// real HTTP (MainRunOptions::server); a replay keeps its empty server
// client.
//
// The device's storage (DeviceStorage) is decided here and nowhere else: a
// run asked to keep its data (the client's default) gets the data directory
// on disk, shared by every start of the run and by the native asset
// downloader, and says in one line whether it starts from what an earlier
// run stored; every other run (--ephemeral, options that leave keepData
// off, as most tests' do, a replay whatever the options say) keeps it in
// memory, fresh at every start, and never touches the disk. A start that replays a log within a run keeps it in memory too
// (VavuzavClientMain).
//
// The result is the process's exit status: 0 for a run (and a replay that
// delivered the log's inputs from a sound log), 1 for a replay that did
// not or a log with a defect, 2 for options that cannot be used or a data
// directory that cannot be written (one "error: " line).
#include <functional>
#include <string>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::mainrun {

struct MainRunOptions {
  lang::Int frames = 600;
  bool realtime = false;
  std::string recordPath;  // empty: not stored
  std::string replayPath;  // empty: a live run
  std::string script;      // the script's text
  std::string scriptName;  // where it came from, for messages
  // Faults the fake server of the first start answers with, each
  // "operation=timeout" or "operation=<result code>" (load=101: the load
  // answered with the maintenance code), for a check of the recovery.
  std::vector<std::string> serverFaults;
  // "offline" (or empty): the fake server's wire within the process;
  // "loopback": the fake server's world served over HTTP on 127.0.0.1 (a
  // server on a free port for the run's length), every framed request
  // sent to it with libcurl and its reply awaited in real time (an
  // injected time-out is the server holding its reply back).
  std::string server;
  // Keep the device's data in the data directory (ignored by a replay).
  bool keepData = false;
  // The data directory; empty: the storage_directory setting.
  std::string dataDirectory;
};

class MainRun {
 public:
  using Output = std::function<void(const std::string& line)>;

  static int run(const MainRunOptions& options, const Output& out);
};

}  // namespace vavuzav::mainrun
