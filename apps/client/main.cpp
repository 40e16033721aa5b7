// The client's executable on the headless runtime of this machine: a stage
// of 1080x1920 logical pixels, no GPU, frames at 60 Hz on virtual time (as
// fast as the machine runs them) unless --realtime is given. It gives the
// client a person's inputs from a script (the one built in, or --script),
// prints one line per notable event and a summary line, and can store the
// run's record/replay log or replay a stored one and check it.
//
// The device's data (stored options and misc data, device id, account,
// downloaded assets) is kept in the data directory: --data-dir DIR, else
// the storage_directory setting (VZ_STORAGE_DIRECTORY), else
// $XDG_DATA_HOME/vavuzav, else ~/.local/share/vavuzav. --ephemeral keeps
// it in memory (nothing read or written); a replay always does.
//
//   vavuzav_client [--frames N] [--realtime] [--script FILE] [--ephemeral | --data-dir DIR]
//                  [--record FILE | --replay FILE] [--server offline|loopback]
//                  [--server-fault OP=timeout|OP=CODE]...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "vavuzav/StaticInit.hpp"
#include "vavuzav/config/setting/SettingsError.hpp"
#include "vavuzav/mainrun/MainRun.hpp"

extern const char* const kBuiltInScript;

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: vavuzav_client [--frames N] [--realtime] [--script FILE] [--ephemeral | --data-dir DIR]"
               " [--record FILE | --replay FILE] [--server offline|loopback] [--server-fault OPERATION=timeout|OPERATION=CODE]...\n");
  return 2;
}

}  // namespace

// The boot reads the machine's settings: a fault there ends the run with one
// line on standard error and a non-zero status.
int main(int argc, char** argv) try {
  vavuzav::mainrun::MainRunOptions options;
  options.script = kBuiltInScript;
  options.scriptName = "data/mainrun/person.script (built in)";
  options.keepData = true;
  bool ephemeral = false;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--realtime") == 0) {
      options.realtime = true;
    } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
      char* end = nullptr;
      const long long frames = std::strtoll(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0' || frames < 0 || frames > 100'000'000) return usage();
      options.frames = static_cast<lang::Int>(frames);
    } else if (std::strcmp(argv[i], "--ephemeral") == 0) {
      ephemeral = true;
      options.keepData = false;
    } else if (std::strcmp(argv[i], "--data-dir") == 0 && hasValue && argv[i + 1][0] != '\0') {
      options.dataDirectory = argv[++i];
    } else if (std::strcmp(argv[i], "--record") == 0 && hasValue) {
      options.recordPath = argv[++i];
    } else if (std::strcmp(argv[i], "--server-fault") == 0 && hasValue) {
      options.serverFaults.emplace_back(argv[++i]);
    } else if (std::strcmp(argv[i], "--server") == 0 && hasValue) {
      options.server = argv[++i];
      if (options.server != "offline" && options.server != "loopback") return usage();
    } else if (std::strcmp(argv[i], "--replay") == 0 && hasValue) {
      options.replayPath = argv[++i];
    } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
      std::ifstream in(argv[++i], std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "vavuzav_client: cannot read the script %s\n", argv[i]);
        return 2;
      }
      std::ostringstream text;
      text << in.rdbuf();
      options.script = text.str();
      options.scriptName = argv[i];
    } else {
      return usage();
    }
  }
  if (!options.recordPath.empty() && !options.replayPath.empty()) return usage();
  if (ephemeral && !options.dataDirectory.empty()) return usage();
  return vavuzav::mainrun::MainRun::run(options, [](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  });
} catch (const vavuzav::config::setting::SettingsError& e) {
  vavuzav::reportSettingsError("vavuzav_client", e);
  return 1;
}
