#pragma once
// The animation library's block of the start-up routine: the calling
// thread becomes the frame thread, and the two interning tables (matrices,
// part-state parameters) and the graphics' identity matrix are made. Runs
// once; the tables then live, never grown or cleared, until the process
// ends.
namespace velmiro::animation {

void initAnimationStatic();

}  // namespace velmiro::animation
