#pragma once

namespace vavuzav::staticinit {

// The sound-test panel's button contents (after the button defaults), the
// expod scene's first removal key, the minigame box's prebuilt states, the
// take-over password patterns and the title key visual's pieces. Runs once.
void initSceneAndSoundConstants();

}  // namespace vavuzav::staticinit
