#pragma once
// What the top object takes from the application runtime: the display root
// (whose frame-enter event drives the frame hub), the millisecond timer,
// the queue on which asynchronous completions are posted, when the process
// stores the run's record/replay log (a file) where it goes, the file
// storage of the stored records (none: an in-memory one, a fresh device on
// every start), the display root's key events, the HTTP client the file
// reader of read kind 3 and the real server client fetch through, the
// runtime's clock, the device's build information, the runtime's
// unseeded random source, the application object's events, the way to
// restart the whole client and the lines of the program's log.
#include <functional>
#include <memory>
#include <string>

#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/Clock.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/random/UniformRandomSource.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"
#include "vavuzav/context/reproduce/ReproduceLogSink.hpp"

namespace vavuzav::context {

struct TopPlatform {
  std::shared_ptr<platform::display::DisplayContainer> root;
  // Whole milliseconds since the runtime started.
  std::function<double()> timerMs;
  platform::EventQueue* events = nullptr;
  // Written as the log is recorded (with recording on); null: kept in
  // memory only.
  std::shared_ptr<reproduce::ReproduceLogSink> recordSink;
  std::shared_ptr<platform::file::FileSystem> files;
  // The display root's key events; none: no key reaches the client.
  std::shared_ptr<platform::display::KeyboardEvents> keys;
  // Polled by the runtime every frame and outliving the top object, like
  // `events`; none: the machine has no network (read kind 3 has no server
  // to read from, the real server client's requests fail to connect).
  platform::http::HttpTransport* http = nullptr;
  // The runtime's clock, outliving the top object (its wall time gives the
  // start date); none: the system clock.
  const lang::Clock* clock = nullptr;
  // The device headers of the server client, whose model the options'
  // weight-saving mode is decided by; none: the build-information
  // extension's (GetBuild).
  std::shared_ptr<remote::DeviceHeaderSource> device;
  // Draws the installation's device id; none: the platform's own.
  std::shared_ptr<platform::random::UniformRandomSource> random;
  // Activation and deactivation, outliving the top object; none: the
  // application stays active and the activity section hears nothing.
  platform::runtime::ApplicationEvents* application = nullptr;
  // Starts the whole client again (no error messages, no replay log, the
  // build's configuration); the publisher channel asks for it after an
  // asset deletion's logout. None: nothing restarts.
  std::function<void()> restartClient;
  // The restart the developer commands ask for: the same start, with the
  // replay log to play (none: a normal start). It happens after the frame
  // that asks for it, as the restart after an error does. None: nothing
  // restarts.
  std::function<void(lang::Option<reproduce::ReproduceLogEntry>)> restartWithLog;
  // Every line that leaves the program's log (the log sink's listeners),
  // outliving the top object; the developer overlay keeps the latest.
  // None: it keeps none.
  jp::tenu::kabo::core::handler::GenericGearDispatcher<const std::string&>* logLines = nullptr;
};

}  // namespace vavuzav::context
