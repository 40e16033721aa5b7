/*
 * Reads and changes the options record it refers to and passes changes on to the local store. Each
 * setter alters the record first and then goes through save, which hands over the whole record
 * together with the names of the edited fields. The weight-saving mode is the one option that can
 * be unset, and setUnsetOption settles it from the device model.
 */
#include "vavuzav/context/global/ApplicationOptionLogic.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "vavuzav/common/data/option/WeightSavingModeTable.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"

namespace vavuzav::context::global {

namespace {

namespace ls = common::data::localStore;

// 0 or less is silence, 1 or more full loudness (a value that is no number
// counts as silence).
double clampVolume(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }

}  // namespace

// Tests for a value before the flag, so an undecided mode gives the same code as one switched off.
lang::Int ApplicationOptionLogic::getWeightSavingMode() const {
  const auto& mode = applicationOption.weightSavingMode.value;
  return mode.has_value() && mode->enable ? kOn : kOff;
}

void ApplicationOptionLogic::setSound(const ls::StoredSoundApplicationOptionData& sound) {
  // The volumes are copied one at a time so that each is clamped: 1.4 is stored as 1 and -0.2 as
  // 0. Unlike the other setters, this one saves without naming an edited field.
  auto& stored = applicationOption.sound;
  stored.bgmVolume = clampVolume(sound.bgmVolume);
  stored.soundEffectVolume = clampVolume(sound.soundEffectVolume);
  stored.voiceVolume = clampVolume(sound.voiceVolume);
  store();
}

void ApplicationOptionLogic::setNotification(const ls::StoredNotificationApplicationOptionData& notification) {
  applicationOption.notification = notification;
  save({"notification"});
}

lang::Int ApplicationOptionLogic::getAutoSkillMode() const { return applicationOption.autoSkillMode.enable ? 1 : 0; }

void ApplicationOptionLogic::setAutoSkillMode(lang::Int code) {
  ls::StoredAutoSkillModeApplicationOptionData mode;
  mode.enable = code == 1;
  applicationOption.autoSkillMode = mode;
  save({"autoSkillMode"});
}

// The record for an unset mode is a temporary. Reading it decides nothing, so a later
// setUnsetOption still finds the mode unset.
ls::StoredWeightSavingModeApplicationOptionData ApplicationOptionLogic::getWeightSavingModeOptionData() const {
  const auto& mode = applicationOption.weightSavingMode.value;
  if (mode.has_value()) return *mode;
  ls::StoredWeightSavingModeApplicationOptionData off;
  off.enable = false;
  off.cooperationSavingEnable = false;
  return off;
}

void ApplicationOptionLogic::setWeightSavingModeOptionData(const ls::StoredWeightSavingModeApplicationOptionData& mode) {
  applicationOption.weightSavingMode.value = mode;
  save({"weightSavingMode"});
}

void ApplicationOptionLogic::setUnsetOption() {
  // A mode already stored, even one that is off, is kept, so a player's choice is not replaced by
  // the table's.
  if (applicationOption.weightSavingMode.value.has_value()) return;
  const std::string model = remote::RemoteUtil::getDeviceName(device_);
  auto& table = *logicAssets->getMasterTable<common::data::option::WeightSavingModeTable>();
  ls::StoredWeightSavingModeApplicationOptionData mode;
  if (const auto row = table.get_data().getOption(model); row.isSome()) {
    mode.enable = true;
    mode.cooperationSavingEnable = row.get()->multi_battle_saving;
  } else {
    mode.enable = false;
    mode.cooperationSavingEnable = false;
  }
  // Going through the setter stores the off result as well, which makes the next call return at
  // the first test.
  setWeightSavingModeOptionData(mode);
}

void ApplicationOptionLogic::store() { save({}); }

// Called after the record has changed, since it is the record's present state that is handed to
// the store.
void ApplicationOptionLogic::save(const localStore::StoredRecordEdits& edits) {
  if (localStore != nullptr) localStore->saveApplicationOption(applicationOption, edits);
}

}  // namespace vavuzav::context::global
