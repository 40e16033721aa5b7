#pragma once
// Small timeline objects for the tests, written as JSON text the way
// ".timeline" files hold them, and a sound player that records every call
// in order with its arguments and hands out numbered handles.
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/TextError.hpp"
#include "velmiro/timeline/ISoundPlayer.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace velmiro::timeline::testing {

// {"name":..,"kind":..,"begin":..,"end":..} with "target" when given.
std::string sequence(const std::string& name, const std::string& kind, lang::Int begin, lang::Int end,
                     const std::string& target = "");
// {"path":..,"begin":..,"end":..,"loop":..,"volume":..}.
std::string sound(const std::string& path, lang::Int begin, lang::Int end = -1, lang::Int loop = 0,
                  lang::Int volume = -1);
// {"path":..,"frames":[{"begin":b,"data":[b]}...]}: each keyframe's data
// holds its own begin.
std::string marker(const std::string& path, const std::vector<lang::Int>& begins);
// {"sequences":[..],"sounds":[..]} and any further members ("\"points\":[..]").
std::string timelineJson(const std::vector<std::string>& sequences, const std::vector<std::string>& sounds = {},
                         const std::string& more = "");
std::shared_ptr<PlayheadTimeline> timelineOf(const std::string& json);

// The message of the plain-text failure of f; empty when it does not fail.
template <class F>
std::string failureOf(F&& f) {
  try {
    f();
  } catch (const lang::TextError& e) {
    return e.text();
  }
  return "";
}

class RecordingSoundPlayer final : public ISoundPlayer {
 public:
  // Handles are null, as a player that gives none (the calls are still
  // recorded).
  bool nullHandles = false;

  // "play se/a 2 0.5 #1", "stop #1" (or "stop null").
  Handle playSoundEffectWithRepeat(const std::string& path, lang::Int repeatCount, double volume) override;
  void stopSoundEffect(const Handle& handle) override;
  // The calls since the last take.
  std::vector<std::string> take();

 private:
  std::vector<std::string> calls_;
  int issued_ = 0;
};

}  // namespace velmiro::timeline::testing
