/*
 * Connects flipper tunings to the tagged logger: prepare plants this object in a tuning, which can
 * then reach wanted and write through the log interface.
 */
#include "vavuzav/scene/battle/battle/FlipperAdjusterNote.hpp"

#include "vavuzav/NoteTag.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/scene/battle/battle/BattleConstants.hpp"

namespace vavuzav::scene::battle::battle {

FlipperAdjusterNote::FlipperAdjusterNote() : note_({NoteTag::FlipperAjust}) {}

bool FlipperAdjusterNote::wanted() const { return !config::core::DevConfig::BattleDetailLog && note_.display(); }

void FlipperAdjusterNote::write(const std::string& line) { note_.log(line); }

void FlipperAdjusterNote::prepare(physics::vavuzav::FlipperAdjuster& adjuster) {
  // The tuning keeps this object's address, so moving the log would leave it pointing at the old
  // place.
  adjuster.log = this;
  adjuster.flipperLength = BattleConstants::FLIPPER_LENGTH;
}

}  // namespace vavuzav::scene::battle::battle
