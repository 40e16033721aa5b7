#pragma once
// The entry of the client: the one-time start of the process and every
// (re)start of the top object.
//
// main (the start-up routine's last step) defers _main by one frame;
// _main installs the log sink for the logger, starts the vendor's native
// extensions (once per process) and starts. start disposes
// the current top object, if any, and builds a new one from the given
// configuration or a fresh one of the build's variant. The first start
// registers the crash handler on the runtime's uncaught-error event; an
// error that escapes a frame then restarts the client one frame end later
// (restartOnError), with the error list in the new start snapshot; it also
// sets up the open-URL observer, which addresses the current top object. What
// lives outside the top object stays: the log sink and its listeners, the
// logger's filter, the crash handler, the frame scheduler's entries.
//
// The restarts are bounded: an error that recurs at every start would
// otherwise restart the client every frame. Once kRestartLimit restarts
// were made within kRestartWindowFrames displayed frames, the next error
// ends the client instead: one "fatal: ..." event line, the top object
// disposed, and fatal() set (the host exits with a non-zero status).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/Option.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/context/reproduce/ReproduceLogSink.hpp"
#include "vavuzav/error/ErrorInfo.hpp"

namespace vavuzav {

class VavuzavClientMain {
 public:
  using EventListener = std::function<void(const std::string& line)>;
  static constexpr int kRestartLimit = 3;
  // A minute of frames at 60 frames a second.
  static constexpr std::int64_t kRestartWindowFrames = 3600;

  // The runtime the client runs on; set before main.
  static void setRuntime(platform::runtime::HeadlessRuntime* runtime) noexcept;
  // What the process asks of its runs, set before main: the stored log the
  // first start replays (restarts after an error play live), and where
  // every top object writes its record/replay log as it is recorded.
  static void setFirstReplayLog(lang::Option<context::reproduce::ReproduceLogEntry> replayLog);
  static void setRecordSink(std::shared_ptr<context::reproduce::ReproduceLogSink> sink);
  // The display root's key events every top object listens to (none: no
  // key reaches the client).
  static void setKeys(std::shared_ptr<platform::display::KeyboardEvents> keys);
  // The device's file storage every live start is given (none: each start
  // makes a fresh one in memory). A start that replays a log is always
  // given a fresh one in memory: a replay never reads or writes the
  // device's files.
  static void setDeviceFiles(std::shared_ptr<platform::file::FileSystem> files);
  // The runtime's HTTP client, outliving the runs (none: no network). A
  // start is given it when its configuration names a real server; the
  // offline fake server and the empty server client need none.
  static void setHttp(platform::http::HttpTransport* http) noexcept;
  // Changes every start's configuration after it is made (none: the
  // build's configuration as it stands), before the start reads it.
  using Configure = std::function<void(config::core::DevConfig&)>;
  static void setConfigure(Configure configure);
  static void main();
  static void _main();
  static void start(std::vector<error::ErrorInfo> errors,
                    lang::Option<context::reproduce::ReproduceLogEntry> replayLog = lang::None,
                    std::shared_ptr<config::core::DevConfig> config = nullptr);
  static void restartOnError(std::vector<error::ErrorInfo> errors);
  // Set once the client gave up restarting: the fatal line's text.
  static const lang::Option<std::string>& fatal() noexcept;

  // The current top object (null before the first start).
  static const std::shared_ptr<context::Top>& top() noexcept;
  // One line per notable event of the shell (start, restart, bookings).
  static void setEventListener(EventListener listener);
  static void event(const std::string& line);
  // At the end of the process (and between tests): disposes the top
  // object and forgets the runtime, the crash handler's registration, the
  // listener, the replay log, the record sink, the keys, the device's
  // files, the HTTP client, the open-URL observer's registration and the
  // native extensions' contexts.
  static void shutdown();
};

}  // namespace vavuzav
