/*
 * Abstract calls to play, stop, step and jump to a sequence by name, so that callers need not know
 * the concrete playhead. It holds no state.
 */
#pragma once
// The operations of a playhead that its users call through the interface.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "velmiro/timeline/ISoundPlayer.hpp"
#include "velmiro/timeline/Sequence.hpp"

namespace velmiro::timeline {

class IPlayhead {
 public:
  // Virtual so that an implementation can be deleted through this interface.
  virtual ~IPlayhead() = default;
  virtual void stop() = 0;
  virtual void setSoundPlayer(std::shared_ptr<ISoundPlayer> player) = 0;
  virtual void play() = 0;
  // In Playhead, the Complex jumps leave the frame alone when the named sequence is already the
  // current one.
  virtual void gotoAndStopComplex(std::string_view name) = 0;
  virtual void gotoAndStop(std::string_view name) = 0;
  virtual void gotoAndPlayWithOffset(std::string_view name, lang::Int offset) = 0;
  virtual void gotoAndPlayComplex(std::string_view name) = 0;
  virtual void gotoAndPlay(std::string_view name) = 0;
  virtual lang::Int get_totalFrames() const = 0;
  virtual lang::Int get_currentSequenceLength() const = 0;
  virtual const Sequence& get_currentSequence() const = 0;
  virtual void advanceFrame() = 0;
};

}  // namespace velmiro::timeline
