#pragma once
// One-shot listeners on a platform event source: any object with
// addEventListener(kind, listener) -> id and removeEventListener(id).
#include <memory>
#include <utility>

namespace jp::tenu::util {

class HandlerUtil {
 public:
  // Registers a listener for one event kind that, on the first event,
  // unregisters itself and then calls the handler with the event's
  // arguments. The source must outlive the registration (it owns it).
  template <class Source, class Kind, class Handler>
  static void once(Source& source, Kind kind, Handler handler) {
    struct Slot {
      int id = 0;
      bool fired = false;
      Handler handler;
    };
    auto slot = std::make_shared<Slot>(Slot{0, false, std::move(handler)});
    slot->id = source.addEventListener(kind, [&source, slot](auto&&... event) {
      if (slot->fired) return;
      slot->fired = true;
      // Keep the slot alive past the removal: a source may destroy the
      // listener (and with it this closure's copy) while it runs.
      std::shared_ptr<Slot> keep = slot;
      source.removeEventListener(keep->id);
      keep->handler(std::forward<decltype(event)>(event)...);
    });
  }
};

}  // namespace jp::tenu::util
