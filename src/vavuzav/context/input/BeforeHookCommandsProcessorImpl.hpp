#pragma once
// The common part of the root entrance and the dispatchers: sending,
// booking, the booking filter, closing and flushing. Inputs that may go on
// are applied through the appliee, the concrete entrance itself.
//
// Sending: a closed entrance (stopped, or its gear disposing) drops the
// input with a CancelInput log line and never calls its handler. With no
// filter and the gateway able to take it, the input is applied at once and
// then the booked ones are flushed (so the new input reaches the logic
// first). Otherwise it is booked; with a filter set, the filter sees the
// last booked input and the new one and, answering false, drops the last
// booked one (its handler is not called).
//
// Flushing takes the booked list and applies it in order, pass after pass,
// until nothing is booked; an input whose entrance closed meanwhile is
// cancelled and its handler called. The spare list keeps its capacity, so
// a flush with nothing booked, and a steady flow of bookings, allocate
// nothing of their own.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/context/input/BookedCommand.hpp"
#include "vavuzav/context/input/HookCommandAppliee.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context::input {

inline constexpr std::string_view kClosedEntranceFormat =
    "がありましたが、HookEntranceが閉じているためキャンセルしました。pos=";
inline constexpr std::string_view kCancelBookFormat = "個のコマンドがありましたが、キャンセルしました。";

template <class In>
class BeforeHookCommandsProcessorImpl : public jp::tenu::kabo::core::GearHolderImpl, public HookEntrance<In> {
 public:
  using Handler = typename HookCommandAppliee<In>::Handler;
  // (last booked input, new input) -> keep the last booked one.
  using Filter = std::function<bool(const In& last, const In& next)>;

  void ready(In input, lang::SourcePos pos = lang::SourcePos::here()) override {
    send(Booked::kReady, std::move(input), nullptr, std::move(pos));
  }
  void readyWithHandler(In input, Handler handler, lang::SourcePos pos = lang::SourcePos::here()) override {
    send(Booked::kReady, std::move(input), std::move(handler), std::move(pos));
  }
  void instant(In input, lang::SourcePos pos = lang::SourcePos::here()) override {
    send(Booked::kInstant, std::move(input), nullptr, std::move(pos));
  }
  void instantWithHandler(In input, Handler handler, lang::SourcePos pos = lang::SourcePos::here()) override {
    send(Booked::kInstant, std::move(input), std::move(handler), std::move(pos));
  }
  // instant for a sender that holds the whole input and knows this
  // entrance: the input is moved on once, not first into a parameter.
  void instantTaken(In&& input, lang::SourcePos&& pos) {
    send(Booked::kInstant, std::move(input), nullptr, std::move(pos));
  }

  // Closes the entrance for good.
  void stop() noexcept { stopped_ = true; }
  bool isStopped() const noexcept { return stopped_; }
  // A null filter removes it.
  void setFilter(Filter filter) { filter_ = std::move(filter); }
  // Drops every booked input without calling its handler.
  void cancelBook() {
    if (booked_.empty()) return;
    const auto count = static_cast<lang::Int>(booked_.size());
    booked_.clear();
    note_.log(lang::intToText(count) + std::string(kCancelBookFormat));
  }
  bool isDispatcherAlive() const noexcept { return !stopped_ && gear.checkPhaseBeforeDispose(); }
  void disposeTask(std::function<void()> task, lang::SourcePos pos = lang::SourcePos::here()) {
    gear.disposeTask(std::move(task), std::move(pos));
  }
  // Applies what is booked.
  void flushBooked() {
    // A send made while this entrance flushes (from a handler) leaves its
    // bookings to the running pass.
    if (flushing_ || booked_.empty()) return;
    flushing_ = true;
    try {
      while (!booked_.empty()) {
        taken_.swap(booked_);
        for (auto& b : taken_) {
          if (isDispatcherAlive()) {
            applyCommand(b.kind, std::move(b.command), std::move(b.handler), std::move(b.factorPos));
          } else {
            logClosed(b.command, b.factorPos);
            if (b.handler) b.handler();
          }
        }
        taken_.clear();
      }
    } catch (...) {
      taken_.clear();
      flushing_ = false;
      throw;
    }
    flushing_ = false;
  }
  std::size_t bookedCount() const noexcept { return booked_.size(); }

 protected:
  using Booked = BookedCommand<In>;

  // The appliee is the concrete entrance, which outlives its base part.
  explicit BeforeHookCommandsProcessorImpl(HookCommandAppliee<In>& appliee) : appliee_(appliee) {}

  void logClosed(const In& input, const lang::SourcePos& pos) {
    if (!note_.display()) return;
    note_.log("input(" + lang::show(input) + ")" + std::string(kClosedEntranceFormat) + pos.toString());
  }
  jp::tenu::util::Note& note() noexcept { return note_; }

 private:
  // The input, its handler and its position are passed along by reference
  // and moved once, into the appliee: an input crosses these steps on its
  // way to the log, and each step taking them by value moved them again.
  void send(lang::Int kind, In&& input, Handler&& handler, lang::SourcePos&& pos) {
    if (!isDispatcherAlive()) {
      logClosed(input, pos);
      return;
    }
    if (!filter_ && appliee_.canNotifyEvent()) {
      applyCommand(kind, std::move(input), std::move(handler), std::move(pos));
      flushBooked();
      return;
    }
    if (filter_ && !booked_.empty() && !filter_(booked_.back().command, input)) booked_.pop_back();
    booked_.push_back(Booked{kind, std::move(input), std::move(handler), std::move(pos)});
  }
  // The input is handed on, not copied: it becomes the logged record.
  void applyCommand(lang::Int kind, In&& input, Handler&& handler, lang::SourcePos&& pos) {
    if (!isDispatcherAlive()) {
      logClosed(input, pos);
      return;
    }
    if (kind == Booked::kReady) {
      appliee_.applyReadyWithDetail(std::move(input), std::move(handler), std::move(pos));
    } else {
      appliee_.applyInstantWithDetail(std::move(input), std::move(handler), std::move(pos));
    }
  }

  HookCommandAppliee<In>& appliee_;
  std::vector<Booked> booked_;
  std::vector<Booked> taken_;
  Filter filter_;
  bool stopped_ = false;
  bool flushing_ = false;
  jp::tenu::util::Note note_{{vavuzav::NoteTag::CancelInput}};
};

}  // namespace vavuzav::context::input
