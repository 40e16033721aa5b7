/*
 * Sets up the animation library's shared state on the first call, and a flag makes later calls
 * return at once.
 */
#include "velmiro/animation/AnimationStaticInit.hpp"

#include "velmiro/animation/parts/FrameThread.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"

namespace velmiro::animation {

namespace {
bool done = false;
}

void initAnimationStatic() {
  if (done) return;
  parts::FrameThread::adoptCurrent();
  parts::MatrixHashTable::initStatic();
  parts::PartStateParametersHashTable::initStatic();
  parts::GraphicsSource::initStatic();
  // Set last: if a step throws, the next call starts over.
  done = true;
}

}  // namespace velmiro::animation
