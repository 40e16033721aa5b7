#pragma once
// What playheads start and stop sound effects through; the sound section
// implements it. A handle is whatever the player hands out for a started
// effect (possibly null); the player accepts any handle it gave, or null,
// in stopSoundEffect at any time.
#include <memory>
#include <string>

#include "lang/Int.hpp"

namespace velmiro::timeline {

class ISoundPlayer {
 public:
  using Handle = std::shared_ptr<void>;

  virtual ~ISoundPlayer() = default;
  // Starts the effect at that asset path; volume 0 to 1.
  virtual Handle playSoundEffectWithRepeat(const std::string& path, lang::Int repeatCount, double volume) = 0;
  virtual void stopSoundEffect(const Handle& handle) = 0;
};

}  // namespace velmiro::timeline
