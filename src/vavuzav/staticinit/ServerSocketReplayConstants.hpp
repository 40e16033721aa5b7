#pragma once

namespace vavuzav::staticinit {

// The master-text number form, the battle socket command packing and the
// replay header-log name pattern (result codes, URI schemes and the mates'
// impact-target id are schema constants, fixed at build time). Runs once.
void initServerSocketReplayConstants();

}  // namespace vavuzav::staticinit
