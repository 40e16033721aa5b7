#pragma once
// The ordered handler list used for callbacks throughout the client.
//
//   GenericGearDispatcher<double> onRate;            // adds at the tail, kept
//   CancelKeyPtr key = onRate.add([](double r) { ... });
//   onRate.execute(0.5);                              // every handler, in order
//   onRate.remove(key);
//
// Rules every list follows:
// - Executing a list while it executes is refused (TenuError 1002).
// - A `once` list is emptied when an execution begins: what is registered
//   during the execution waits for the next one. On a list that is not
//   `once`, a handler appended during an execution is called in it.
// - A handler may remove itself or any other during an execution: entries not
//   yet reached and not removed are each called once, in order; removed
//   entries not yet reached are not called; none is called twice.
// - When a handler throws, the rest are not called and the list returns to
//   idle, so a later execution is not refused.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/handler/AddBehaviorPreset.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "jp/tenu/kabo/core/handler/GearDispatcherHandler.hpp"
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::core::handler {

// The re-entry refusal (1002), with the list's own position.
[[noreturn]] void refuseRecursiveExecution();

template <class... Args>
class GenericGearDispatcher {
 public:
  using Handler = GearDispatcherHandler<Args...>;
  using HandlerPtr = std::shared_ptr<Handler>;
  using Func = typename Handler::Func;

  explicit GenericGearDispatcher(AddBehaviorPreset addBehavior = AddBehaviorPreset::addTail, bool once = false,
                                 lang::SourcePos pos = lang::SourcePos::here())
      : addBehavior_(addBehavior), once_(once), dispatcherPos_(std::move(pos)) {}

  GenericGearDispatcher(const GenericGearDispatcher&) = delete;
  GenericGearDispatcher& operator=(const GenericGearDispatcher&) = delete;

  // Registers the function by the list's add behaviour; the key removes it.
  CancelKeyPtr add(Func func, lang::SourcePos pos = lang::SourcePos::here()) {
    auto entry = std::make_shared<Handler>(std::move(func), std::move(pos));
    switch (addBehavior_) {
      case AddBehaviorPreset::addTail:
        handlers_.push_back(entry);
        break;
      case AddBehaviorPreset::addHead:
        handlers_.insert(handlers_.begin(), entry);
        // On a list executing itself, the entry being called moved one on.
        if (executing_ == &handlers_) ++executingIndex_;
        break;
      case AddBehaviorPreset::lastOnly:
        if (!handlers_.empty()) {
          if (executing_ == &handlers_) retired_.push_back(std::move(handlers_.back()));
          handlers_.pop_back();
        }
        handlers_.push_back(entry);
        break;
      case AddBehaviorPreset::error:
        if (!handlers_.empty()) refuseSecondEntry(toString(), entry->toString());
        handlers_.push_back(entry);
        break;
    }
    return entry;
  }

  // Takes the registration out; a key that is not in the list does nothing.
  void remove(const CancelKeyPtr& key) { remove(key.get()); }
  void remove(const CancelKey* key) {
    if (key == nullptr) return;
    if (executing_ != nullptr) {
      auto& list = *executing_;
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (static_cast<const CancelKey*>(list[i].get()) == key) {
          // Kept until the execution ends: it may be the entry being called.
          retired_.push_back(std::move(list[i]));
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          if (static_cast<lang::Int>(i) <= executingIndex_) --executingIndex_;
          break;
        }
      }
    }
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [key](const HandlerPtr& h) { return static_cast<const CancelKey*>(h.get()) == key; });
    if (it != handlers_.end()) handlers_.erase(it);
  }

  // Calls every handler with the arguments.
  void execute(Args... args) {
    beforeExecute();
    try {
      while (executingIndex_ < static_cast<lang::Int>(executing_->size())) {
        // Entries removed during an execution live on until it ends, so the
        // entry stays valid even when it removes itself.
        Handler* h = (*executing_)[static_cast<std::size_t>(executingIndex_)].get();
        h->func(args...);
        ++executingIndex_;
      }
    } catch (...) {
      afterExecute();
      throw;
    }
    afterExecute();
  }

  // Calls the invoker with each entry in turn; the invoker calls the entry's
  // function with whatever arguments it has.
  template <class Invoker>
  void executeWith(Invoker&& invoker) {
    beforeExecute();
    try {
      while (executingIndex_ < static_cast<lang::Int>(executing_->size())) {
        Handler* h = (*executing_)[static_cast<std::size_t>(executingIndex_)].get();
        invoker(*h);
        ++executingIndex_;
      }
    } catch (...) {
      afterExecute();
      throw;
    }
    afterExecute();
  }

  // The two halves of an execution, for a caller that walks the entries
  // itself: beforeExecute, then while executingIndex() is below
  // executingHandlers().size() call that entry and advance(), then
  // afterExecute (also when an entry throws).
  void beforeExecute() {
    if (executingIndex_ > -1) refuseRecursiveExecution();
    if (once_) {
      detached_.swap(handlers_);
      executing_ = &detached_;
    } else {
      executing_ = &handlers_;
    }
    executingIndex_ = 0;
  }
  void afterExecute() {
    if (executing_ == &detached_) detached_.clear();
    retired_.clear();
    executing_ = nullptr;
    executingIndex_ = -1;
  }
  const std::vector<HandlerPtr>& executingHandlers() const { return executing_ ? *executing_ : detached_; }
  lang::Int executingIndex() const noexcept { return executingIndex_; }
  void advance() noexcept { ++executingIndex_; }

  bool get_executing() const noexcept { return executingIndex_ > -1; }

  // Drops the current entries. An execution in progress goes on over the
  // entries it started with.
  void clear() {
    if (executing_ == &handlers_) {
      detached_.swap(handlers_);
      executing_ = &detached_;
    }
    handlers_.clear();
  }

  bool empty() const noexcept { return handlers_.empty(); }
  std::size_t size() const noexcept { return handlers_.size(); }
  bool once() const noexcept { return once_; }
  AddBehaviorPreset addBehavior() const noexcept { return addBehavior_; }
  const lang::SourcePos& dispatcherPos() const noexcept { return dispatcherPos_; }

  std::string toString() const { return "[GenericGearDispatcher pos=" + dispatcherPos_.toString() + "]"; }

 private:
  AddBehaviorPreset addBehavior_;
  bool once_;
  std::vector<HandlerPtr> handlers_;
  // The entries an execution walks when they are no longer the current list
  // (a `once` list, or a list cleared while it executes).
  std::vector<HandlerPtr> detached_;
  std::vector<HandlerPtr>* executing_ = nullptr;
  // Entries taken out of the executing list during an execution.
  std::vector<HandlerPtr> retired_;
  lang::Int executingIndex_ = -1;
  lang::SourcePos dispatcherPos_;
};

}  // namespace jp::tenu::kabo::core::handler
