#include "jp/tenu/util/Delay.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"

namespace jp::tenu::util {

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<Delay>> targets;
  std::vector<std::shared_ptr<Delay>> processingTargets;
  lang::Int currentFrame = 0;
  bool stepping = false;
};

Scheduler& scheduler() {
  // Never destroyed: entries still booked at program exit are not run.
  static auto* s = new Scheduler();
  return *s;
}

// Due at `current`, or overdue (only after an interrupted step, or a count
// below zero): counted modulo 2^32 so the comparison survives the wrap.
bool isDue(lang::Int frame, lang::Int current) { return lang::wrapSub(frame, current) <= 0; }

}  // namespace

std::shared_ptr<Delay> Delay::delay(std::function<void()> func, lang::Int frames) {
  Scheduler& s = scheduler();
  auto entry = std::make_shared<Delay>(Key{}, std::move(func), lang::wrapAdd(lang::wrapAdd(s.currentFrame, frames), 1));
  s.targets.push_back(entry);
  return entry;
}

void Delay::stop() {
  stopped_ = true;
  func_ = nullptr;  // lets go of what the function holds
  Scheduler& s = scheduler();
  auto it = std::find_if(s.targets.begin(), s.targets.end(), [this](const auto& e) { return e.get() == this; });
  if (it != s.targets.end()) s.targets.erase(it);
}

void Delay::step() {
  Scheduler& s = scheduler();
  if (s.stepping) throw lang::TextError("Delay::step called from inside a step");
  s.stepping = true;
  std::swap(s.targets, s.processingTargets);
  s.currentFrame = lang::wrapAdd(s.currentFrame, 1);
  std::vector<std::shared_ptr<Delay>>& walk = s.processingTargets;
  std::size_t i = 0;
  try {
    for (; i < walk.size(); ++i) {
      if (!isDue(walk[i]->frame_, s.currentFrame)) {
        s.targets.push_back(std::move(walk[i]));
        continue;
      }
      std::shared_ptr<Delay> due = std::move(walk[i]);
      if (due->stopped_) continue;
      // Taken out first: the entry can never run twice.
      std::function<void()> f = std::move(due->func_);
      due->func_ = nullptr;
      if (f) f();
    }
  } catch (...) {
    for (++i; i < walk.size(); ++i) s.targets.push_back(std::move(walk[i]));
    walk.clear();
    s.stepping = false;
    throw;
  }
  walk.clear();
  s.stepping = false;
}

lang::Int Delay::currentFrame() { return scheduler().currentFrame; }

std::size_t Delay::pendingCount() {
  const Scheduler& s = scheduler();
  // During a step, the entries the walk has not reached yet count too.
  return s.targets.size() + static_cast<std::size_t>(std::count_if(s.processingTargets.begin(), s.processingTargets.end(),
                                                                   [](const auto& e) { return e != nullptr; }));
}

void Delay::resetForTesting() {
  Scheduler& s = scheduler();
  s.targets.clear();
  s.processingTargets.clear();
  s.currentFrame = 0;
  s.stepping = false;
}

}  // namespace jp::tenu::util
