#pragma once
// Which frame of a nested graphic shows `elapsed` frames after its key
// began on `frame` (frames from 0): SINGLE_FRAME keeps the frame, PLAY_ONCE
// plays on and holds the graphic's last frame, LOOP wraps to its first; any
// other kind gives 0. Sums wrap at 32 bits; a LOOP over no frames (a count
// of 0 or less) gives 0.
#include "lang/Int.hpp"
#include "velmiro/animation/parts/GraphicsLoopKind.hpp"

namespace velmiro::animation::parts {

class GraphicsLoopKindTools {
 public:
  static lang::Int getFutureFrame(GraphicsLoopKind kind, lang::Int frame, lang::Int elapsed,
                                  lang::Int totalFrames) noexcept {
    if (kind == GraphicsLoopKind::SINGLE_FRAME) return frame;
    if (kind == GraphicsLoopKind::PLAY_ONCE) {
      const lang::Int reached = lang::wrapAdd(frame, elapsed);
      const lang::Int last = lang::wrapSub(totalFrames, 1);
      return reached < last ? reached : last;
    }
    if (kind == GraphicsLoopKind::LOOP) {
      if (totalFrames <= 0) return 0;
      return lang::wrapAdd(frame, elapsed) % totalFrames;
    }
    return 0;
  }
};

}  // namespace velmiro::animation::parts
