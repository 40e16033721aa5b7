#pragma once
// The process-wide observer of the links the client is opened with: of the
// application's invocations it keeps those whose reason is "openUrl" with
// at least one argument, drops a repetition of the invocation just before
// (InvokeLog::isDuplicated), parses the link and hands a recognised one to
// the current top object as InvokeInput.OpenUrl. It is set up once, by the
// entry's first start, and outlives soft restarts. Log lines never carry
// the values of a link's query.
//
// A profile link whose id is out of range (ClientError 5230 from the
// parser) is logged by its kind and ignored: any outside link could
// otherwise restart the client. Such an invocation does not become the
// last one. A replay-log link starts a debug tool, so it passes only in
// developer configurations; elsewhere it is logged by its kind and dropped.
#include <functional>
#include <string>
#include <string_view>

#include "lang/Clock.hpp"
#include "lang/Option.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/context/invokeObserver/InvokeInput.hpp"
#include "vavuzav/context/invokeObserver/InvokeLog.hpp"

namespace vavuzav::context::invokeObserver {

class InvokeObserver {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.invokeObserver.InvokeObserver";
  static constexpr std::string_view kOpenUrl = "openUrl";
  using Target = std::function<void(const InvokeInput&)>;

  // The first call registers the handler on `events` (never removed);
  // later calls do nothing. `clock` gives the wall time; `target` is the
  // current top object's notifyInvoke. All three outlive the process's runs.
  // `acceptsReproduceLog`: the build is a developer configuration.
  static void initialize(platform::runtime::ApplicationEvents& events, const lang::Clock& clock, Target target,
                         bool acceptsReproduceLog = false);
  static bool inited();
  static void invokeHandler(const platform::runtime::InvokeEvent& event);
  static void notifyOpenUrl(const std::string& url);
  static const lang::Option<InvokeLog>& lastInvoke();
  // At the end of a run of the process (and between tests): uninitialised
  // again, the registration taken off.
  static void reset();
};

}  // namespace vavuzav::context::invokeObserver
