#pragma once
// The interning tables and the expansion of layouts are the frame thread's
// alone: the tables are unguarded and their reference counts are plain
// integers. The thread that made the tables is the frame thread; debug
// builds check every table operation and expansion against it.
#include <cassert>

namespace velmiro::animation::parts {

class FrameThread {
 public:
  // Makes the calling thread the frame thread (the start-up routine's).
  static void adoptCurrent() noexcept;
  static bool isCurrent() noexcept;
};

#ifdef NDEBUG
#define VZ_ASSERT_FRAME_THREAD() ((void)0)
#else
#define VZ_ASSERT_FRAME_THREAD() assert(::velmiro::animation::parts::FrameThread::isCurrent())
#endif

}  // namespace velmiro::animation::parts
