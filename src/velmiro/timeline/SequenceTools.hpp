#pragma once
// One less than the number of frames of a sequence (end - begin); the
// playhead's getSequenceTotalFrames counts them (end - begin + 1).
#include "lang/Int.hpp"
#include "velmiro/timeline/Sequence.hpp"

namespace velmiro::timeline {

class SequenceTools {
 public:
  static lang::Int getLength(const Sequence& sequence) noexcept { return lang::wrapSub(sequence.end, sequence.begin); }
};

}  // namespace velmiro::timeline
