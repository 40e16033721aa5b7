/*
 * Collects mission counts in a map and hands them to the server at each scene change. The run
 * handler subscribes to the root logic's scene changes; between them, addCount and finished zooms
 * fill the map, and update advances the frame count of an open zoom.
 */
#include "vavuzav/context/missionCounter/MissionCounterLogic.hpp"

#include <vector>

#include "vavuzav/remote/request/MissionProgressUpdate.hpp"

namespace vavuzav::context::missionCounter {

MissionCounterLogic::MissionCounterLogic() {
  gear.addRunHandler([this] { run(); });
}

void MissionCounterLogic::run() {
  auto& dispatcher = gear.absorb<SceneChangeDispatcherForMissionCounter>()->changeStateDispatcher();
  auto key = dispatcher.add([this] { changeSceneHandler(); });
  // The handler captures this, so it has to leave the dispatcher when the gear is disposed.
  gear.disposeTask([&dispatcher, key] { dispatcher.remove(key); });
}

void MissionCounterLogic::notifyStartCharacterDetailZoom() {
  isMeasuringCharacterDetailZoom = true;
  characterDetailZoomFrameCount = 0;
}

void MissionCounterLogic::notifyFinishCharacterDetailZoom() {
  // 3,599 steps count nothing, while 3,600 and 7,200 each count one. Clearing the flag below keeps
  // a second finish from counting the same zoom again.
  if (isMeasuringCharacterDetailZoom && characterDetailZoomFrameCount >= ZOOM_STEPS_FOR_ONE_MINUTE) {
    addCount(std::string(ZOOM_PATTERN), 1);
  }
  isMeasuringCharacterDetailZoom = false;
}

void MissionCounterLogic::addCount(const std::string& pattern, lang::Int amount) {
  auto& count = counts[pattern];
  count = lang::wrapAdd(count, amount);
}

void MissionCounterLogic::update() {
  if (isMeasuringCharacterDetailZoom) characterDetailZoomFrameCount = lang::wrapAdd(characterDetailZoomFrameCount, 1);
}

void MissionCounterLogic::changeSceneHandler() {
  // Must come before the counts are collected, so that a zoom still open at the scene change is
  // part of this post.
  notifyFinishCharacterDetailZoom();
  std::vector<::vavuzav::remote::request::MissionProgressUpdate> items;
  for (const auto name : SENT_PATTERNS) {
    const auto it = counts.find(std::string(name));
    if (it != counts.end()) items.push_back({it->first, it->second});
  }
  counts.clear();
  if (!items.empty()) remote->missionUpdateMissionProgress(items);
}

}  // namespace vavuzav::context::missionCounter
