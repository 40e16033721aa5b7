#pragma once
// A sound player that plays nothing and hands out null handles.
#include <string>

#include "velmiro/timeline/ISoundPlayer.hpp"

namespace velmiro::timeline {

class DummySouundPlayer final : public ISoundPlayer {
 public:
  Handle playSoundEffectWithRepeat(const std::string&, lang::Int, double) override { return nullptr; }
  void stopSoundEffect(const Handle&) override {}
};

}  // namespace velmiro::timeline
