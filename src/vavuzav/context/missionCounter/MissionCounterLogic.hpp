#pragma once
// The four mission counts only the client sees, gathered between two scene
// changes and posted to the server at each one, in a fixed order: a
// character illustration zoomed for a minute (3,600 logic steps) in the
// character detail, the pixel sprite's special motion played there, taps
// on town characters and voice changes on the home screen. Counts live in
// memory only; they are emptied when handed to the server, whatever becomes
// of the request, and counts under any other name are dropped unsent.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/missionCounter/MissionCounterLogicForOtherLogic.hpp"
#include "vavuzav/context/missionCounter/SceneChangeDispatcherForMissionCounter.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"

namespace vavuzav::context::missionCounter {

class MissionCounterLogic final : public jp::tenu::kabo::core::GearHolderImpl,
                                  public MissionCounterLogicForOtherLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.missionCounter.MissionCounterLogic";
  static constexpr lang::Int ZOOM_STEPS_FOR_ONE_MINUTE = 3600;
  static constexpr std::string_view ZOOM_PATTERN = "character_detail_zoom_illust_for_1min_count";
  // The patterns sent, in the order they are sent.
  static constexpr std::array<std::string_view, 4> SENT_PATTERNS{
      ZOOM_PATTERN, "character_detail_play_dot_sp_motion_count", "home_tap_town_character_count",
      "home_change_voice_count"};

  MissionCounterLogic();

  std::string toString() const override { return "[MissionCounterLogic]"; }

  void notifyStartCharacterDetailZoom() override;
  void notifyFinishCharacterDetailZoom() override;
  // Any name is kept; the sum wraps in 32 bits.
  void addCount(const std::string& pattern, lang::Int amount) override;

  // Once per logic step.
  void update();
  // On every scene change: ends an open zoom, sends the counts held under
  // the four names (0 and negative sums too) and empties them all.
  void changeSceneHandler();

  const std::map<std::string, lang::Int>& get_counts() const { return counts; }
  bool get_isMeasuringCharacterDetailZoom() const { return isMeasuringCharacterDetailZoom; }
  lang::Int get_characterDetailZoomFrameCount() const { return characterDetailZoomFrameCount; }

 private:
  void run();

  jp::tenu::kabo::core::Absorb<context::remote::RemoteForLogic> remote{gear};
  // The root logic's scene-change list is looked up when the counter runs
  // and not kept: the root logic owns the counter, and a held reference
  // back would keep both alive.
  std::map<std::string, lang::Int> counts;
  bool isMeasuringCharacterDetailZoom = false;
  lang::Int characterDetailZoomFrameCount = 0;
};

}  // namespace vavuzav::context::missionCounter
