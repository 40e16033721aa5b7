/*
 * Remembers one thread's id for later callers to be compared with; before any adoption, no running
 * thread matches.
 */
#include "velmiro/animation/parts/FrameThread.hpp"

#include <thread>

namespace velmiro::animation::parts {

namespace {
std::thread::id frameThread;
}

void FrameThread::adoptCurrent() noexcept { frameThread = std::this_thread::get_id(); }

bool FrameThread::isCurrent() noexcept { return frameThread == std::this_thread::get_id(); }

}  // namespace velmiro::animation::parts
