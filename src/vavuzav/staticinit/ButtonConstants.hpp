#pragma once

namespace vavuzav::staticinit {

// The default button backgrounds and contents with the button-test records
// built on them, in that order. Runs once.
void initButtonDefaults();
// The button presets, after the defaults they name. Runs once.
void initButtonPresets();

}  // namespace vavuzav::staticinit
