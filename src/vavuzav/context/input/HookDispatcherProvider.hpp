#pragma once
// Keeps the dispatchers of one part of the component tree in tables by
// constructor name and numbers them within each table, so that a record
// routed back to the logic (live or from a replayed log) reaches the
// dispatcher that sent it. Tables keep the order their names were first
// registered; a table lives as long as its provider.
//
//   // a scene that owns a provider, or any holder below one:
//   // with "vavuzav/context/SectionCommand_/QuestStartRemote.hpp", the one
//   // constructor's header:
//   auto d = provider->createHookDispatcher<SectionCommand_::QuestStartRemote>(
//       [this](const QuestStartRemoteInput& outcome) { ... });
//   gear.addChild(d);                  // registers with the provider when it runs
//   remote->questStart(d, ...);        // the outcome comes back through d
//   // in the scene's notifyEvent:
//   if (provider->isTarget(record.c)) provider->notifyEvent(record);
//
// When its gear runs the provider adds its update step (flushing every
// dispatcher, table by table, each in index order) to the gateway's
// async-update list, and takes it out again when disposed.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/context/HookForDispatcher.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/SectionCommandRecordFwd.hpp"
#include "vavuzav/context/input/HookDispatcherForParent.hpp"
#include "vavuzav/context/input/HookDispatcherTable.hpp"

namespace vavuzav::context::input {

template <class C>
class HookDispatcher;

class HookDispatcherProvider : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.input.HookDispatcherProvider";
  static constexpr std::string_view NOT_REGISTERED_ON_REMOVE =
      "试图删除的HookDispatcher未在HookDispatcherProvider中注册。";
  static constexpr std::string_view NOT_REGISTERED = "目标HookDispatcher未在HookDispatcherProvider中注册。";
  static constexpr std::string_view NO_DISPATCHER = "がありましたが、該当HookDispatcherが無いため無視されました";
  using Handler = std::function<void()>;
  using AliveCheck = std::function<bool()>;

  HookDispatcherProvider();

  // A new dispatcher for the constructor C (a SectionCommand payload, such
  // as SectionCommand::QuestStartRemote), stopped at once when this
  // provider is stopped. The caller adds it to the tree below this provider.
  template <class C>
  std::shared_ptr<HookDispatcher<C>> createHookDispatcher(
      std::function<void(const std::remove_cvref_t<decltype(C::value)>&)> handler);
  // The same, added as a child of the given gear, then handed to onCreated.
  template <class C>
  std::shared_ptr<HookDispatcher<C>> startSectionWithDisposeTask(
      jp::tenu::kabo::core::Gear& parent,
      std::function<void(const std::remove_cvref_t<decltype(C::value)>&)> handler,
      std::function<void(const std::shared_ptr<HookDispatcher<C>>&)> onCreated);

  // --- The dispatchers' calls.
  // Appends it to the table of its constructor name with the table's next
  // index.
  void addDispatcher(HookDispatcherForParent& dispatcher);
  // ClientError 1810 when it is not registered.
  void removeDispatcher(HookDispatcherForParent& dispatcher);
  // ClientError 1812 when it is not registered (not yet run, or removed).
  lang::Int getDispatcherIndex(const HookDispatcherForParent& dispatcher) const;
  void readyWithDetail(SectionCommand&& command, const HookDispatcherForParent& dispatcher, Handler handler,
                       AliveCheck isDispatcherAlive, lang::SourcePos factorPos);
  void instantWithDetail(SectionCommand&& command, const HookDispatcherForParent& dispatcher, Handler handler,
                         lang::SourcePos factorPos);
  bool canNotifyEvent() const { return hook->canNotifyEvent(); }

  // --- The logic's calls.
  // Hands a record that reached the logic to the dispatcher with its
  // constructor name and index; a record naming none (a disposed
  // dispatcher, an index never given, the root entrance's -1, a name with
  // no table) is dropped with a CancelInput log line.
  void notifyEvent(const SectionCommandRecord& record);
  // Whether a table exists for the command's constructor name.
  bool isTarget(const SectionCommand& command) const noexcept;
  bool isAlive() const noexcept { return !stopped_ && gear.checkPhaseBeforeDispose(); }
  // Stops every registered dispatcher (tables in registration order, each
  // in index order), then this provider: later dispatchers start stopped.
  void stopAllDispatchers();
  // The update step: flushes every dispatcher's booked inputs; tables and
  // dispatchers added during the pass are visited in it.
  void asyncUpdateChildren();

  // --- Queries.
  const std::vector<HookDispatcherTable>& tables() const noexcept { return tables_; }
  std::string toString() const override { return "[HookDispatcherProvider]"; }

 private:
  HookDispatcherTable* tableOf(std::size_t constructor) noexcept;
  const HookDispatcherTable* tableOf(std::size_t constructor) const noexcept;
  SectionCommandRecord recordOf(SectionCommand&& command, const HookDispatcherForParent& dispatcher) const;

  jp::tenu::kabo::core::Absorb<HookForDispatcher> hook{gear};
  std::vector<HookDispatcherTable> tables_;
  // Table position by constructor index; -1 where no table exists.
  std::vector<lang::Int> tableIndex_;
  bool stopped_ = false;
  jp::tenu::kabo::core::handler::CancelKeyPtr asyncUpdateKey_;
  // The dispatcher an update pass is at, kept right when the pass removes
  // dispatchers.
  lang::Int passTable_ = -1;
  lang::Int passPos_ = -1;
  jp::tenu::util::Note note_;
};

}  // namespace vavuzav::context::input

#include "vavuzav/context/input/HookDispatcher.hpp"

namespace vavuzav::context::input {

template <class C>
std::shared_ptr<HookDispatcher<C>> HookDispatcherProvider::createHookDispatcher(
    std::function<void(const std::remove_cvref_t<decltype(C::value)>&)> handler) {
  auto dispatcher = std::make_shared<HookDispatcher<C>>(std::move(handler));
  if (stopped_) dispatcher->stop();
  return dispatcher;
}

template <class C>
std::shared_ptr<HookDispatcher<C>> HookDispatcherProvider::startSectionWithDisposeTask(
    jp::tenu::kabo::core::Gear& parent, std::function<void(const std::remove_cvref_t<decltype(C::value)>&)> handler,
    std::function<void(const std::shared_ptr<HookDispatcher<C>>&)> onCreated) {
  auto dispatcher = createHookDispatcher<C>(std::move(handler));
  parent.addChild(dispatcher);
  if (onCreated) onCreated(dispatcher);
  return dispatcher;
}

}  // namespace vavuzav::context::input
