/*
 * Turns the platform's invocation events into link inputs for the registered target. The methods
 * share one process-wide state: initialize fills it and registers the listener; events then go
 * through invokeHandler, which filters them and compares each with the one before, and on to
 * notifyOpenUrl, which parses the link and delivers it. After reset, initialize takes effect
 * again.
 */
#include "vavuzav/context/invokeObserver/InvokeObserver.hpp"

#include <cstdint>
#include <utility>

#include "jp/tenu/util/Note.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/invoke/InvokeUrlTools.hpp"

namespace vavuzav::context::invokeObserver {

namespace {

struct ObserverState {
  bool inited = false;
  lang::Option<jp::tenu::util::Note> note;
  lang::Option<InvokeLog> lastInvoke;
  platform::runtime::ApplicationEvents* events = nullptr;
  std::uint64_t listener = 0;
  const lang::Clock* clock = nullptr;
  InvokeObserver::Target target;
  bool acceptsReproduceLog = false;
};

// Built at the first call, so it exists whichever static method is used first.
ObserverState& state() {
  static ObserverState s;
  return s;
}

// The link up to its query: what the log may show of it.
std::string_view withoutQuery(std::string_view url) { return url.substr(0, url.find('?')); }

}  // namespace

void InvokeObserver::initialize(platform::runtime::ApplicationEvents& events, const lang::Clock& clock,
                                Target target, bool acceptsReproduceLog) {
  auto& s = state();
  if (s.inited) return;
  // The note and the clock are stored before the listener is registered, because invokeHandler
  // uses both without testing them.
  s.note = lang::Some(jp::tenu::util::Note({vavuzav::NoteTag::Invoke}));
  s.events = &events;
  s.clock = &clock;
  s.target = std::move(target);
  s.acceptsReproduceLog = acceptsReproduceLog;
  s.listener = events.addInvokeListener([](const platform::runtime::InvokeEvent& e) { invokeHandler(e); });
  s.inited = true;
  s.lastInvoke = lang::None;
}

bool InvokeObserver::inited() { return state().inited; }

const lang::Option<InvokeLog>& InvokeObserver::lastInvoke() { return state().lastInvoke; }

void InvokeObserver::invokeHandler(const platform::runtime::InvokeEvent& event) {
  auto& s = state();
  if (event.reason != kOpenUrl || event.arguments.empty()) return;
  InvokeLog log{event.arguments[0], std::nullopt, s.clock->nowMs()};
  if (event.arguments.size() > 1) log.arg1 = event.arguments[1];
  auto& note = s.note.get();
  note.log("Invoke: url=" + std::string(withoutQuery(log.arg0)) + " phase=" + event.phase +
           " target=" + event.currentTarget);
  if (!InvokeLog::isDuplicated(s.lastInvoke, log)) {
    note.log("notice");
    // A parser's error (a profile id out of range) leaves the handler for
    // the uncaught-error handling; the invocation is then not the last one.
    notifyOpenUrl(log.arg0);
  }
  // Repetitions are stored too, so the window slides: equal links at 0, 900 and 1800 ms give one
  // notice, since the third is measured from the second.
  s.lastInvoke = lang::Some(std::move(log));
}

void InvokeObserver::notifyOpenUrl(const std::string& url) {
  auto& s = state();
  const auto link = common::data::invoke::InvokeUrlTools::parse(url);
  s.note.get().log("invoke url: " + std::string(link.isSome() ? common::data::invoke::InvokeUrlTools::kindName(link.get())
                                                               : std::string_view("None")));
  if (link.isNone()) return;
  if (link.get().is<common::data::invoke::InvokeUrl::ReproduceLog>() && !s.acceptsReproduceLog) {
    s.note.get().warning("invoke url: ReproduceLog refused outside developer configurations");
    return;
  }
  // With an empty target the link ends here, already logged by its kind.
  if (s.target) s.target(InvokeInput{InvokeInput::OpenUrl{link.get()}});
}

void InvokeObserver::reset() {
  auto& s = state();
  // The listener id is needed before the state is overwritten; events is null when initialize has
  // not run.
  if (s.events != nullptr) s.events->removeListener(s.listener);
  s = ObserverState{};
}

}  // namespace vavuzav::context::invokeObserver
