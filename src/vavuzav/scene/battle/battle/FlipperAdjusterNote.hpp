#pragma once
// The battle's log of the flippers' reflection tuning: each line through a
// logger tagged FlipperAjust, and only while DevConfig::BattleDetailLog is
// off, not while it is on (the flag's long-standing sense, kept as it is).
//
// Wherever the battle builds a flipper's tuning it hands the tuning this log
// and the flipper length with `prepare`. One log serves every flipper of a
// field; it must outlive the tunings it is handed to.
#include <string>
#include <string_view>

#include "jp/tenu/util/Note.hpp"
#include "physics/vavuzav/FlipperAdjuster.hpp"
#include "physics/vavuzav/IFlipperAdjusterLog.hpp"

namespace vavuzav::scene::battle::battle {

class FlipperAdjusterNote final : public physics::vavuzav::IFlipperAdjusterLog {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.FlipperAdjusterNote";

  FlipperAdjusterNote();

  bool wanted() const override;
  void write(const std::string& line) override;

  // This log, and hit distances as fractions of BattleConstants::FLIPPER_LENGTH.
  void prepare(physics::vavuzav::FlipperAdjuster& adjuster);

 private:
  jp::tenu::util::Note note_;
};

}  // namespace vavuzav::scene::battle::battle
