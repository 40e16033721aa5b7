/*
 * Builds the starting contents of the two locally stored records. Each function stamps its
 * record's version and sets selected fields; the others keep what the record types themselves give
 * on construction.
 */
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"

namespace vavuzav::common::data::localStore {

StoredApplicationOptionData LocalStoreDefaults::applicationOption(double initialBgmVolume) {
  StoredApplicationOptionData d;
  d.version = kApplicationOptionVersion;
  // The volume is stored as passed, without clamping, so its range is the caller's matter.
  d.sound.bgmVolume = initialBgmVolume;
  d.sound.soundEffectVolume = kVolume;
  d.sound.voiceVolume = kVolume;
  d.notification.stamina = true;
  d.notification.serverPush = true;
  d.autoSkillMode.enable = true;
  return d;
}

StoredMiscData LocalStoreDefaults::miscData() {
  StoredMiscData d;
  d.version = kMiscDataVersion;
  d.tips.currentTipsId = {-1};
  d.tips.maximumTipsId = {-1};
  d.tips.clearedQuestId = {-1};
  d.home.state = {0};
  d.roomShare.lastSelectRoomShareTypes = {true, true, true};
  d.deviceTokenId.deviceTokenId = "noDeviceToken";
  return d;
}

}  // namespace vavuzav::common::data::localStore
