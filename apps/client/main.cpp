// The client's executable on the headless runtime of this machine: a stage
// of 1080x1920 logical pixels, no GPU, frames at 60 Hz on virtual time (as
// fast as the machine runs them) unless --realtime is given. It prints one
// line per notable event of the shell, and the log lines the configuration
// shows.
//
//   vavuzav_client [--frames N] [--realtime]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/runtime/HeadlessRuntime.hpp"
#include "vavuzav/AppInfo.hpp"
#include "vavuzav/Boot.hpp"
#include "vavuzav/DevSwitcher.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/VavuzavClientMain.hpp"
#include "vavuzav/config/setting/SettingsError.hpp"
#include "vavuzav/context/Trace.hpp"
#include "vavuzav/macro/BuildInfo.hpp"

namespace {

int usage() {
  std::fprintf(stderr, "usage: vavuzav_client [--frames N] [--realtime]\n");
  return 2;
}

}  // namespace

// The boot reads the machine's settings: a fault there ends the run with one
// line on standard error and a non-zero status.
int main(int argc, char** argv) try {
  long long frames = 600;
  bool realtime = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--realtime") == 0) {
      realtime = true;
    } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtoll(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0' || frames < 0) return usage();
    } else {
      return usage();
    }
  }

  platform::runtime::HeadlessRuntime runtime({.realtime = realtime});
  auto frameText = [&runtime] { return "[frame " + std::to_string(runtime.frameCount()) + "] "; };
  vavuzav::VavuzavClientMain::setEventListener(
      [&](const std::string& line) { std::printf("%s%s\n", frameText().c_str(), line.c_str()); });
  // The runtime's debug output: the log lines the configuration shows
  // (warnings always).
  vavuzav::context::Trace::setDebugOutput(
      [&](const std::string& piece) { std::printf("%slog: %s\n", frameText().c_str(), piece.c_str()); });
  vavuzav::Boot boot(runtime, [&] {
    const auto& variant = vavuzav::DevSwitcher::CONFIG_LOCAL;
    const auto revision = vavuzav::macro::BuildInfo::get_gitHash();
    std::printf("%sstatic initialisation done: version %s, revision %s, configuration %.*s\n", frameText().c_str(),
                vavuzav::AppInfo::VERSION.c_str(), revision.isSome() ? revision.get().c_str() : "(none)",
                static_cast<int>(variant.typeName.size()), variant.typeName.data());
    std::printf("%sstage %dx%d, %s time, %lld frames\n", frameText().c_str(), runtime.stageWidth(),
                runtime.stageHeight(), realtime ? "real" : "virtual", frames);
  });
  runtime.runFrames(frames);
  const auto& top = vavuzav::VavuzavClientMain::top();
  if (top) {
    std::printf("%sstopped: %d logic steps, %d inputs delivered\n", frameText().c_str(), top->logic().steps(),
                top->logic().events());
  }
  vavuzav::VavuzavClientMain::shutdown();
  return 0;
} catch (const vavuzav::config::setting::SettingsError& e) {
  vavuzav::reportSettingsError("vavuzav_client", e);
  return 1;
}
